/*
 * Starts tutorials in answer to events in the kitchen. The fail and burn tutorials rewrite one of
 * their steps for the case at hand and then call RunNext; the dummy one calls it after a wait that
 * events start and cancel. The combo invoker runs no steps itself and just raises an event. The
 * shared test of runOnce and HasRun keeps a finished lesson from coming back.
 */
#include "kitchen/tutorials/kitchen_tutorials.hpp"

#include "belko_assets/events/game_event.hpp"
#include "gamedata/goals/achievement.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/stations/bake_place.hpp"

namespace {
const engine::Registration<FailTutorial, BurnTutorial, DummyTutorial, ComboTutorialInvoker> registration;
using SecondaryLimitType = SubLevel::SecondaryLimitType;
}  // namespace

void FailTutorial::Describe(engine::Schema& schema) {
    Tutorial::Describe(schema);
    schema.Required("burnString", burnString);
    schema.Required("trashString", trashString);
    schema.Required("upsetCustomerString", upsetCustomerString);
    schema.Action("OnRunFinished", &FailTutorial::OnRunFinished);
}

void FailTutorial::OnFirstFrame() {
    LevelManager::Current().RunFailTutorial.Add(this, &FailTutorial::OnRunFailTutorial);
}

void FailTutorial::OnRunFailTutorial(engine::Object* target, std::function<void()> onFinished,
                                     SecondaryLimitType type) {
    // Stored before the test, because the early way out calls it too; otherwise the caller would
    // wait for an answer that never comes.
    onRunFinished = std::move(onFinished);
    if (type == SecondaryLimitType::none || (runOnce && HasRun())) {
        OnRunFinished();
        return;
    }
    // The first step is filled in anew on each run, so it must exist and hold at least one area.
    auto& firstStep = tutorialActions.at(0);
    firstStep.localizedMessageContent = MessageFor(type);
    firstStep.visibleAreas.at(0).target = target;
    // RunNext moves on from currentIndex, so -1 makes it begin at step 0 even after an earlier
    // run.
    currentIndex = -1;
    RunNext();
}

const engine::Term& FailTutorial::MessageFor(SecondaryLimitType type) const {
    if (type == SecondaryLimitType::noBurn) return burnString;
    return type == SecondaryLimitType::noTrash ? trashString : upsetCustomerString;
}

void FailTutorial::OnRunFinished() {
    if (onRunFinished) onRunFinished();
}

void BurnTutorial::Describe(engine::Schema& schema) {
    Tutorial::Describe(schema);
    schema.Required("trashedEvent", trashedEvent);
    schema.Action("SetForcePause", &BurnTutorial::SetForcePause);
}

void BurnTutorial::OnCreate() {
    BakePlace::GlobalBurnedEvent().Add(this, &BurnTutorial::OnBurned);
    BasePlace::GlobalTrashedEvent().Add(this, [this] { trashedEvent->Raise(); });
    LevelManager::Current().LevelStateChangedEvent.Add(this, &BurnTutorial::EndEarly);
}

void BurnTutorial::OnBurned(engine::Object& place) {
    // Under these two limits the burn, or the cure that this teaches, fails the level.
    const LevelManager& level = LevelManager::Current();
    const auto limit = level.CurrentSubLevel().MySecondaryLimitType();
    if (limit == SecondaryLimitType::noBurn || limit == SecondaryLimitType::noTrash) return;
    // A burn that comes while another tutorial occupies the provider is dropped, not queued.
    if (!level.IsPlaying() || (runOnce && HasRun()) || tutorialProvider->IsOccupied()) return;

    tutorialActions.at(1).visibleAreas = {{.target = place, .showCircle = true, .showHand = true}};
    RunNext();
}

void BurnTutorial::EndEarly() {
    const int lastStep = int(tutorialActions.size()) - 1;
    // A lesson not yet begun or already at its last step is left alone. With five steps, the index
    // becomes 3 and RunNext goes on to step 4, the last.
    if (currentIndex < 0 || currentIndex >= lastStep || LevelManager::Current().IsPlaying()) return;
    currentIndex = lastStep - 1;
    RunNext();
}

void DummyTutorial::Describe(engine::Schema& schema) {
    Tutorial::Describe(schema);
    schema.Required("startTimerEvent", startTimerEvent);
    schema.Required("cancelTimerEvent", cancelTimerEvent);
    schema.Field("waitTime", waitTime);
}

void DummyTutorial::OnActivate() {
    startTimerEvent->Register(this, &DummyTutorial::OnStartTimer);
    cancelTimerEvent->Register(this, &DummyTutorial::OnCancelTimer);
}

void DummyTutorial::OnDeactivate() {
    startTimerEvent->UnRegister(this, &DummyTutorial::OnStartTimer);
    cancelTimerEvent->UnRegister(this, &DummyTutorial::OnCancelTimer);
}

void DummyTutorial::OnStartTimer() {
    // A repeated start event begins the wait anew instead of adding a second timer.
    StopAllRoutines();
    if (!(runOnce && HasRun())) StartRoutine(RunLater());
}

engine::Routine DummyTutorial::RunLater() {
    // After the wait it looks again once a second until the provider is free and the level is
    // being played; a cancel still stops it then.
    co_await engine::Seconds(waitTime);
    while (tutorialProvider->IsOccupied() || !LevelManager::Current().IsPlaying()) co_await engine::Seconds(1);
    RunNext();
}

void ComboTutorialInvoker::Describe(engine::Schema& schema) {
    schema.Required("combo3Achievement", combo3Achievement);
    schema.Required("combo4Achievement", combo4Achievement);
    schema.Required("combo5Achievement", combo5Achievement);
    schema.Field("minComboCount", minComboCount);
    schema.Field("minCombo4Count", minCombo4Count);
    schema.Required("runComboTutorialEvent", runComboTutorialEvent);
}

void ComboTutorialInvoker::OnFirstFrame() {
    const int fours = combo4Achievement->TotalCount();
    // Summed in 64 bits, as the total of three ints can exceed the range of int.
    const std::int64_t combos = std::int64_t(combo3Achievement->TotalCount()) + fours + combo5Achievement->TotalCount();
    // Either shortage is enough: with minimums of 10 and 3, twelve combos with two fours still
    // raise the event.
    if (combos < minComboCount || fours < minCombo4Count) runComboTutorialEvent->Raise();
}
