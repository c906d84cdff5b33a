#pragma once

#include "bitmap.hpp"
#include "sheet.hpp"

namespace baker {

/// A sprite in pixels, and the box that they cover.
struct Picture {
    Bitmap bitmap;
    Box box;
};

/// One picture for each sprite of the sheet, in its order.
std::vector<Picture> Rasterize(const Sheet& sheet);

}  // namespace baker
