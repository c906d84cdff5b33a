/*
 * Draws a DrawList through SDL, either into a given window or into a texture in memory that can be
 * read back or saved. In memory it prefers an accelerated renderer on a hidden window and falls
 * back on software. Draw fetches the textures, clears the frame and issues one call per batch; in
 * a window, Present then shows the result.
 */
#include "engine/draw/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"

namespace engine {
namespace {

// Draw passes our vertices to SDL by a cast, without copying, which works only while the two
// layouts agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr SDL_Color background{42, 26, 20, 255};

}  // namespace

Renderer::Renderer() : isOffscreen(true) {
    OpenHiddenWindow();
    if (hiddenWindow)
        renderer.reset(
            SDL_CreateRenderer(hiddenWindow.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        // One pixel is enough, since Draw sends its output to a target texture of the frame's size
        // and not to this surface.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    if (!renderer) throw SdlError("cannot draw without a display");
    // Made last, since it needs a working renderer.
    textures.emplace(*renderer);
}

Renderer::Renderer(SDL_Window& window) : isOffscreen(false) {
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) throw SdlError("cannot draw in the window");
    textures.emplace(*renderer);
}

void Renderer::OpenHiddenWindow() {
    // Nobody reads SDL's events here, so it must not turn Ctrl+C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    try {
        video.emplace(SDL_INIT_VIDEO);
        // A failure here does not throw: hiddenWindow stays null, and the constructor turns to
        // software.
        hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    } catch (const SdlError& error) {
        // Software needs no video driver, so this is no fault.
        Log::Info("Drawing in software: {}", error.what());
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

void Renderer::Draw(Application& application) {
    application.Draw(frameList);
    Draw(frameList, Screen::PixelSize());
}

void Renderer::Draw(const DrawList& list, glm::ivec2 pixelSize) {
    // The target is remade only when the size changes, and stays set as the render target from one
    // frame to the next.
    if (isOffscreen && pixelSize != frameSize) {
        target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelSize.x,
                                       pixelSize.y));
        if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) throw SdlError("cannot make a frame");
    }
    // Kept for windows too, as ReadPixels and SavePng take their dimensions from it.
    frameSize = pixelSize;
    // All before any drawing: a driver waits for what was drawn with a texture before it changes it.
    for (const DrawList::Batch& batch : list.Batches())
        if (batch.texture) textures->Fetch(*batch.texture);
    for (const Texture* texture : list.Prepared()) textures->Fetch(*texture);

    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // Batches must be drawn in list order, since later ones may lie over earlier ones. A batch
    // without a texture passes null, and SDL then uses the vertex colours alone.
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? textures->Fetch(*batch.texture) : nullptr;
        SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           int(batch.vertices.size()), batch.indices.data(), int(batch.indices.size()));
    }
    // Nothing presents a frame in memory, so its commands would pile up.
    if (isOffscreen) SDL_RenderFlush(renderer.get());
}

void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
}

// Gives RGBA rows with no padding between them, in the size of the last Draw. In a window it must
// come before Present, after which SDL leaves the contents of the back buffer undefined.
std::vector<std::uint8_t> Renderer::ReadPixels() {
    std::vector<std::uint8_t> pixels(std::size_t(frameSize.x) * frameSize.y * 4);
    const SDL_Rect area{0, 0, frameSize.x, frameSize.y};
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), frameSize.x * 4) != 0)
        throw SdlError("cannot read the frame");
    return pixels;
}

void Renderer::SavePng(const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // The surface borrows the memory of `pixels` and does not copy it, so the vector has to
    // outlive it.
    const SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frameSize.x, frameSize.y, 32,
                                                                         frameSize.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine
