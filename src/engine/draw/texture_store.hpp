#pragma once

#include <array>
#include <map>

#include "engine/draw/sdl.hpp"
#include "engine/draw/texture.hpp"

namespace engine {

/// A renderer's copies of textures. Each is made when first asked for, is brought up to date piecemeal, and lasts until
/// its texture is gone and another needs the room.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer& renderer);

    SDL_Texture* Fetch(const Texture& texture);
    void ReleaseAll() { copies.clear(); }
    std::size_t Count() const { return copies.size(); }

private:
    struct Copy {
        SdlPtr<SDL_Texture> texture;
        glm::ivec2 size{0};
        unsigned revision = 0;
        std::size_t pieceCount = 0;
    };

    void UpdateCoverage(Copy& copy, const Texture& texture);
    void UpdatePage(Copy& copy, const Texture& page);
    SdlPtr<SDL_Texture> NewPage(glm::ivec2 size);
    void UploadPiece(SDL_Texture* page, const Texture::Piece& piece);

    SDL_Renderer& renderer;
    /// Outlines break up in a sprite drawn at less than half its size, as a dish is in an order bubble. SDL has no
    /// mipmaps, but lets us add one to a page where it draws with OpenGL.
    bool hasHalfSizes;
    std::map<std::weak_ptr<const void>, Copy, std::owner_less<>> copies;
    std::vector<std::array<std::uint8_t, 4>> strip;
};

}  // namespace engine
