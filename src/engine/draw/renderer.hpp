#pragma once

#include <filesystem>
#include <optional>

#include "engine/draw/draw_list.hpp"
#include "engine/draw/sdl.hpp"
#include "engine/draw/texture_store.hpp"

namespace engine {

class Application;

/// Turns draw lists into pixels. It may outlive a run. SDL wants every renderer of a process on one thread.
class Renderer {
public:
    /// Draws into memory and needs no display: with OpenGL where there is any, else in software.
    Renderer();
    /// Draws into a window, in step with its display.
    explicit Renderer(SDL_Window& window);

    /// Draws what the run has on screen.
    void Draw(Application& application);
    void Draw(const DrawList& list, glm::ivec2 pixelSize);
    /// Shows the frame in the window. Its pixels cannot be read after this.
    void Present();

    /// The frame just drawn, as RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels();
    void SavePng(const std::filesystem::path& file);

    /// Lets go of all textures, for when the system has discarded their contents.
    void ReleaseAll() { textures->ReleaseAll(); }
    TextureStore& Textures() { return *textures; }
    /// The size of the window's drawing area.
    glm::ivec2 OutputSize() const;

private:
    void OpenHiddenWindow();

    // What a renderer without a window draws on. They must outlive `renderer`.
    std::optional<SdlSubsystem> video;
    SdlPtr<SDL_Window> hiddenWindow;
    SdlPtr<SDL_Surface> surface;

    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> target;
    std::optional<TextureStore> textures;
    DrawList frameList;
    glm::ivec2 frameSize{0};
    bool isOffscreen;
};

}  // namespace engine
