#include "engine/draw/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <future>
#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/screen.hpp"
#include "engine/draw/page_pixels.hpp"
#include "engine/draw/texture.hpp"

namespace engine {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr SDL_Color background{42, 26, 20, 255};

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

SdlPtr<SDL_Texture> NewTexture(SDL_Renderer& renderer, glm::ivec2 size) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) throw SdlError("cannot make a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

Renderer::Renderer() : isOffscreen(true) {
    OpenHiddenWindow();
    if (hiddenWindow)
        renderer.reset(
            SDL_CreateRenderer(hiddenWindow.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    }
    if (!renderer) throw SdlError("cannot draw without a display");
}

Renderer::Renderer(SDL_Window& window) : isOffscreen(false) {
    renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) throw SdlError("cannot draw in the window");
}

void Renderer::OpenHiddenWindow() {
    // Nobody reads SDL's events here, so it must not turn Ctrl+C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    try {
        video.emplace(SDL_INIT_VIDEO);
        hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    } catch (const SdlError&) {
        // Software needs no video driver.
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

void Renderer::Draw(Application& application) {
    application.Draw(frameList);
    // The old scene's pages go before the new one's come, so that the two are never in memory together.
    if (scene.Get() != &Scenes::Current()) {
        scene = Scenes::Current();
        ReleaseAllBut(frameList);
    }
    Draw(frameList, Screen::PixelSize());
}

void Renderer::Draw(const DrawList& list, glm::ivec2 pixelSize) {
    if (isOffscreen && pixelSize != frameSize) {
        target.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelSize.x,
                                       pixelSize.y));
        if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) throw SdlError("cannot make a frame");
    }
    frameSize = pixelSize;
    UploadChanged(list);

    SDL_SetRenderDrawColor(renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer.get());
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? textures.at(batch.texture->id).texture.get() : nullptr;
        SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           int(batch.vertices.size()), batch.indices.data(), int(batch.indices.size()));
    }
    // Nothing presents a frame in memory, so its commands would pile up.
    if (isOffscreen) SDL_RenderFlush(renderer.get());
}

void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
}

void Renderer::UploadChanged(const DrawList& list) {
    // A new scene brings several pages at once, which are decoded side by side.
    std::vector<std::pair<const Texture*, std::future<PagePixels>>> pages;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.texture;
        if (!texture) continue;
        const auto [uploaded, isNew] = textures.try_emplace(texture->id);
        if (!isNew && uploaded->second.revision == texture->revision) continue;
        const unsigned missed = texture->revision - std::exchange(uploaded->second.revision, texture->revision);
        if (!isNew && missed <= texture->changedRows.size())
            UploadRows(*texture, std::span(texture->changedRows).last(missed));
        else if (texture->file.empty())
            Upload(*texture, texture->pixels.data());
        else
            pages.emplace_back(texture, std::async(std::launch::async, [texture] { return PagePixels(*texture); }));
    }
    for (auto& [page, decoding] : pages) {
        const PagePixels pixels = decoding.get();
        if (!UploadWithHalfSize(*page, pixels.Data())) Upload(*page, pixels.Data());
    }
}

void Renderer::Upload(const Texture& texture, const std::uint8_t* pixels) {
    Uploaded& uploaded = textures.at(texture.id);
    const glm::ivec2 size(texture.width, texture.height);
    if (!uploaded.texture || uploaded.size != size) {
        uploaded.texture = NewTexture(*renderer, size);
        uploaded.size = size;
    }
    SDL_UpdateTexture(uploaded.texture.get(), nullptr, pixels, size.x * 4);
}

void Renderer::UploadRows(const Texture& texture, std::span<const Texture::Rows> changes) {
    Texture::Rows rows = changes.front();
    for (const auto [begin, end] : changes) rows = {std::min(rows.begin, begin), std::max(rows.end, end)};
    const SDL_Rect area{0, rows.begin, texture.width, rows.end - rows.begin};
    const int pitch = texture.width * 4;
    SDL_UpdateTexture(textures.at(texture.id).texture.get(), &area, &texture.pixels[std::size_t(rows.begin) * pitch],
                      pitch);
}

bool Renderer::UploadWithHalfSize(const Texture& page, const std::uint8_t* pixels) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    if (std::string_view(info.name) != "opengl") return false;

    // SDL only ever binds the texture, so it need not know its size; given that, it would allocate it a second time.
    SdlPtr<SDL_Texture> texture = NewTexture(*renderer, {1, 1});
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") ||
        !SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two") ||
        SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0)
        return false;

    auto* setParameter = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.55f);  // the full size serves down to just below a half
    GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, 0, GL_RGBA8, page.width, page.height, 0, GL_RGBA,
                                                       GL_UNSIGNED_BYTE, pixels);
    GlFunction<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture.get());
    textures.at(page.id).texture = std::move(texture);
    return true;
}

std::vector<std::uint8_t> Renderer::ReadPixels() {
    std::vector<std::uint8_t> pixels(std::size_t(frameSize.x) * frameSize.y * 4);
    const SDL_Rect area{0, 0, frameSize.x, frameSize.y};
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(), frameSize.x * 4) != 0)
        throw SdlError("cannot read the frame");
    return pixels;
}

void Renderer::SavePng(const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels = ReadPixels();
    const SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frameSize.x, frameSize.y, 32,
                                                                         frameSize.x * 4, SDL_PIXELFORMAT_RGBA32));
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

void Renderer::ReleaseAllBut(const DrawList& list) {
    std::erase_if(textures, [&](const auto& entry) {
        return std::ranges::none_of(list.Batches(),
                                    [&](auto& batch) { return batch.texture && batch.texture->id == entry.first; });
    });
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine
