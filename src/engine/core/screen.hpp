#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// The window and the canvas on it. The canvas is 1920 x 1080, and wider or taller where the window's shape asks.
class Screen {
public:
    static constexpr float designWidth = 1920, designHeight = 1080;

    static glm::ivec2 PixelSize();
    static float PixelsPerUnit();
    /// The whole canvas, in world space.
    static Rect Area();
    /// The part of the canvas that no notch or system bar covers.
    static Rect SafeArea();
    static void SetUnsafePixels(Edges edges);

    /// Window pixels count from the top left.
    static Matrix WorldToPixels();
    static Vec2 ToPixels(Vec2 worldPoint) { return WorldToPixels() * worldPoint; }
    static Vec2 ToWorld(Vec2 pixel) { return WorldToPixels().Inverse() * pixel; }

private:
    friend class Application;
    glm::ivec2 pixelSize{1920, 1080};
    Edges unsafePixels;
};

}  // namespace engine
