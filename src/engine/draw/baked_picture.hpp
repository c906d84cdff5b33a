#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/draw/texture.hpp"

namespace engine {

/// A sprite's file. It costs no memory until it is seen, when it is given a place among the `SpritePages`.
class BakedPicture : public Texture {
public:
    using Pixels = std::unique_ptr<std::uint8_t, decltype(&std::free)>;

    BakedPicture(std::string file, glm::ivec2 size);

    Place Locate() const override;
    std::size_t PixelsToLoad() const override;
    /// RGBA with straight alpha, top row first. Throws when the file is missing, damaged, or not of this size.
    Pixels Decode() const;
    /// The `SpritePages::Frame` in which it was last drawn.
    unsigned LastDrawn() const { return lastDrawn; }

private:
    bool IsPlaced() const;

    std::string file;
    mutable Place place;
    /// The `SpritePages::Generation` that `place` belongs to, and its page's revision.
    mutable unsigned placedIn = 0, pageRevision = 0;
    mutable unsigned lastDrawn = 0;
};

}  // namespace engine
