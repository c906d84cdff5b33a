#pragma once

#include <array>
#include <optional>
#include <vector>

#include "files.hpp"

namespace baker {

/// In canvas units about a sprite's pivot; y points down, as in SVG.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A top-level `<g id>` of a sheet.
struct SheetSprite {
    std::string name;
    long line = 0;
    std::optional<Box> box;          // data-box; without one, the box is the ink
    std::array<double, 4> slices{};  // data-slice: left, top, right, bottom
    double scale = 1;                // data-scale: pixels to a canvas unit
};

/// An SVG sheet whose ids, references and sprite attributes have been checked.
struct Sheet {
    fs::path file;
    std::vector<fs::path> inputs;  // the shared file, the sheets named by the root's data-uses, and this one
    std::string definitions;       // markup that defines all of the inputs, and draws nothing
    std::vector<SheetSprite> sprites;
};

Sheet ReadSheet(const fs::path& file, const fs::path& sharedFile);

}  // namespace baker
