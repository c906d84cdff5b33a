#pragma once

#include <optional>

#include "engine/animation/curved_path.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {

/// Repeats a sprite, left to right, along the `CurvedPath` of its object or of the nearest one above: a road, a belt.
/// The points count from its own object, so a child that is moved a little makes a shadow. Without a sprite it is a
/// band of plain colour.
class Ribbon : public Graphic {
public:
    void Describe(Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnCreate() override;
    void Draw(const Painter& painter) override;
    Rect Bounds() const override;

    /// Shows only the part between two times of the path.
    void SetRange(float fromTime, float toTime);
    /// Slides the picture forwards along the path, in units.
    void SetScroll(float distance) { scroll = distance; }

private:
    float Width() const;
    void DrawPiece(const Painter& painter, const CurvedPath::Sample& start, const CurvedPath::Sample& end,
                   Vec2 tileSpan) const;

    Sprite sprite;
    /// By default the sprite's height. The picture keeps its proportions.
    std::optional<float> width;
    float from = 0, to = 1, scroll = 0;
    Ref<CurvedPath> path;
};

}  // namespace engine
