/*
 * Drives a customer's animator through three visits and checks which animation plays at each
 * stage. The mood and the triggers go into the animator, but the result is read from the look
 * fetched for that visit, so a controller still moving an earlier look would fail.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_graphic.hpp"
#include "foundation/pool/pooled_component.hpp"
#include "support/game_test.hpp"

namespace {

using CustomerRig = SceneTest;

TEST_F(CustomerRig, ActsOutEachVisitWithTheLookOfThatVisit) {
    LoadScene("- {name: Customer, active: false, Animator: {}, children: [{name: Effects}, {name: Person}]}");
    auto& animator = Named<engine::Animator>("Customer");
    // "mina" comes back after another look has been in use, and this time leaves in the other
    // mood.
    struct {
        std::string look;
        int moodOnLeaving;
        std::string_view exit;
    } visits[] = {{"mina", 1, "skip"}, {"sultan", -1, "stomp"}, {"mina", -1, "stomp"}};

    for (const auto& [look, moodOnLeaving, exit] : visits) {
        animator.Owner().SetActive(true);
        auto& original = engine::Assets::LoadTemplate("customer_looks/" + look).Require<PooledComponent>();
        engine::Object& parts = original.Get<PooledComponent>(&Named("Person"), true).Owner();
        animator.SetController(engine::Assets::Load<engine::AnimatorController>("customer_rig/controller"));
        const auto after = [&](int mood, float seconds) {
            animator.SetInteger("Mood", mood);
            game.Wait(seconds);
            return parts.GetInChildren<engine::SkeletonGraphic>()->CurrentAnimation(0);
        };

        EXPECT_EQ(after(1, 2), "walk");
        animator.SetTrigger("Idle");
        // Greeting and cheering play once: half a second in they show, and 2 seconds later "idle"
        // has taken over.
        EXPECT_EQ(after(1, 0.5f), "greet");
        EXPECT_EQ(after(1, 2), "idle");
        EXPECT_EQ(after(0, 1), "fidget");
        EXPECT_EQ(after(-1, 1), "fume");
        EXPECT_EQ(after(1, 0.5f), "cheer");
        EXPECT_EQ(after(1, 2), "idle");
        animator.SetTrigger("Leave");
        EXPECT_EQ(after(moodOnLeaving, 2), exit);

        // Both are switched off, so the next visit starts from an inactive customer.
        animator.Owner().SetActive(false);
        parts.SetActive(false);
    }
}

}  // namespace
