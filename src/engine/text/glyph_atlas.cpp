#include "engine/text/glyph_atlas.hpp"

#include "engine/core/screen.hpp"

namespace engine {
namespace {

constexpr int firstPageSide = 1024;
constexpr float smallestRaster = 8, largestRaster = 256, rasterStepsPerOctave = 5;
/// Clear pixels around each glyph, so that filtering fades its edge and takes nothing from its neighbours.
constexpr int border = 1;

int LargestPageSide() {
    return Screen::PixelsPerUnit() > 1.4f ? 4096 : 2048;
}

}  // namespace

int GlyphAtlas::RasterSize(float pixelsPerEm) {
    const float octaves = std::log2(std::clamp(pixelsPerEm, smallestRaster, largestRaster));
    return RoundToInt(std::exp2(std::ceil(octaves * rasterStepsPerOctave) / rasterStepsPerOctave));
}

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key, Fonts& fonts) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const float pixelsPerEm = float(key.pixelsPerEm), outline = float(key.outlineQuarterPixels) / 4;
    const Glyph glyph = Add(fonts.Rasterize(key.typeface, key.index, pixelsPerEm, outline), pixelsPerEm);
    glyphs.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap, float pixelsPerEm) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * border;
    if (bitmap.coverage.empty() || size.x > firstPageSide || size.y > firstPageSide) return {};

    if (page && cursor.x + size.x > page->width) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!page || cursor.y + size.y > page->height) TurnPage();

    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row = &page->pixels[4 * std::size_t((cursor.y + border + y) * page->width + cursor.x + border)];
        for (int x = 0; x < bitmap.width; ++x) row[4 * x + 3] = bitmap.coverage[y * bitmap.width + x];
    }
    ++page->revision;
    page->changedRows.push_back({cursor.y, cursor.y + size.y});

    const Vec2 bottomLeft(bitmap.left - border, bitmap.top - bitmap.height - border);
    const float side = float(page->width);
    const Glyph glyph{page.get(),
                      {bottomLeft / pixelsPerEm, (bottomLeft + Vec2(size)) / pixelsPerEm},
                      {Vec2(cursor.x, cursor.y + size.y) / side, Vec2(cursor.x + size.x, cursor.y) / side}};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return glyph;
}

void GlyphAtlas::TurnPage() {
    const int side = page ? std::min(page->width * 2, LargestPageSide()) : firstPageSide;
    std::swap(page, previousPage);
    if (!page) page = std::make_unique<Texture>();
    page->width = page->height = side;
    // White throughout, so that a vertex colour tints it and no dark fringe is filtered in.
    std::vector<std::uint8_t> clearRow(4 * std::size_t(side), 255);
    for (std::size_t alpha = 3; alpha < clearRow.size(); alpha += 4) clearRow[alpha] = 0;
    page->pixels.clear();
    page->pixels.reserve(clearRow.size() * side);
    for (int y = 0; y < side; ++y) page->pixels.insert(page->pixels.end(), clearRow.begin(), clearRow.end());
    ++page->revision;
    page->changedRows.clear();

    glyphs.clear();
    cursor = {0, 0};
    shelfHeight = 0;
    ++generation;
}

}  // namespace engine
