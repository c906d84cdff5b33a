#pragma once

#include "sheet.hpp"

namespace baker {

/// Writes each sprite of a sheet as `NAME.qoi`, ready for the game to put on a page with whatever else it draws, and an
/// index with a line for each:
///
///     NAME FILE_WIDTH FILE_HEIGHT  X Y WIDTH HEIGHT  BOX_X BOX_Y BOX_WIDTH BOX_HEIGHT  LEFT TOP RIGHT BOTTOM
///
/// A sprite has its pixels within the file's margins, its box about the pivot, and its slices; the last two are in
/// canvas units. In all of them y points down. A file's sides are even, so that it can be halved.
void BakeAtlas(const Sheet& sheet, const fs::path& folder);

}  // namespace baker
