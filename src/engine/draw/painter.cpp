/*
 * Turns a graphic's polygon into window pixels, cuts it to the clip rectangle and hands it to the
 * draw list. Quad is a polygon of four corners, so everything passes through Polygon, which drops
 * what is invisible before doing the costlier work.
 */
#include "engine/draw/painter.hpp"

#include <array>

namespace engine {

// Walks the edges, keeping each corner inside the limit and adding one where an edge crosses it.
// `kept` must not overlap `polygon`, which is still being read.
std::size_t ClipPolygon(std::span<const Painter::Corner> polygon, Vec2 normal, float limit, Painter::Corner* kept) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < polygon.size() && count <= polygon.size(); ++i) {
        const Painter::Corner &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromOut = glm::dot(from.position, normal) - limit, toOut = glm::dot(to.position, normal) - limit;
        if (fromOut <= 0) kept[count++] = from;
        // A corner exactly on the limit gives a product of 0, so it is kept once and not added
        // again as a crossing. With limit 10, an edge from x = 4 to x = 16 has distances -6 and 6,
        // so t is 0.5 and the new corner lies at x = 10.
        if (fromOut * toOut < 0 && count <= polygon.size()) {
            const float t = fromOut / (fromOut - toOut);
            kept[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
        }
    }
    return count;
}

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const {
    const Corner corners[] = {{area.min, uv.min},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                              {area.max, uv.max},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
    Polygon(texture, corners, color);
}

void Painter::Polygon(const Texture* texture, std::span<const Corner> corners, Color color) const {
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
    std::size_t count = corners.size();
    if (bytes[3] == 0 || count < 3 || count > maxCorners) return;

    // Each of the four cuts can add one corner, hence the 4 spare.
    Corner placed[maxCorners + 4], spare[maxCorners + 4];
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::size_t i = 0; i < count; ++i) {
        placed[i] = {toPixels * corners[i].position, corners[i].uv};
        bounds = {glm::min(bounds.min, placed[i].position), glm::max(bounds.max, placed[i].position)};
    }
    if (!clip.Overlaps(bounds)) return;
    if (!clip.Contains(bounds)) {
        // The cuts alternate between the two arrays, and an even number of them leaves the result
        // in `placed`. A lower bound is written as an upper one by negating both sides: x >= min.x
        // becomes -x <= -min.x.
        count = ClipPolygon({placed, count}, {1, 0}, clip.max.x, spare);
        count = ClipPolygon({spare, count}, {-1, 0}, -clip.min.x, placed);
        count = ClipPolygon({placed, count}, {0, 1}, clip.max.y, spare);
        count = ClipPolygon({spare, count}, {0, -1}, -clip.min.y, placed);
        if (count < 3) return;
    }
    Vertex vertices[maxCorners + 4];
    for (std::size_t i = 0; i < count; ++i) vertices[i] = {placed[i].position, bytes, placed[i].uv};
    list.Add(texture, {vertices, count}, bounds.Intersection(clip));
}

}  // namespace engine
