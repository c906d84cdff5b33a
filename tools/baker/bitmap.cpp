#include "bitmap.hpp"

#include <algorithm>

namespace baker {

PixelRect Bitmap::Ink() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &cropped.At(0, y));
    return cropped;
}

void Bitmap::BleedColour() {
    constexpr int reach = 3;  // pixels: enough for a sprite that is drawn at a quarter of its size
    std::vector<std::uint8_t> hasColour(pixels.size());
    std::ranges::transform(pixels, hasColour.begin(), [](Pixel pixel) { return pixel.a != 0; });

    for (int ring = 0; ring < reach; ++ring) {
        const std::vector<std::uint8_t> hadColour = hasColour;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (hadColour[y * width + x]) continue;
                int r = 0, g = 0, b = 0, count = 0;
                for (int v = std::max(y - 1, 0); v <= std::min(y + 1, height - 1); ++v) {
                    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, width - 1); ++u) {
                        if (!hadColour[v * width + u]) continue;
                        r += At(u, v).r;
                        g += At(u, v).g;
                        b += At(u, v).b;
                        ++count;
                    }
                }
                if (count == 0) continue;
                At(x, y) = {std::uint8_t(r / count), std::uint8_t(g / count), std::uint8_t(b / count), 0};
                hasColour[y * width + x] = true;
            }
        }
    }
}

Bitmap Bitmap::Extruded(const PixelRect& area) const {
    Bitmap extruded(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            extruded.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
    return extruded;
}

}  // namespace baker
