/*
 * Packs glyphs onto a page in shelves, from left to right and then downwards. Find answers from
 * its map, or has the fonts rasterize the glyph and Add place it. A full page makes TurnPage swap
 * in the other texture and forget all glyphs, so a Glyph kept by a caller has to be looked up
 * again once Generation changes.
 */
#include "engine/text/glyph_atlas.hpp"

#include "engine/core/cost.hpp"
#include "engine/core/screen.hpp"

namespace engine {
namespace {

constexpr int largestGlyph = 1024;
constexpr float smallestRaster = 8, largestRaster = 256, rasterStepsPerOctave = 5;
/// Clear pixels around each glyph, so that filtering fades its edge and takes nothing from its neighbours.
constexpr int border = 1;

glm::ivec2 PageSize() {
    return Screen::PixelsPerUnit() > 1.4f ? glm::ivec2(4096, 2048) : glm::ivec2(2048, 1024);
}

}  // namespace

int GlyphAtlas::RasterSize(float pixelsPerEm) {
    const float octaves = std::log2(std::clamp(pixelsPerEm, smallestRaster, largestRaster));
    // Rounds up to the next fifth of an octave: 30 pixels give 32, and 33 give 37.
    return RoundToInt(std::exp2(std::ceil(octaves * rasterStepsPerOctave) / rasterStepsPerOctave));
}

GlyphAtlas::Glyph GlyphAtlas::Find(const Key& key, Fonts& fonts) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const Cost cost("rasterizing glyphs");
    const float pixelsPerEm = float(key.pixelsPerEm), outline = float(key.outlineQuarterPixels) / 4;
    const Glyph glyph = Add(fonts.Rasterize(key.typeface, key.index, pixelsPerEm, outline), pixelsPerEm);
    // Stored after Add, which may turn the page and clear the map. Glyphs without ink are stored
    // too, and so are not rasterized again.
    glyphs.emplace(key, glyph);
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap, float pixelsPerEm) {
    const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.height) + 2 * border;
    // What passes fits on an empty page, whose height is at least 1024, so one turn is enough.
    if (bitmap.coverage.empty() || size.x > largestGlyph || size.y > largestGlyph) return {};

    // The shelf has to change before the height is checked, since that moves the cursor down.
    if (page && cursor.x + size.x > page->width) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!page || cursor.y + size.y > page->height) TurnPage();

    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.coverage[std::size_t(y) * bitmap.width], bitmap.width,
                    &page->coverage[std::size_t(cursor.y + border + y) * page->width + cursor.x + border]);
    ++page->revision;
    page->changedRows.push_back({cursor.y, cursor.y + size.y});

    const Vec2 bottomLeft(bitmap.left - border, bitmap.top - bitmap.height - border);
    const Vec2 pageSize(page->width, page->height);
    // Rows run downwards but the box runs upwards, so its bottom left takes the lower edge in the
    // texture.
    const Glyph glyph{page.get(),
                      {bottomLeft / pixelsPerEm, (bottomLeft + Vec2(size)) / pixelsPerEm},
                      {Vec2(cursor.x, cursor.y + size.y) / pageSize, Vec2(cursor.x + size.x, cursor.y) / pageSize}};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return glyph;
}

void GlyphAtlas::TurnPage() {
    // The page just filled becomes the previous one, untouched; the one from before it is wiped
    // and used again.
    std::swap(page, previousPage);
    if (!page) page = std::make_unique<Texture>();
    page->width = PageSize().x;
    page->height = PageSize().y;
    page->coverage.assign(std::size_t(page->width) * page->height, 0);
    ++page->revision;
    page->changedRows.clear();

    glyphs.clear();
    cursor = {0, 0};
    shelfHeight = 0;
    ++generation;
}

}  // namespace engine
