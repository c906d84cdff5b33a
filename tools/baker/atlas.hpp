#pragma once

#include "sheet.hpp"

namespace baker {

/// Writes a sheet's pages as `0.qoi`, `1.qoi` and so on, and an index of these lines:
///
///     page FILE WIDTH HEIGHT
///     sprite NAME PAGE  X Y WIDTH HEIGHT  BOX_X BOX_Y BOX_WIDTH BOX_HEIGHT  LEFT TOP RIGHT BOTTOM
///
/// A sprite has its pixels on the page, its box about the pivot, and its slices; the last two are in canvas units.
/// In all of them y points down.
void BakeAtlas(const Sheet& sheet, const fs::path& folder);

}  // namespace baker
