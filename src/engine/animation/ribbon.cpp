/*
 * Lays a picture, or a plain band, along a path as a row of four-cornered pieces. `Draw` walks the
 * samples of the path, clips each piece to the shown range and cuts it at the tile borders, and
 * `DrawPiece` gives the result its width. The samples are read anew each time, so a changed path
 * shows at once. Their positions are used unconverted, as if they were in the ribbon's own space.
 */
#include "engine/animation/ribbon.hpp"

#include "engine/core/object.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/painter.hpp"

namespace engine {
namespace {
const Registration<Ribbon> registration;
}

void Ribbon::Describe(Schema& schema) {
    schema.Field("sprite", sprite);
    schema.Field("width", width);
    schema.Field("from", from);
    schema.Field("to", to);
    schema.Field("scroll", scroll);
    schema.Field("path", path);
    Graphic::Describe(schema);
}

void Ribbon::Check(std::vector<std::string>& problems) {
    if (!path && !Owner().GetInParents<CurvedPath>()) problems.emplace_back("a ribbon needs a CurvedPath");
    if (Width() <= 0) problems.emplace_back("a ribbon needs a sprite or a width");
}

void Ribbon::OnCreate() {
    if (!path) path = Owner().GetInParents<CurvedPath>();
}

void Ribbon::SetRange(float fromTime, float toTime) {
    from = fromTime;
    to = toTime;
}

float Ribbon::Width() const {
    // Without a width or a sprite this is 0, at which `Draw` shows nothing.
    return width.value_or(sprite ? sprite->box.Size().y : 0);
}

Rect Ribbon::Bounds() const {
    if (!path) return {};
    // Starts from a real sample, so that the origin is not drawn into the box.
    Rect bounds{path->Samples()[0].position, path->Samples()[0].position};
    for (const CurvedPath::Sample& sample : path->Samples())
        bounds = {glm::min(bounds.min, sample.position), glm::max(bounds.max, sample.position)};
    return bounds.Grown(Width() / 2);
}

void Ribbon::Draw(const Painter& painter) {
    if (!path || Width() <= 0) return;
    const auto samples = path->Samples();
    // The test below looks at the middle line alone, so the area grows by the half width that
    // sticks out.
    const Rect visible = painter.VisibleArea().Grown(Width() / 2);
    const float length = path->Length();
    // A sprite of 64 by 32 on a width of 16 gives tiles 32 long. Without a sprite the whole path
    // is one tile.
    const float tileLength = sprite ? sprite->box.Size().x * Width() / sprite->box.Size().y : length;

    for (std::size_t i = 1; i < samples.size(); ++i) {
        const CurvedPath::Sample &a = samples[i - 1], &b = samples[i];
        if (!visible.Overlaps({glm::min(a.position, b.position), glm::max(a.position, b.position)})) continue;

        // An atlas cannot repeat a picture, so the piece is cut wherever a tile ends.
        const float first = std::max(a.distance, from * length), last = std::min(b.distance, to * length);
        // With tiles of 32 and no scroll, a piece from 20 to 70 is cut into 20 to 32, 32 to 64 and
        // 64 to 70. Rounding down gives the right tile for negative values too: a scroll of 10
        // puts distance 0 in tile -1, which starts at -22.
        for (int tile = int(std::floor((first - scroll) / tileLength));; ++tile) {
            const float tileStart = float(tile) * tileLength + scroll;
            const float start = std::max(first, tileStart);
            const float end = std::min(last, float(tile + 1) * tileLength + scroll);
            if (start >= last) break;
            DrawPiece(painter, CurvedPath::Between(a, b, start), CurvedPath::Between(a, b, end),
                      (Vec2(start, end) - tileStart) / tileLength);
        }
    }
}

void Ribbon::DrawPiece(const Painter& painter, const CurvedPath::Sample& start, const CurvedPath::Sample& end,
                       Vec2 tileSpan) const {
    const Rect uv = sprite ? sprite->uv : Rect{};
    // Widens along the sample's own direction, which neighbouring pieces share, so their edges
    // meet in a bend.
    const auto corner = [&](const CurvedPath::Sample& sample, float along, float across) {
        const Vec2 left(-sample.direction.y, sample.direction.x);
        return Painter::Corner{sample.position + left * ((across - 0.5f) * Width()), uv.At({along, across})};
    };
    const Painter::Corner corners[] = {corner(start, tileSpan.x, 0), corner(end, tileSpan.y, 0),
                                       corner(end, tileSpan.y, 1), corner(start, tileSpan.x, 1)};
    painter.Polygon(sprite ? sprite->texture : nullptr, corners, color);
}

}  // namespace engine
