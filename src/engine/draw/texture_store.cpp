/*
 * Keeps an SDL texture for each engine texture that is fetched, and where it can, uploads only
 * what changed since the last fetch. `Fetch` finds or adds the copy by identity, then takes one of
 * two paths: coverage is expanded to white pixels strip by strip, and pages get the pieces they
 * lack. Where half sizes are possible, pages are filled through OpenGL directly, to carry a second
 * level that `Halve` computes on the CPU.
 */
#include "engine/draw/texture_store.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>
#include <span>
#include <utility>

#include "engine/core/cost.hpp"
#include "engine/draw/baked_picture.hpp"

namespace engine {
namespace {

constexpr int stripHeight = 32;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// The name is tested first, so the extension is asked about only with OpenGL. It matters because
// page sides such as 2560 are no powers of two.
bool CanHaveHalfSizes(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return std::string_view(info.name) == "opengl" && SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
}

SdlPtr<SDL_Texture> NewTexture(SDL_Renderer& renderer, glm::ivec2 size) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) throw SdlError("cannot make a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// Averages each four pixels into one, and leaves the smaller picture at the start of the same memory.
void Halve(std::uint8_t* pixels, glm::ivec2 size) {
    // Two neighbours are read at once, and every second channel is summed in a 16-bit lane of its own.
    constexpr std::uint64_t lanes = 0x00ff00ff00ff00ff;
    // Sums stay within a lane: four channels of 255 and the rounding 2 make 1022. So 10, 20, 30
    // and 41 give 103 / 4, cut to 25. The mask drops the bits shifted in from the next lane.
    const auto average = [](std::uint64_t upper, std::uint64_t lower) {
        const std::uint64_t columns = (upper & lanes) + (lower & lanes);
        return std::uint32_t(((columns + (columns >> 32) + 0x00020002) >> 2) & lanes);
    };
    const std::size_t pitch = std::size_t(size.x) * 4;
    std::uint8_t* halved = pixels;
    // Works in place, since 4 bytes are written for each 16 read and writing never overtakes
    // reading. Both sides must be even, or the last reads would run past the picture.
    for (const std::uint8_t* row = pixels; row < pixels + pitch * size.y; row += 2 * pitch) {
        for (std::size_t x = 0; x < pitch; x += 8, halved += 4) {
            std::uint64_t upper = 0, lower = 0;
            std::memcpy(&upper, row + x, 8);
            std::memcpy(&lower, row + pitch + x, 8);
            const std::uint32_t pixel = average(upper, lower) | average(upper >> 8, lower >> 8) << 8;
            std::memcpy(halved, &pixel, 4);
        }
    }
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer& renderer) : renderer(renderer), hasHalfSizes(CanHaveHalfSizes(renderer)) {}

SDL_Texture* TextureStore::Fetch(const Texture& texture) {
    auto known = copies.find(texture.identity);
    if (known == copies.end()) {
        // A weak key keeps its control block, so a new texture cannot match a dead one's entry.
        std::erase_if(copies, [](auto& entry) { return entry.first.expired(); });
        known = copies.try_emplace(texture.identity).first;
    }
    Copy& copy = known->second;
    // A page may be empty yet, and is made ahead of its first pictures.
    if (texture.coverage.empty())
        UpdatePage(copy, texture);
    else
        UpdateCoverage(copy, texture);
    return copy.texture.get();
}

void TextureStore::UpdateCoverage(Copy& copy, const Texture& texture) {
    const glm::ivec2 size(texture.width, texture.height);
    // Unsigned subtraction counts the revisions since the last upload, even across a wrap.
    const unsigned missed = texture.revision - std::exchange(copy.revision, texture.revision);
    Texture::Rows rows{0, size.y};
    if (copy.size != size) {
        copy.texture = NewTexture(renderer, size);
        copy.size = size;
    } else if (missed == 0) {
        return;
    } else if (missed <= texture.changedRows.size()) {
        // With 3 missed, rows {4, 8}, {10, 12} and {6, 9} become {4, 12}: one span, with the
        // unchanged rows between.
        rows = texture.changedRows.back();
        for (const auto [begin, end] : std::span(texture.changedRows).last(missed))
            rows = {std::min(rows.begin, begin), std::max(rows.end, end)};
    }
    const Cost cost("uploading glyphs");
    // Rows 10 to 80 go up as 32, 32 and 6, so the buffer holds no more than one strip.
    for (int top = rows.begin; top < rows.end; top += stripHeight) {
        const SDL_Rect area{0, top, size.x, std::min(stripHeight, rows.end - top)};
        strip.resize(std::size_t(area.w) * area.h);
        const std::uint8_t* coverage = &texture.coverage[std::size_t(top) * size.x];
        // White even where it is clear, so that no dark fringe is filtered in.
        for (auto& pixel : strip) pixel = {255, 255, 255, *coverage++};
        SDL_UpdateTexture(copy.texture.get(), &area, strip.data(), size.x * 4);
    }
}

void TextureStore::UpdatePage(Copy& copy, const Texture& page) {
    if (!copy.texture) copy.texture = NewPage({page.width, page.height});
    // Adding a piece leaves the revision alone and is noticed by the count. A new revision means
    // that pieces were taken away, so uploading starts over.
    if (std::exchange(copy.revision, page.revision) != page.revision) copy.pieceCount = 0;
    while (copy.pieceCount < page.pieces.size()) UploadPiece(copy.texture.get(), page.pieces[copy.pieceCount++]);
}

SdlPtr<SDL_Texture> TextureStore::NewPage(glm::ivec2 size) {
    const Cost cost("making pages");
    if (!hasHalfSizes) return NewTexture(renderer, size);

    // SDL only ever binds the texture, so it need not know its size; given that, it would allocate it a second time.
    SdlPtr<SDL_Texture> texture = NewTexture(renderer, {1, 1});
    if (SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0) throw SdlError("cannot make a page");
    auto* setParameter = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Without this limit GL expects levels down to 1 by 1, and treats the texture as incomplete.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    // At a scale of 0.4 the level is 1.32 - 0.55 = 0.77, nearer to 1, so the half size is used. At
    // 0.5 it is 0.45, and the full size stays.
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.55f);  // the full size serves down to just below a half
    for (const int level : {0, 1})
        GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, level, GL_RGBA8, size.x >> level,
                                                           size.y >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture.get());
    return texture;
}

void TextureStore::UploadPiece(SDL_Texture* page, const Texture::Piece& piece) {
    const Cost cost("uploading pictures");
    const BakedPicture::Pixels pixels = piece.picture->Decode();
    const SDL_Rect area{piece.corner.x, piece.corner.y, piece.picture->width, piece.picture->height};
    if (!hasHalfSizes) {
        SDL_UpdateTexture(page, &area, pixels.get(), area.w * 4);
        return;
    }
    // Corners on a page are even, so (6, 10) halves exactly to (3, 5).
    const auto upload = [&](int level) {
        GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D")(GL_TEXTURE_2D, level, area.x >> level, area.y >> level,
                                                                 area.w >> level, area.h >> level, GL_RGBA,
                                                                 GL_UNSIGNED_BYTE, pixels.get());
    };
    SDL_GL_BindTexture(page, nullptr, nullptr);
    // The decoded rows are tightly packed, whatever row length an earlier upload set.
    GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
    upload(0);
    // Overwrites the full-size pixels, so level 0 has to be uploaded by now.
    Halve(pixels.get(), {area.w, area.h});
    upload(1);
    SDL_GL_UnbindTexture(page);
}

}  // namespace engine
