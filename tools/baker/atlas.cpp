#include "atlas.hpp"

#include <fmt/format.h>

#define QOI_IMPLEMENTATION
#include <qoi.h>

#include "rasterizer.hpp"

namespace baker {
namespace {

constexpr int margin = 4;  // extruded pixels round each sprite

int EvenSideAround(int length) {
    return length + length % 2 + 2 * margin;
}

void WriteQoi(const fs::path& file, const Bitmap& bitmap) {
    const qoi_desc format{unsigned(bitmap.Width()), unsigned(bitmap.Height()), 4, QOI_SRGB};
    if (!qoi_write(file.c_str(), &bitmap.At(0, 0), &format)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void BakeAtlas(const Sheet& sheet, const fs::path& folder) {
    std::string index;
    for (auto sprite = sheet.sprites.begin(); auto& [bitmap, box] : Rasterize(sheet)) {
        bitmap.BleedColour();
        const Bitmap framed =
            bitmap.Extruded({-margin, -margin, EvenSideAround(bitmap.Width()), EvenSideAround(bitmap.Height())});
        WriteQoi(folder / (sprite->name + ".qoi"), framed);
        index += fmt::format("{} {} {}  {} {} {} {}  {:g} {:g} {:g} {:g}  {:g}\n", sprite->name, framed.Width(),
                             framed.Height(), margin, margin, bitmap.Width(), bitmap.Height(), box.x, box.y, box.width,
                             box.height, fmt::join(sprite->slices, " "));
        ++sprite;
    }
    WriteFile(folder / indexFile, index);
}

}  // namespace baker
