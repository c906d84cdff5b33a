/*
 * Gives a sprite's file a place on a shared page when it is first drawn, and again whenever that
 * page has since been emptied. PixelsToLoad lets a caller learn the cost before Locate incurs it.
 */
#include "engine/draw/baked_picture.hpp"

#include <stdexcept>

#include "engine/core/cost.hpp"
#include "engine/core/slot.hpp"
#include "engine/draw/sprite_pages.hpp"

#define QOI_IMPLEMENTATION
#include <qoi.h>

namespace engine {

BakedPicture::BakedPicture(std::string file, glm::ivec2 size) : file(std::move(file)) {
    width = size.x;
    height = size.y;
}

Texture::Place BakedPicture::Locate() const {
    auto& pages = Slot<SpritePages>();
    if (!IsPlaced()) {
        place = pages.Add(*this);
        // Read after Add, so that they describe the page as it stands with this picture on it.
        placedIn = pages.Generation();
        pageRevision = place.texture->revision;
    }
    lastDrawn = pages.Frame();
    return place;
}

std::size_t BakedPicture::PixelsToLoad() const {
    return IsPlaced() ? 0 : std::size_t(width) * height;
}

bool BakedPicture::IsPlaced() const {
    // A page may be emptied on its own, and all of them at once.
    return placedIn == Slot<SpritePages>().Generation() && place.texture->revision == pageRevision;
}

BakedPicture::Pixels BakedPicture::Decode() const {
    const Cost cost("decoding pictures");
    qoi_desc format{};
    // The 4 asks for RGBA whatever the file holds, while format receives the file's own size.
    Pixels decoded(static_cast<std::uint8_t*>(qoi_read(file.c_str(), &format, 4)), std::free);
    if (!decoded || int(format.width) != width || int(format.height) != height)
        throw std::runtime_error("cannot read the picture " + file);
    return decoded;
}

}  // namespace engine
