#pragma once

#include <span>

#include "engine/core/math.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {

/// What a graphic draws with. Positions are in its object's own space; fading, masking and skipping what is off screen
/// are the painter's business.
class Painter {
public:
    struct Corner {
        Vec2 position, uv;
    };
    static constexpr std::size_t maxCorners = 12;

    Painter(DrawList& list, const Matrix& toPixels, const Rect& clipPixels, float alpha)
        : list(list), toPixels(toPixels), clip(clipPixels), alpha(alpha) {}

    /// A painter for things placed by `placement` within this one's space.
    Painter Within(const Matrix& placement) const { return {list, toPixels * placement, clip, alpha}; }

    /// `uv.min` goes to `area.min`, and `uv.max` to `area.max`. With no texture it is plain colour.
    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const;
    /// A convex polygon of at most `maxCorners`, wound either way.
    void Polygon(const Texture* texture, std::span<const Corner> corners, Color color) const;
    /// At its own size, with its pivot on the origin.
    void Picture(Sprite sprite, Color color = {}) const { Quad(sprite->texture, sprite->box, sprite->uv, color); }

    /// Whether something drawn in this colour, that costs about as much to load as `pixels` do, may be drawn now.
    bool MayLoad(std::size_t pixels, Color color) const { return list.MayLoad(pixels, ToByte(color.a * alpha)); }
    static std::uint8_t ToByte(float channel) { return std::uint8_t(std::lrint(Clamp01(channel) * 255)); }

    /// The part of this space that can be seen.
    Rect VisibleArea() const { return toPixels.Inverse().Bounds(clip); }
    float PixelsPerUnit() const { return std::sqrt(std::abs(toPixels.Determinant())); }
    /// The window's pixels that it may draw on.
    const Rect& ClipPixels() const { return clip; }

private:
    DrawList& list;
    Matrix toPixels;
    Rect clip;
    float alpha;
};

/// Writes the part of a convex polygon where `dot(position, normal) <= limit` to `kept`, which needs room for one
/// corner more, and gives the number of corners written.
std::size_t ClipPolygon(std::span<const Painter::Corner> polygon, Vec2 normal, float limit, Painter::Corner* kept);

}  // namespace engine
