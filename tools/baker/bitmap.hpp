#pragma once

#include <cstdint>
#include <vector>

namespace baker {

/// With straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle about all that is visible; empty if nothing is.
    PixelRect Ink() const;
    Bitmap Cropped(const PixelRect& area) const;

    /// Gives the clear pixels beside visible ones their colour, so that filtering leaves no dark fringe.
    void BleedColour();

    /// An area that reaches beyond this bitmap, whose edge is repeated out there, so that filtering at that edge takes
    /// in neither a neighbour nor emptiness.
    Bitmap Extruded(const PixelRect& area) const;

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace baker
