#pragma once

#include "engine/draw/graphic.hpp"
#include "engine/draw/sprite.hpp"

namespace engine {

/// Shows a sprite; without one it shows nothing.
class Image : public Graphic {
public:
    enum class Fit {
        /// `native` on an object without a size, else `stretch` for a nine-slice and `contain` for the rest.
        automatic,
        /// At the sprite's own size, with its pivot on the object's.
        native,
        contain,
        cover,
        /// Keeps a nine-slice's borders.
        stretch,
        tile,
    };
    /// The side or direction from which `FillAmount` reveals the picture. The radial ones start at the top.
    enum class Fill { none, left, right, bottom, top, clockwise, counterClockwise };

    void Describe(Schema& schema) override;
    void Draw(const Painter& painter) override;
    Rect Bounds() const override;
    bool Covers(Vec2 localPoint) const override;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    /// Shows the sprite, and is enabled exactly when there is one.
    void Show(Sprite value);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Degrees: x leans the top edge right, y lifts the right edge.
    void SetSkew(Vec2 degrees) { skew = degrees; }
    /// Taps on pixels more transparent than this pass through.
    void SetTapAlphaThreshold(float alpha) { tapAlphaThreshold = alpha; }

private:
    Fit ResolvedFit() const;
    void DrawPiece(const Painter& painter, const Rect& bounds, const Rect& area, const Rect& uv) const;
    void DrawSliced(const Painter& painter, const Rect& bounds) const;
    void DrawTiled(const Painter& painter, const Rect& bounds) const;
    void DrawRadial(const Painter& painter, const Rect& bounds) const;

    Sprite sprite;
    Fit fit = Fit::automatic;
    Fill fill = Fill::none;
    float fillAmount = 1;
    Vec2 skew{0};
    float tapAlphaThreshold = 0;
};

/// Fills its object's rectangle with plain colour.
class Fill : public Graphic {
public:
    void Draw(const Painter& painter) override;
};

/// Draws nothing, and keeps taps on its object's rectangle from what lies behind.
class TapBlocker : public Graphic {
public:
    TapBlocker() { blocksTaps = true; }
    void Draw(const Painter&) override {}
};

}  // namespace engine
