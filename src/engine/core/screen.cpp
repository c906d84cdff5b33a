/*
 * Fits the design canvas to the window with one uniform scale, from which the canvas area, the
 * safe area and the pixel conversion all follow.
 */
#include "engine/core/screen.hpp"

#include "engine/core/slot.hpp"

namespace engine {

glm::ivec2 Screen::PixelSize() {
    return Slot<Screen>().pixelSize;
}

float Screen::PixelsPerUnit() {
    const Vec2 pixels = PixelSize();
    // The smaller ratio lets the whole design area fit: 1280 x 960 gives min(0.667, 0.889), so
    // Area() is 1920 x 1440.
    return std::min(pixels.x / designWidth, pixels.y / designHeight);
}

Rect Screen::Area() {
    const Vec2 half = Vec2(PixelSize()) / PixelsPerUnit() / 2.0f;
    return {-half, half};
}

Rect Screen::SafeArea() {
    const Edges pixels = Slot<Screen>().unsafePixels;
    const float unit = PixelsPerUnit();
    return Edges{pixels.left / unit, pixels.top / unit, pixels.right / unit, pixels.bottom / unit}.Inside(Area());
}

void Screen::SetUnsafePixels(Edges edges) {
    Slot<Screen>().unsafePixels = edges;
}

Matrix Screen::WorldToPixels() {
    // World zero is the window's centre and world y points up, hence the -1.
    return Matrix::Placement(Vec2(PixelSize()) / 2.0f, 0, Vec2(1, -1) * PixelsPerUnit());
}

}  // namespace engine
