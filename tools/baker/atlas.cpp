#include "atlas.hpp"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#define QOI_IMPLEMENTATION
#include <qoi.h>

#include <algorithm>
#include <cmath>

#include "rasterizer.hpp"

namespace baker {
namespace {

constexpr int margin = 4;  // extruded pixels round each sprite
constexpr int pageSide = 2048;

using Page = std::vector<stbrp_rect>;  // places with their margins; each id is the index of a sprite

/// Pages are loaded when first drawn, so a backdrop that has one to itself costs nothing until it is shown.
bool NeedsOwnPage(const stbrp_rect& place) {
    return std::max(place.w, place.h) > pageSide || place.w * place.h > pageSide * pageSide / 3;
}

/// As wide as a square of this area, so that a small sheet makes a small page.
int PageWidthFor(const Page& places) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& place : places) {
        area += place.w * place.h;
        widest = std::max(widest, place.w);
    }
    return std::clamp(static_cast<int>(std::sqrt(area * 1.1)), widest, pageSide);
}

std::vector<Page> Pack(const std::vector<Picture>& pictures) {
    std::vector<Page> pages;
    Page waiting;
    for (int id = 0; const Picture& picture : pictures) {
        stbrp_rect place{};
        place.id = id++;
        place.w = picture.bitmap.Width() + 2 * margin;
        place.h = picture.bitmap.Height() + 2 * margin;
        (NeedsOwnPage(place) ? pages.emplace_back() : waiting).push_back(place);
    }

    std::vector<stbrp_node> nodes(pageSide);
    while (!waiting.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, PageWidthFor(waiting), pageSide, nodes.data(), pageSide);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        const auto packed = std::ranges::partition(waiting, [](auto& place) { return !place.was_packed; });
        pages.emplace_back(packed.begin(), packed.end());
        waiting.erase(packed.begin(), packed.end());
    }
    return pages;
}

Bitmap Paint(const Page& page, const std::vector<Picture>& pictures) {
    int width = 0, height = 0;
    for (const stbrp_rect& place : page) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Bitmap bitmap(width, height);
    for (const stbrp_rect& place : page)
        bitmap.PasteExtruded(pictures[place.id].bitmap, place.x + margin, place.y + margin, margin);
    return bitmap;
}

void WriteQoi(const fs::path& file, const Bitmap& bitmap) {
    const qoi_desc format{unsigned(bitmap.Width()), unsigned(bitmap.Height()), 4, QOI_SRGB};
    if (!qoi_write(file.c_str(), &bitmap.At(0, 0), &format)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void BakeAtlas(const Sheet& sheet, const fs::path& folder) {
    std::vector<Picture> pictures = Rasterize(sheet);
    for (Picture& picture : pictures) picture.bitmap.BleedColour();

    std::string index;
    for (int number = 0; const Page& page : Pack(pictures)) {
        const Bitmap pixels = Paint(page, pictures);
        const std::string file = fmt::format("{}.qoi", number);
        WriteQoi(folder / file, pixels);
        index += fmt::format("page {} {} {}\n", file, pixels.Width(), pixels.Height());
        for (const stbrp_rect& place : page) {
            const SheetSprite& sprite = sheet.sprites[place.id];
            const auto& [bitmap, box] = pictures[place.id];
            index += fmt::format("sprite {} {}  {} {} {} {}  {:g} {:g} {:g} {:g}  {:g}\n", sprite.name, number,
                                 place.x + margin, place.y + margin, bitmap.Width(), bitmap.Height(), box.x, box.y,
                                 box.width, box.height, fmt::join(sprite.slices, " "));
        }
        ++number;
    }
    WriteFile(folder / indexFile, index);
}

}  // namespace baker
