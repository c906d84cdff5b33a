#include "engine/ui/image.hpp"

#include <numbers>

#include "engine/core/object.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/painter.hpp"

namespace engine {
namespace {

const Registration<Image, Fill, TapBlocker> registration;

/// The part of `uv` that lies under `part`, when all of it lies under `whole`.
Rect UvUnder(const Rect& part, const Rect& whole, const Rect& uv) {
    return {uv.At((part.min - whole.min) / whole.Size()), uv.At((part.max - whole.min) / whole.Size())};
}

Rect Revealed(const Rect& bounds, Image::Fill fill, float amount, bool isMirrored) {
    // A bar fills from the start of the reading direction; a dial is a clock, and keeps its way round.
    if (isMirrored && fill == Image::Fill::left)
        fill = Image::Fill::right;
    else if (isMirrored && fill == Image::Fill::right)
        fill = Image::Fill::left;
    switch (fill) {
        case Image::Fill::left: return {bounds.min, bounds.At({amount, 1})};
        case Image::Fill::right: return {bounds.At({1 - amount, 0}), bounds.max};
        case Image::Fill::bottom: return {bounds.min, bounds.At({1, amount})};
        case Image::Fill::top: return {bounds.At({0, 1 - amount}), bounds.max};
        default: return bounds;
    }
}

}  // namespace

void Image::Describe(Schema& schema) {
    schema.Field("sprite", sprite);
    schema.Field("fit", fit);
    schema.Field("fill", fill);
    schema.Field("fillAmount", fillAmount);
    schema.Field("skew", skew);
    schema.Field("tapAlphaThreshold", tapAlphaThreshold);
    schema.Action("SetSprite", &Image::SetSprite);
    schema.Action("SetFillAmount", &Image::SetFillAmount);
    Graphic::Describe(schema);
}

void Image::Show(Sprite value) {
    sprite = value;
    SetEnabled(bool(value));
}

Image::Fit Image::ResolvedFit() const {
    if (fit != Fit::automatic) return fit;
    if (Owner().Size() == Vec2(0)) return Fit::native;
    return sprite->slices.Total() == Vec2(0) ? Fit::contain : Fit::stretch;
}

Rect Image::Bounds() const {
    const Rect area = Owner().Area();
    if (!sprite) return area;
    const Fit resolved = ResolvedFit();
    if (resolved == Fit::native) return sprite->box;
    if (resolved != Fit::contain && resolved != Fit::cover) return area;
    const Vec2 ratios = area.Size() / sprite->box.Size();
    const float scale = resolved == Fit::contain ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    const Vec2 half = sprite->box.Size() * scale / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

bool Image::Covers(Vec2 localPoint) const {
    const Rect bounds = Bounds();
    if (bounds.IsEmpty() || !bounds.Contains(localPoint)) return false;
    return tapAlphaThreshold <= 0 || !sprite ||
           Atlases::AlphaAt(sprite, (localPoint - bounds.min) / bounds.Size()) >= tapAlphaThreshold;
}

void Image::Draw(const Painter& upright) {
    if (!sprite) return;
    const Rect bounds = Bounds();
    if (bounds.IsEmpty()) return;
    Matrix shear;
    if (skew != Vec2(0)) {
        const Vec2 slope = glm::tan(glm::radians(skew));
        shear = {{1, slope.y}, {slope.x, 1}, {-slope.x * bounds.min.y, -slope.y * bounds.min.x}};
    }
    const Painter painter = upright.Within(shear);

    const Fit resolved = ResolvedFit();
    if (fill == Fill::clockwise || fill == Fill::counterClockwise)
        DrawRadial(painter, bounds);
    else if (resolved == Fit::tile)
        DrawTiled(painter, bounds);
    else if (resolved == Fit::stretch && sprite->slices.Total() != Vec2(0))
        DrawSliced(painter,
                   Revealed(bounds, fill, fillAmount, Owner().IsMirrored()));  // a bar keeps its round end as it fills
    else
        DrawPiece(painter, Revealed(bounds, fill, fillAmount, Owner().IsMirrored()), bounds, sprite->uv);
}

void Image::DrawPiece(const Painter& painter, const Rect& bounds, const Rect& area, const Rect& uv) const {
    const Rect shown = area.Intersection(bounds);
    if (!shown.IsEmpty()) painter.Quad(sprite->texture, shown, shown == area ? uv : UvUnder(shown, area, uv), color);
}

void Image::DrawSliced(const Painter& painter, const Rect& bounds) const {
    if (bounds.IsEmpty()) return;
    // Borders that do not fit shrink together, so that corners stay round; a short fill squeezes them along its way.
    const Edges& slices = sprite->slices;
    const Vec2 borders = glm::max(slices.Total(), 0.001f), room = Owner().Size() / borders;
    const Vec2 shrink = glm::min(Vec2(std::min({1.0f, room.x, room.y})), bounds.Size() / borders);
    const Rect inner =
        Edges{slices.left * shrink.x, slices.top * shrink.y, slices.right * shrink.x, slices.bottom * shrink.y}.Inside(
            bounds);
    const Rect innerUv = UvUnder(slices.Inside(sprite->box), sprite->box, sprite->uv);

    const Vec2 stops[] = {bounds.min, inner.min, inner.max, bounds.max};
    const Vec2 uvStops[] = {sprite->uv.min, innerUv.min, innerUv.max, sprite->uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawPiece(painter, bounds, {{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}},
                      {{uvStops[x].x, uvStops[y].y}, {uvStops[x + 1].x, uvStops[y + 1].y}});
}

void Image::DrawTiled(const Painter& painter, const Rect& bounds) const {
    const Rect shown = Revealed(bounds, fill, fillAmount, Owner().IsMirrored()).Intersection(painter.VisibleArea());
    if (shown.IsEmpty()) return;
    // Tiles too small to make out are not drawn. However far a picture is scaled down or sheared, it then draws no
    // more tiles than the window can show at the smallest that can be seen.
    constexpr float smallestPixels = 4;
    const Vec2 tile = sprite->box.Size();
    if (std::min(tile.x, tile.y) * painter.PixelsPerUnit() < smallestPixels) return;
    const Vec2 first = glm::floor((shown.min - bounds.min) / tile),
               count = glm::floor((shown.max - bounds.min) / tile) - first + 1.0f;
    const Vec2 most = painter.ClipPixels().Size() / smallestPixels + 2.0f;
    if (count.x * count.y > most.x * most.y) return;
    for (int y = 0; y < int(count.y); ++y)
        for (int x = 0; x < int(count.x); ++x) {
            const Vec2 corner = bounds.min + tile * (first + Vec2(x, y));
            DrawPiece(painter, shown, {corner, corner + tile}, sprite->uv);
        }
}

void Image::DrawRadial(const Painter& painter, const Rect& bounds) const {
    const float side = fill == Fill::clockwise ? 1 : -1;
    const auto cornerAt = [&](Vec2 fromCenter) {
        const Vec2 fraction = fromCenter / 2.0f + 0.5f;
        return Painter::Corner{bounds.At(fraction), sprite->uv.At(fraction)};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle) * side, std::cos(angle));
        return cornerAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // An eighth of a turn never goes round a corner of the picture, so each is one triangle.
    for (int eighth = 0; float(eighth) / 8 < std::min(fillAmount, 1.0f); ++eighth) {
        const Painter::Corner wedge[] = {cornerAt({0, 0}), edgeAt(float(eighth) / 8),
                                         edgeAt(std::min(float(eighth + 1) / 8, fillAmount))};
        painter.Polygon(sprite->texture, wedge, color);
    }
}

void Fill::Draw(const Painter& painter) {
    painter.Quad(nullptr, Bounds(), {}, color);
}

}  // namespace engine
