#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class BakedPicture;

/// What polygons are drawn with. It is white shapes made at run time, or a page of baked pictures, or one such picture.
struct Texture {
    /// The texture that is really drawn with, and the part of it that stands for this one.
    struct Place {
        const Texture* texture = nullptr;
        Rect uv{Vec2(0), Vec2(1)};
    };
    struct Rows {
        int begin, end;
    };
    struct Piece {
        const BakedPicture* picture;
        glm::ivec2 corner;
    };

    virtual ~Texture() = default;
    /// Asked as it is about to be seen.
    virtual Place Locate() const { return {this}; }
    /// How many pixels `Locate` would have a renderer load first: none when it is loaded already.
    virtual std::size_t PixelsToLoad() const { return 0; }

    /// What a renderer knows it by. That may outlive a run, and sees from this that the texture is gone.
    std::shared_ptr<const void> identity = std::make_shared<char>();
    int width = 0, height = 0;
    /// Raise it after changing `coverage`, or taking `pieces` away.
    unsigned revision = 0;

    /// The opacity of each white pixel, top row first.
    std::vector<std::uint8_t> coverage;
    /// The rows that each of the latest revisions changed, oldest first. A renderer that is further behind than this
    /// list reaches uploads everything.
    std::vector<Rows> changedRows;

    /// What a page has in place of that, oldest first.
    std::vector<Piece> pieces;
};

}  // namespace engine
