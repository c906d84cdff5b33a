/*
 * Plays animations on a small two-bone figure and checks where its hand ends up and how wide its
 * picture is. The fixture loads the figure from a scene, and the tests drive its tracks, queue and
 * skins while the game's clock moves on. Expected positions follow from the offsets, rotation and
 * lengths written in that scene.
 */
#include "engine/animation/skeleton_graphic.hpp"
#include "support/game_test.hpp"

using namespace engine;

namespace {

class Skeletons : public SceneTest {
protected:
    Skeletons() {
        // The hand rests 100 to the right of the body, and animated offsets add to that: reach
        // takes it to 160. A change of animation within a track blends over one second.
        LoadScene(R"(
- name: Figure
  SkeletonGraphic:
    mix: 1
    skeleton:
      bones: [[body], [hand, body, [100, 0]]]
      slots: [[hand, hand, small]]
      skins: {default: {small: ui/confetti, big: ui/disc}, giant: {small: ui/glow}}
      animations:
        turn: {body.rotation: 90}
        reach: {length: 2, hand.offset: [60, 0], hand.show: big}
        lift: {length: 2, hand.offset: [0, 40]}
)");
        figure = Named<SkeletonGraphic>("Figure");
    }

    void ExpectHandAt(Vec2 expected) const {
        // The distance is allowed a tenth of a unit, because blended and rotated positions are
        // rounded.
        const Vec2 hand = figure->BonePlacement("hand").origin;
        EXPECT_LT(glm::distance(hand, expected), 0.1f) << hand.x << ", " << hand.y;
    }
    float Width() const { return figure->Bounds().Size().x; }

    Ref<SkeletonGraphic> figure;
};

TEST_F(Skeletons, LayTracksOverEachOtherAndMixWithinATrack) {
    figure->SetAnimation(0, "reach", true);
    ExpectHandAt({160, 0});
    figure->SetAnimation(0, "lift", true);
    game.Step(30);
    // Halfway through the blend, half of reach is left and half of lift has come in: 100 + 60 / 2
    // = 130 and 40 / 2 = 20.
    ExpectHandAt({130, 20});
    game.Step(40);
    figure->SetAnimation(1, "turn", true);
    // The blend is over, so lift alone has the hand at (100, 40), and the quarter turn on the
    // upper track takes that to (-40, 100).
    ExpectHandAt({-40, 100});

    figure->ClearTracks();
    game.Wait(1);
    // Clearing the tracks leaves the last pose standing until the setup pose is asked for.
    ExpectHandAt({-40, 100});
    figure->SetToSetupPose();
    ExpectHandAt({100, 0});
    EXPECT_THROW(figure->SetAnimation(0, "dance", true), std::invalid_argument);
}

TEST_F(Skeletons, PlayTheQueueAfterTheLapOrTheDelay) {
    figure->SetAnimation(0, "reach", true);
    // The loop is now in its second lap, which ends at 4 s. Lift waits for that, and the empty
    // animation starts 3 s after lift, at 7 s.
    game.Wait(2.5f);
    figure->AddAnimation(0, "lift", false);
    figure->AddEmptyAnimation(0, 0.25f, 3);
    struct {
        float wait;
        std::string_view playing;
    } steps[] = {{1.4f, "reach"}, {0.2f, "lift"}, {2.8f, "lift"}, {0.5f, ""}};
    // The checks fall at 3.9, 4.1, 6.9 and 7.4 s, just before and after the changes at 4 and 7 s.
    for (auto [wait, playing] : steps) {
        game.Wait(wait);
        EXPECT_EQ(figure->CurrentAnimation(0), playing);
    }
    // At 7.4 s the quarter second of blending into the empty animation is over, so nothing of lift
    // is left.
    ExpectHandAt({100, 0});
}

TEST_F(Skeletons, ShowTheSkinsPictureOrElseTheDefaultOne) {
    EXPECT_NEAR(Width(), 28, 6);
    figure->SetSkin("giant");
    EXPECT_NEAR(Width(), 400, 6);
    figure->SetAnimation(0, "reach", false);
    // Reach shows the picture called big, which the giant skin lacks, so the default skin's disc
    // appears.
    EXPECT_NEAR(Width(), 200, 6);
}

}  // namespace
