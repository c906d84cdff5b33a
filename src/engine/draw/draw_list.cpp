#include "engine/draw/draw_list.hpp"

#include <algorithm>

#include "engine/draw/texture.hpp"

namespace engine {
namespace {

/// Decoded and uploaded in about 2 ms on the development machine when it is busy.
constexpr std::size_t faintPixelsPerFrame = 1 << 19;
/// The highest opacity at which a polygon may wait for its picture.
constexpr std::uint8_t faint = 127;

}  // namespace

// With room for a busy screen from the start, so that it does not grow in the middle of play.
DrawList::DrawList() : batches(48), footprints(batches.size()) {
    for (Batch& batch : batches) {
        batch.vertices.reserve(2048);
        batch.indices.reserve(3072);
    }
    prepared.reserve(8);
}

void DrawList::Reset(glm::ivec2 pixelSize) {
    batchCount = 0;
    pixelsLoaded = 0;
    prepared.clear();
    cellsPerPixel = Vec2(columns, rows) / Vec2(pixelSize);
}

void DrawList::Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& bounds) {
    // A window that opens brings many pictures at once, which would take several frames' time to load. It fades in,
    // so those that do not fit in this frame can wait for the next while they are faint.
    if (const std::size_t pixels = texture ? texture->PixelsToLoad() : 0; pixels > 0) {
        const auto opacity = [](const Vertex& vertex) { return vertex.color[3]; };
        if (!MayLoad(pixels, opacity(std::ranges::max(polygon, {}, opacity)))) return;
    }
    const Texture::Place place = texture ? texture->Locate() : Texture::Place();
    const Cells cells = CellsUnder(bounds);
    const std::size_t index = BatchFor(place.texture, cells);
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) footprints[index][row] |= cells.columnBits;

    Batch& batch = batches[index];
    const int start = int(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (Vertex& vertex : std::span(batch.vertices).subspan(start)) vertex.uv = place.uv.At(vertex.uv);
    for (int corner = start + 2; corner < int(batch.vertices.size()); ++corner) {
        batch.indices.push_back(start);
        batch.indices.push_back(corner - 1);
        batch.indices.push_back(corner);
    }
}

bool DrawList::MayLoad(std::size_t pixels, std::uint8_t opacity) {
    if (opacity <= faint && pixelsLoaded > 0 && pixelsLoaded + pixels > faintPixelsPerFrame) return false;
    pixelsLoaded += pixels;
    return true;
}

DrawList::Cells DrawList::CellsUnder(const Rect& bounds) const {
    const auto cellAt = [&](Vec2 pixel) {
        return glm::clamp(glm::ivec2(pixel * cellsPerPixel), {0, 0}, {columns - 1, rows - 1});
    };
    const glm::ivec2 first = cellAt(bounds.min), last = cellAt(bounds.max);
    constexpr auto all = ~std::uint64_t{0};
    return {first.y, last.y, (all << first.x) & (all >> (columns - 1 - last.x))};
}

// A polygon may join any batch that is drawn no earlier than everything it overlaps. That is what lets a screen of
// buttons, each with its own label, take two calls rather than two for each.
std::size_t DrawList::BatchFor(const Texture* texture, const Cells& cells) {
    std::size_t earliest = batchCount;
    for (std::size_t index = batchCount; index-- > 0;) {
        if (batches[index].texture == texture) earliest = index;
        std::uint64_t taken = 0;
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) taken |= footprints[index][row];
        if (taken & cells.columnBits) break;
    }
    if (earliest < batchCount) return earliest;

    if (batchCount == batches.size()) {
        batches.emplace_back();
        footprints.emplace_back();
    }
    Batch& batch = batches[batchCount];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    footprints[batchCount].fill(0);
    return batchCount++;
}

}  // namespace engine
