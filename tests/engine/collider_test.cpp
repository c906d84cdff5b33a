/*
 * Flies a small round trigger past a wall and a ball and checks which ones it reports. FlyTo sets
 * the new place and runs one step, which sweeps the whole way from the old place; the contacts it
 * returns are cleared from the log for the next flight.
 */
#include "engine/physics/collider.hpp"

#include "support/game_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ContactLog : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override {
        met.push_back(other.Owner().Name());
        if (isSpentByOne) Owner().SetActive(false);
    }
    std::vector<std::string> met;
    bool isSpentByOne = false;
};

const Registration<ContactLog> registration;

class Colliders : public SceneTest {
protected:
    Colliders() {
        LoadScene(R"(
- {name: Far, at: [600, 0], Body: {}, Collider: {size: [10, 100], layer: walls}}
- {name: Near, at: [300, 0], scale: 2, Collider: {radius: 10}}
- {name: Shot, Collider: {radius: 5, trigger: true}, ContactLog: {}}
)");
    }

    std::vector<std::string> FlyTo(Vec2 place) {
        Named("Shot").SetPosition(place);
        game.Step();
        return std::exchange(Named<ContactLog>("Shot").met, {});
    }
};

TEST_F(Colliders, ATriggerMeetsEverythingOnItsWayOnceAndInOrder) {
    EXPECT_THAT(FlyTo({5000, 0}), ElementsAre("Near", "Far"));
    EXPECT_THAT(FlyTo({600, 0}), ElementsAre("Far"));
    EXPECT_THAT(FlyTo({600, 20}), IsEmpty());
    EXPECT_THAT(FlyTo({400, 26}), IsEmpty());
    // Near's radius of 10 is doubled by its scale, so contact needs the centres within 20 + 5, and
    // 26 is just outside.
    EXPECT_THAT(FlyTo({0, 26}), IsEmpty()) << "a near miss";

    Named("Far").SetPosition({-600, 0});
    // Shot stays put here, and the wall passes over it.
    EXPECT_THAT(FlyTo({0, 26}), ElementsAre("Far")) << "what runs through it counts too";
}

TEST_F(Colliders, SpentReusedAndUnsimulatedThingsTouchNothing) {
    Named<ContactLog>("Shot").isSpentByOne = true;
    // Turned off by Near, so the sweep ends before it reports Far.
    EXPECT_THAT(FlyTo({5000, 0}), ElementsAre("Near"));
    Named("Shot").SetActive(true);
    EXPECT_THAT(FlyTo({400, 0}), IsEmpty()) << "its way back from the pool is not swept";
    Named<Body>("Far").SetSimulated(false);
    EXPECT_THAT(FlyTo({5000, 0}), IsEmpty());
}

TEST_F(Colliders, AnswerPointAndOverlapQueries) {
    EXPECT_TRUE(Named<Collider>("Near").Contains({319, 0}));
    // 16 across and 16 up is about 22.6 from the centre, outside the radius of 20 though inside
    // its box.
    EXPECT_FALSE(Named<Collider>("Near").Contains({316, 16}));
    const std::string walls[] = {"walls"};
    // The wall's near face is at 595, 15 away.
    EXPECT_TRUE(Collider::AnyOverlaps({580, 0}, 16, walls));
    EXPECT_FALSE(Collider::AnyOverlaps({580, 0}, 14, walls));
    EXPECT_FALSE(Collider::AnyOverlaps({300, 0}, 50, walls));
}

}  // namespace
