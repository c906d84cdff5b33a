/*
 * Drives a skeleton's animation tracks, either from the states of an animator or by hand. The
 * controller looks a state up in its map and turns each step of the routine into one call on the
 * skeleton, which sets or queues an animation or a fade to nothing. Deactivation resets the
 * skeleton, so no track carries over to the next activation. The tester makes the same kinds of
 * call with values from its own fields.
 */
#include "foundation/widgets/skeleton_animation_controller.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton_graphic.hpp"

namespace {
const engine::Registration<SkeletonAnimationController, SkeletonAnimationTester> registration;
// In seconds. Used for steps without an animation, and for the fade queued after a routine whose
// last step does not loop.
constexpr float fadeOutTime = 0.25f;
}  // namespace

void SkeletonAnimationController::AnimationStep::Describe(engine::Schema& schema) {
    schema.Field("track", track);
    schema.Field("animation", animation);
    schema.Field("loop", loop);
    schema.Field("add", add);
    schema.Field("delay", delay);
}

void SkeletonAnimationController::StateToAnimation::Describe(engine::Schema& schema) {
    schema.Required("state", state);
    schema.Field("animationRoutine", animationRoutine);
}

void SkeletonAnimationController::Describe(engine::Schema& schema) {
    schema.Required("skeletonGraphic", skeletonGraphic);
    schema.Field("animationMap", animationMap);
    schema.Action("Reset", &SkeletonAnimationController::Reset);
}

// Suppose a routine sets "jump" on track 0 and then adds "land" to the same track, neither
// looping. Jump replaces what was playing, land waits behind it, and an empty animation queued
// last fades the track out. If land looped, no fade would be queued and it would go on playing.
void SkeletonAnimationController::PlayAnimationForState(int state) {
    // States arrive as hashes, so each candidate's name is hashed for the comparison. If a state
    // is listed twice, the first entry wins.
    const auto entry = std::ranges::find(animationMap, state,
                                         [](const auto& candidate) { return engine::Animator::Hash(candidate.state); });
    if (entry == animationMap.end() || entry->animationRoutine.empty()) return;
    for (const auto& step : entry->animationRoutine) Run(step);
    // Only the track of the last step gets this fade. Another track used by the routine needs a
    // step of its own to end it.
    if (const auto& last = entry->animationRoutine.back(); !last.loop)
        skeletonGraphic->AddEmptyAnimation(last.track, fadeOutTime);
}

void SkeletonAnimationController::Reset() {
    // Deactivation comes through here too, so a missing skeleton is tolerated.
    if (!skeletonGraphic) return;
    skeletonGraphic->ClearTracks();
    skeletonGraphic->SetToSetupPose();
}

// Two choices give four calls: queue or replace, and animation or fade to empty. The delay counts
// only for queued steps. Since a replacing step discards what its track holds, one placed after
// queued steps on the same track cancels them.
void SkeletonAnimationController::Run(const AnimationStep& step) {
    if (step.add && step.HasAnimation())
        skeletonGraphic->AddAnimation(step.track, step.animation, step.loop, step.delay);
    else if (step.add)
        skeletonGraphic->AddEmptyAnimation(step.track, fadeOutTime, step.delay);
    else if (step.HasAnimation())
        skeletonGraphic->SetAnimation(step.track, step.animation, step.loop);
    else
        skeletonGraphic->SetEmptyAnimation(step.track, fadeOutTime);
}

void SkeletonAnimationTester::Describe(engine::Schema& schema) {
    schema.Required("skeletonGraphic", skeletonGraphic);
    schema.Field("track", track);
    schema.Field("animationName", animationName);
    schema.Field("loop", loop);
    schema.Field("mixDuration", mixDuration);
    schema.Field("delay", delay);
    schema.Action("SetAnimation", &SkeletonAnimationTester::SetAnimation);
    schema.Action("AddAnimation", &SkeletonAnimationTester::AddAnimation);
    schema.Action("SetEmptyAnimation", &SkeletonAnimationTester::SetEmptyAnimation);
    schema.Action("ClearTracks", &SkeletonAnimationTester::ClearTracks);
    schema.Action("SetBonesToSetupPose", &SkeletonAnimationTester::SetBonesToSetupPose);
    schema.Action("SetToSetupPose", &SkeletonAnimationTester::SetToSetupPose);
}

// A looping animation gets no fade behind it, because it is meant to hold the track until another
// call changes it.
void SkeletonAnimationTester::SetAnimation() {
    skeletonGraphic->SetAnimation(track, animationName, loop);
    if (!loop) skeletonGraphic->AddEmptyAnimation(track, mixDuration);
}

// The delay applies to the animation itself; the fade queued behind a single play takes none.
void SkeletonAnimationTester::AddAnimation() {
    skeletonGraphic->AddAnimation(track, animationName, loop, delay);
    if (!loop) skeletonGraphic->AddEmptyAnimation(track, mixDuration);
}

void SkeletonAnimationTester::SetEmptyAnimation() {
    skeletonGraphic->SetEmptyAnimation(track, mixDuration);
}

void SkeletonAnimationTester::ClearTracks() {
    skeletonGraphic->ClearTracks();
}

void SkeletonAnimationTester::SetBonesToSetupPose() {
    skeletonGraphic->SetBonesToSetupPose();
}

void SkeletonAnimationTester::SetToSetupPose() {
    skeletonGraphic->SetToSetupPose();
}
