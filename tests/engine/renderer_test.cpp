/*
 * Checks how the renderer keeps its own copies of textures in step with the engine's. Fill sets up
 * a texture of one pixel, DrawHalves renders it over a white background and reads two pixels back,
 * and the tests compare those after changing, destroying or releasing textures.
 */
#include "engine/draw/renderer.hpp"

#include <gtest/gtest.h>

#include "engine/draw/texture.hpp"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;
constexpr Pixel white{255, 255, 255, 255}, red{255, 0, 0, 255};
constexpr std::uint8_t solid = 255, clear = 0;

void Fill(Texture& texture, std::uint8_t coverage) {
    texture.width = texture.height = 1;
    texture.coverage = {coverage};
    // The new revision is what marks the content as changed: the first test refills a texture at
    // the same address and with the same size.
    ++texture.revision;
}

/// Draws a frame that is plain white, with `top` in red over its top half, and answers with its two corners.
std::pair<Pixel, Pixel> DrawHalves(Renderer& renderer, const Texture* top, glm::ivec2 size = {16, 16}) {
    DrawList list;
    list.Reset(size);
    // The cast gives both entries one type, without which the braced list would not compile. The
    // null texture goes first, so the red lies over the white.
    for (const Texture* texture : {static_cast<const Texture*>(nullptr), top}) {
        // At the default size the white covers 16 by 16 pixels and the red the upper 16 by 8.
        const Rect area{Vec2(0), Vec2(size.x, texture ? size.y / 2 : size.y)};
        std::vector<Vertex> quad;
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            quad.push_back({area.At(corner), texture ? red : white, corner});
        list.Add(texture, quad, area);
    }
    renderer.Draw(list, size);

    const std::vector<std::uint8_t> pixels = renderer.ReadPixels();
    std::pair<Pixel, Pixel> corners;
    // The buffer starts with the top left pixel and ends with the bottom right one, at four bytes
    // a pixel.
    std::copy_n(pixels.begin(), 4, corners.first.begin());
    std::copy_n(pixels.end() - 4, 4, corners.second.begin());
    return corners;
}

TEST(Renderer, FollowsATexturesRevisionAndTheFramesSize) {
    Renderer renderer;
    Texture texture;
    Fill(texture, solid);
    EXPECT_EQ(DrawHalves(renderer, &texture), std::pair(red, white));
    Fill(texture, clear);
    // With no coverage the red leaves the white as it was. The larger frame also makes the
    // renderer follow a new size.
    EXPECT_EQ(DrawHalves(renderer, &texture, {300, 200}), std::pair(white, white));
}

TEST(Renderer, LetsGoOfTexturesThatAreGoneAndMakesLostOnesAgain) {
    Renderer renderer;
    Texture lasting;
    Fill(lasting, solid);
    DrawHalves(renderer, &lasting);
    for (int round = 0; round < 5; ++round) {
        Texture passing;
        Fill(passing, clear);
        EXPECT_EQ(DrawHalves(renderer, &passing).first, white);
    }
    // Were none let go, the lasting texture and the five passing ones would make at least six.
    EXPECT_EQ(renderer.Textures().Count(), 2u);
    renderer.ReleaseAll();
    // The texture's revision has not moved since it was first drawn, so the renderer must notice
    // by itself that its copy is gone.
    EXPECT_EQ(DrawHalves(renderer, &lasting).first, red);
}

}  // namespace
}  // namespace engine
