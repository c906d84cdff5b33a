#include "engine/draw/draw_list.hpp"

#include "engine/draw/texture.hpp"

namespace engine {

// With room for a busy screen from the start, so that it does not grow in the middle of play.
DrawList::DrawList() : batches(48) {
    for (Batch& batch : batches) {
        batch.vertices.reserve(2048);
        batch.indices.reserve(3072);
    }
}

void DrawList::Reset(glm::ivec2 pixelSize) {
    batchCount = 0;
    cellsPerPixel = Vec2(columns, rows) / Vec2(pixelSize);
    lastBatch.fill(0);
}

// A polygon may join any batch that is drawn no earlier than everything it overlaps. That is what lets a screen of
// buttons, each with its own label, take two calls rather than two for each.
void DrawList::Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& bounds) {
    const auto cellAt = [&](Vec2 pixel) {
        return glm::clamp(glm::ivec2(pixel * cellsPerPixel), {0, 0}, {columns - 1, rows - 1});
    };
    const glm::ivec2 first = cellAt(bounds.min), last = cellAt(bounds.max);
    std::int16_t earliest = 0;
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            earliest = std::max(earliest, lastBatch[row * columns + column]);

    const Texture::Place place = texture ? texture->Locate() : Texture::Place();
    const std::size_t index = BatchFor(place.texture, earliest);
    for (int row = first.y; row <= last.y; ++row)
        std::fill_n(&lastBatch[row * columns + first.x], last.x - first.x + 1, std::int16_t(index));

    Batch& batch = batches[index];
    const int start = int(batch.vertices.size());
    for (const auto& [position, color, uv] : polygon) batch.vertices.push_back({position, color, place.uv.At(uv)});
    for (int corner = 2; corner < int(polygon.size()); ++corner)
        for (int offset : {0, corner - 1, corner}) batch.indices.push_back(start + offset);
}

std::size_t DrawList::BatchFor(const Texture* texture, std::size_t earliest) {
    for (std::size_t index = earliest; index < batchCount; ++index)
        if (batches[index].texture == texture) return index;
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    return batchCount++;
}

}  // namespace engine
