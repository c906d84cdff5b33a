#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Texture;

/// In window pixels, and laid out as SDL_Vertex is.
struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
};

/// One frame's triangles, in as few batches as their overlaps allow. Reuse it: it keeps its memory.
class DrawList {
public:
    struct Batch {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    DrawList();

    void Reset(glm::ivec2 pixelSize);
    /// Adds a convex polygon that lies within `bounds`, over whatever is already there. A faint one may be left out,
    /// for a frame or two, while its picture waits to be loaded.
    void Add(const Texture* texture, std::span<const Vertex> polygon, const Rect& bounds);
    /// Whether something that costs about as much to load as `pixels` do may be drawn now at this opacity. A faint
    /// one waits for a later frame once this one has loaded its share; whatever is loaded counts towards that share.
    bool MayLoad(std::size_t pixels, std::uint8_t opacity);
    /// One draw call each, in order.
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// Asks the renderer to have a texture ready that nothing is drawn with yet.
    void Prepare(const Texture& texture) { prepared.push_back(&texture); }
    std::span<const Texture* const> Prepared() const { return prepared; }

private:
    static constexpr int columns = 64, rows = 54;
    /// The cells of the screen that a batch draws in, a bit for each.
    using Footprint = std::array<std::uint64_t, rows>;
    struct Cells {
        int firstRow, lastRow;
        std::uint64_t columnBits;
    };

    Cells CellsUnder(const Rect& bounds) const;
    std::size_t BatchFor(const Texture* texture, const Cells& cells);

    std::vector<Batch> batches;
    std::vector<const Texture*> prepared;
    std::vector<Footprint> footprints;
    std::size_t batchCount = 0;
    Vec2 cellsPerPixel{0};
    std::size_t pixelsLoaded = 0;
};

}  // namespace engine
