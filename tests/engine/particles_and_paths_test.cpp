/*
 * Plays particle systems and counts the quads they draw, then measures points, distances and
 * directions along curved paths. The particle tests advance time and compare the count with the
 * number of particles that should still be alive. The path tests ask a loaded path directly, and
 * the last one draws a ribbon along it.
 */
#include <numbers>

#include "engine/animation/curved_path.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/draw/draw_list.hpp"
#include "support/game_test.hpp"

using namespace engine;

namespace {

using Particles = SceneTest;
using Paths = SceneTest;

// Draws into a list of its own at each call, with four vertices to a quad.
std::size_t QuadsDrawn() {
    DrawList list;
    Application::Current().Draw(list);
    std::size_t corners = 0;
    for (const auto& batch : list.Batches()) corners += batch.vertices.size();
    return corners / 4;
}

TEST_F(Particles, AStreamDiesOutAfterStopAndVanishesOnClear) {
    LoadScene("- {name: Steam, ParticleSystem: {sprites: ui/sparkle, rate: 10, life: 1, speed: 10, fadeOut: 0}}");
    auto& steam = Named<ParticleSystem>("Steam");
    game.Wait(3.05f);
    // Ten a second, each living for one second, keep ten alive. The extra 0.05 stays clear of the
    // moment when one replaces another.
    EXPECT_EQ(QuadsDrawn(), 10u);
    steam.Play();
    EXPECT_EQ(QuadsDrawn(), 10u) << "a flowing stream does not start over";

    steam.Stop();
    game.Wait(0.5f);
    // Half a lifetime after the last birth, half of them are left.
    EXPECT_EQ(QuadsDrawn(), 5u);
    steam.Clear();
    EXPECT_EQ(QuadsDrawn(), 0u);
    EXPECT_FALSE(steam.IsPlaying());
}

TEST_F(Particles, AFreshBurstSurvivesClearAndDeactivatesAfterItsChildren) {
    LoadScene(R"(
- name: Splash
  active: false
  ParticleSystem: {sprites: ui/sparkle, burst: 6, life: 0.5, whenDone: deactivate}
  children: [{name: Mist, ParticleSystem: {sprites: ui/sparkle, burst: 2, life: 1}}]
)");
    for (int use = 0; use < 2; ++use) {
        Named("Splash").SetActive(true);
        // Clearing straight after activation must not lose the burst of 6 + 2.
        Named<ParticleSystem>("Splash").Clear();
        game.Wait(0.2f);
        EXPECT_EQ(QuadsDrawn(), 8u);
        game.Wait(0.5f);
        EXPECT_EQ(QuadsDrawn(), 2u);
        game.Wait(0.5f);
        // Splash's own particles end at 0.5 seconds, but it waits for Mist's, which last for 1.
        EXPECT_FALSE(Named("Splash").IsActiveSelf());
    }
}

TEST_F(Paths, AnswerInWorldSpaceAndHoldOrWrapAtTheEnds) {
    LoadScene("- {name: Belt, at: [0, 50], CurvedPath: {points: [[0, 0], [100, 0], [100, 0], [400, 0]]}}");
    const auto& belt = Named<CurvedPath>("Belt");
    EXPECT_EQ(belt.Length(), 400);
    // Time is a share of the length, so the doubled point does not shift the middle.
    EXPECT_EQ(belt.PointAtTime(0.5f), Vec2(200, 50));
    EXPECT_EQ(belt.PointAtDistance(450), belt.PointAtTime(1));
    EXPECT_EQ(belt.PointAtDistance(-10), Vec2(0, 50));
    EXPECT_EQ(belt.PointAtDistance(450, CurvedPath::End::wrap), Vec2(50, 50));
    EXPECT_NEAR(belt.ClosestDistance({250, 900}), 250, 0.01);
    EXPECT_EQ(belt.ClosestTime({900, 0}), 1);
}

TEST_F(Paths, RoundTheirCorners) {
    LoadScene("- {name: Ring, CurvedPath: {closed: true, points: [[200, 0], [0, 200], [-200, 0], [0, -200]]}}");
    const auto& ring = Named<CurvedPath>("Ring");
    EXPECT_NEAR(ring.Length(), 400 * std::numbers::pi, 50);
    // Starts past zero because on a closed path the start and the end are the same point, which
    // has two distances.
    for (float distance = 5; distance < ring.Length(); distance += 37) {
        const Vec2 point = ring.PointAtDistance(distance);
        EXPECT_NEAR(glm::length(point), 200, 10);
        EXPECT_NEAR(ring.ClosestDistance(point), distance, 0.1);
        // The vector (-y, x) is the counterclockwise tangent of a circle around the origin.
        EXPECT_GT(glm::dot(ring.DirectionAtDistance(distance), glm::normalize(Vec2(-point.y, point.x))), 0.99f);
    }
}

TEST_F(Paths, ARibbonDrawsOnlyTheTilesNearTheScreen) {
    LoadScene("- {name: Road, CurvedPath: {points: [[-7500, 0], [7500, 0]]}, Ribbon: {sprite: ui/glow, width: 100}}");
    // The window shows 1920 of the road's 15,000 units, 19.2 tiles of 100, plus those cut at its
    // edges.
    EXPECT_THAT(QuadsDrawn(), testing::AllOf(testing::Ge(20u), testing::Le(22u)));
}

}  // namespace
