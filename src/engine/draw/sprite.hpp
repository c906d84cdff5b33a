#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Node;
struct Texture;

struct SpriteData {
    /// As in "ui/panel".
    std::string name;
    const Texture* texture = nullptr;
    /// The texture coordinates of the picture's bottom left (`min`) and top right (`max`) corners.
    Rect uv;
    /// The picture in canvas units, y up, measured from its pivot.
    Rect box;
    /// The borders that a nine-slice keeps, in canvas units; all 0 for a plain picture.
    Edges slices;
};

/// A picture from a baked sheet, or none. In data: "<sheet>/<name>", or `none`.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData* data) : data(data) {}

    explicit operator bool() const { return data != nullptr; }
    /// Throws when there is no picture.
    const SpriteData* operator->() const;
    bool operator==(const Sprite&) const = default;

    void Read(const Node& node);

private:
    const SpriteData* data = nullptr;
};

/// The run's baked sheets. Finding a sprite reads its sheet's index, and none of its pixels.
class Atlases {
public:
    /// No picture when the name is unknown.
    static Sprite Find(std::string_view name);
    /// The picture's opacity, 0 to 1, at a fraction of its box from the bottom left.
    static float AlphaAt(Sprite sprite, Vec2 fraction);
};

}  // namespace engine
