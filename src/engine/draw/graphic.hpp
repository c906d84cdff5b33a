#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Painter;

/// A component that is drawn, while it is enabled, before its object's children.
class Graphic : public Component {
public:
    void Describe(Schema& schema) override;

    /// Must not change the game: a run without drawing never calls it.
    virtual void Draw(const Painter& painter) = 0;
    /// What it covers in its object's space; by default the object's rectangle.
    virtual Rect Bounds() const;
    virtual bool Covers(Vec2 localPoint) const { return Bounds().Contains(localPoint); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether it keeps taps from what lies behind. The tap then goes to the nearest handler among its ancestors.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

protected:
    Color color;
    bool blocksTaps = false;
};

}  // namespace engine
