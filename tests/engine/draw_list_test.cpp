#include "engine/draw/draw_list.hpp"

#include <gtest/gtest.h>

#include "engine/draw/texture.hpp"

namespace engine {
namespace {

/// A picture that a renderer would have to load when it is first located.
struct Picture : Texture {
    explicit Picture(std::size_t pixels) : pixels(pixels) {}
    Place Locate() const override {
        isLoaded = true;
        return {this};
    }
    std::size_t PixelsToLoad() const override { return isLoaded ? 0 : pixels; }

    std::size_t pixels;
    mutable bool isLoaded = false;
};

/// Draws each picture once, at that opacity, and answers with how many were drawn.
std::size_t DrawFrame(std::span<Picture> pictures, std::uint8_t opacity) {
    DrawList list;
    list.Reset({100, 100});
    const Rect area{Vec2(0), Vec2(10)};
    for (Picture& picture : pictures) {
        std::vector<Vertex> quad;
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            quad.push_back({area.At(corner), {255, 255, 255, opacity}, corner});
        list.Add(&picture, quad, area);
    }
    std::size_t drawn = 0;
    for (const DrawList::Batch& batch : list.Batches()) drawn += batch.vertices.size() / 4;
    return drawn;
}

// The first picture that a frame loads is never put off, however large.
TEST(DrawList, LetsFaintPicturesTakeTurnsToLoadAndShowsTheOthersAtOnce) {
    struct {
        std::size_t pixels;
        std::uint8_t opacity;
        std::vector<std::size_t> drawnInEachFrame;
    } cases[] = {
        {300'000, 30, {1, 2, 3, 4}}, {200'000, 127, {2, 4}}, {10'000, 30, {4}},
        {300'000, 128, {4}},         {3'000'000, 255, {4}},
    };
    for (const auto& [pixels, opacity, drawnInEachFrame] : cases) {
        std::vector<Picture> pictures(4, Picture(pixels));
        std::vector<std::size_t> drawn;
        while (drawn.empty() || drawn.back() < pictures.size()) drawn.push_back(DrawFrame(pictures, opacity));
        EXPECT_EQ(drawn, drawnInEachFrame) << pixels << " pixels at " << int(opacity);
    }
}

}  // namespace
}  // namespace engine
