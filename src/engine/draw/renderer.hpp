#pragma once

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/core/ref.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/draw/sdl.hpp"
#include "engine/draw/texture.hpp"

namespace engine {

class Application;
class Object;

/// Turns draw lists into pixels. It may outlive a run. SDL wants every renderer of a process on one thread.
class Renderer {
public:
    /// Draws into memory and needs no display: with OpenGL where there is any, else in software.
    Renderer();
    /// Draws into a window, in step with its display.
    explicit Renderer(SDL_Window& window);

    /// Draws what the run has on screen. After a change of scene it lets go of the textures that the new one does
    /// not show.
    void Draw(Application& application);
    /// Textures are uploaded as they are first met, and again when their revision has changed.
    void Draw(const DrawList& list, glm::ivec2 pixelSize);
    /// Shows the frame in the window. Its pixels cannot be read after this.
    void Present();

    /// The frame just drawn, as RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels();
    void SavePng(const std::filesystem::path& file);

    /// Lets go of every texture that the list does not use.
    void ReleaseAllBut(const DrawList& list);
    /// Lets go of all textures, for when the system has discarded their contents.
    void ReleaseAll() { textures.clear(); }
    std::size_t TextureCount() const { return textures.size(); }
    std::size_t DrawCalls() const { return frameList.Batches().size(); }
    /// The size of the window's drawing area.
    glm::ivec2 OutputSize() const;

private:
    struct Uploaded {
        SdlPtr<SDL_Texture> texture;
        glm::ivec2 size{0};
        unsigned revision = 0;
    };

    void OpenHiddenWindow();
    void UploadChanged(const DrawList& list);
    void Upload(const Texture& texture, const std::uint8_t* pixels);
    void UploadRows(const Texture& texture, std::span<const Texture::Rows> changes);
    /// Outlines break up in a sprite drawn at less than half its size, as a dish is in an order bubble. SDL has no
    /// mipmaps, but lets us add one where it draws with OpenGL; elsewhere this does nothing and answers false.
    bool UploadWithHalfSize(const Texture& page, const std::uint8_t* pixels);

    // What a renderer without a window draws on. They must outlive `renderer`.
    std::optional<SdlSubsystem> video;
    SdlPtr<SDL_Window> hiddenWindow;
    SdlPtr<SDL_Surface> surface;

    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> target;
    std::unordered_map<std::uint64_t, Uploaded> textures;
    DrawList frameList;
    glm::ivec2 frameSize{0};
    Ref<Object> scene;
    bool isOffscreen;
};

}  // namespace engine
