/*
 * Steps through a list of authored actions, drawing each on the overlay through the provider.
 * `goToNextEvent` holds the one event that the tutorial is registered with, and each raising of it
 * calls `RunNext`, which shows a step and moves the registration to that step's event.
 * `currentIndex` starts at -1 and only grows. The tutorial counts as finished when its last step
 * is shown, and one more call clears the overlay.
 */
#include "gamedata/tutorials/tutorial.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "platform/analytics.hpp"

namespace {

const engine::Registration<Tutorial> registration;

// Tutorials with the same key share one flag. The key is used as it is, so its dashes stay, unlike
// in analytics.
SavedBool IsFinished(const std::string& key) {
    return SavedBool("tutorial_isFinished_" + key);
}

}  // namespace

void Tutorial::TutorialAction::Describe(engine::Schema& schema) {
    schema.Field("blockInput", blockInput);
    schema.Field("backgroundTint", backgroundTint);
    schema.Field("messageMode", messageMode);
    schema.Field("localizedMessageContent", localizedMessageContent);
    schema.Field("messageTarget", messageTarget);
    schema.Field("visibleAreas", visibleAreas);
    schema.Field("goToNextEvent", goToNextEvent);
    schema.Field("onRun", onRun);
}

void Tutorial::SubLevelId::Describe(engine::Schema& schema) {
    schema.Field("level", level);
    schema.Field("subLevel", subLevel);
}

bool Tutorial::SubLevelId::IsCurrent() const {
    // An event's levels count from 0 as well.
    return LoadingManager::CurrentScene() != GameScene::Kitchen_Event_1 && level == CurrentLevelHolder::LevelIndex() &&
           subLevel == CurrentLevelHolder::Instance().SubLevelIndex();
}

void Tutorial::Describe(engine::Schema& schema) {
    schema.Required("tutorialProvider", tutorialProvider);
    schema.Field("correspondingSublevel", correspondingSublevel);
    schema.Field("runOnStart", runOnStart);
    schema.Field("goToNextEvent", goToNextEvent);
    schema.Field("runOnce", runOnce);
    schema.Field("sendAnalyticsEvent", sendAnalyticsEvent);
    schema.Field("key", key);
    schema.Field("tutorialActions", tutorialActions);
    schema.Action("RunNext", &Tutorial::RunNext);
}

void Tutorial::OnActivate() {
    // `WaitFor` takes the event off before putting it back, so activating again in the middle of a
    // tutorial leaves it registered once, with the current step's event.
    if (!runOnStart && MayStart()) WaitFor(goToNextEvent);
}

void Tutorial::OnFirstFrame() {
    if (runOnStart && MayStart()) RunNext();
}

void Tutorial::RunNext() {
    // True on the first call only, so the start is reported once.
    if (currentIndex == -1 && sendAnalyticsEvent)
        platform::Analytics().Report(platform::OnlineService::GameAnalytics, "design",
                                     "Tutorial:Gameplay:" + AnalyticsKey() + "_Start");

    // With two actions, the calls give 0, 1 and 2: the first two show steps, and the third clears
    // the overlay. The local copy is needed because `Show` can come back into `RunNext` and raise
    // `currentIndex`.
    const int index = ++currentIndex;
    if (index >= std::ssize(tutorialActions)) {
        WaitFor(nullptr);
        tutorialProvider->HideMessage();
        tutorialProvider->HideAllVisibleAreas();
        return;
    }
    const TutorialAction& action = tutorialActions.at(index);
    Show(action);
    // If step 0's actions call `RunNext`, the inner call has shown step 1 and waits for its event.
    // Registering step 0's event now would undo that.
    if (currentIndex == index) WaitFor(action.goToNextEvent);  // unless the step's own actions have moved on
    if (index + 1 == std::ssize(tutorialActions)) Finish();
}

bool Tutorial::HasRun() const {
    return IsFinished(key);
}

// Asked only before the start. `RunNext` doesn't ask again, so a call from an authored action runs
// in any sub-level.
bool Tutorial::MayStart() const {
    if (runOnce && HasRun()) return false;
    return !correspondingSublevel || correspondingSublevel->IsCurrent();
}

void Tutorial::WaitFor(engine::Asset<GameEvent> event) {
    // Always off the list first: registered twice, it would skip every other step.
    if (goToNextEvent) goToNextEvent->UnRegister(this, &Tutorial::RunNext);
    // A null event leaves the tutorial registered with nothing, and then only a direct call of
    // `RunNext` moves it on.
    goToNextEvent = std::move(event);
    if (goToNextEvent) goToNextEvent->Register(this, &Tutorial::RunNext);
}

void Tutorial::Show(const TutorialAction& action) {
    using enum TutorialModifier;
    // `doNothing` matches neither test below, so the bubble stays as the previous step left it.
    const TutorialModifier mode = action.messageMode.value_or(action.localizedMessageContent ? show : hide);

    tutorialProvider->SetBackground(action.blockInput, action.backgroundTint);
    if (mode == show)
        tutorialProvider->ShowMessage(action.localizedMessageContent.Translate(), action.messageTarget.Get());
    if (action.visibleAreas.empty())
        tutorialProvider->HideAllVisibleAreas();
    else
        tutorialProvider->ShowVisibleAreas(action.visibleAreas);
    // After the holes, or the overlay would think itself empty and fade away.
    if (mode == hide) tutorialProvider->HideMessage();
    // Last, since these actions may show the next step, and anything drawn after them would cover
    // it with this one.
    action.onRun.Invoke();
}

void Tutorial::Finish() {
    if (runOnce) IsFinished(key) = true;
    if (sendAnalyticsEvent)
        TovoAnalyticEvents::LogEvent("Tutorial:Gameplay:" + AnalyticsKey(), "Tutorial_Gameplay_" + AnalyticsKey());
}

// A key `grill-1` is reported as `grill_1`.
std::string Tutorial::AnalyticsKey() const {
    std::string name = key;
    std::ranges::replace(name, '-', '_');
    return name;
}
