#include "meta/sequence/step_delegates.hpp"

#include "belko_assets/screens/ui_screen.hpp"
#include "meta/flights/post_game_flying_object_controller.hpp"
#include "meta/map/scroll_manager.hpp"
#include "meta/restaurants/restaurant_windows.hpp"
#include "meta/sequence/popup_queue.hpp"
#include "meta/sequence/sequence_manager.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

/// Forwards to the scene's first `Step`.
template <class Step, bool includeInactive = false>
class FoundStepDelegate : public SequenceStepDelegate {
protected:
    // The search is repeated on each call until it succeeds, and then the found step is kept. The
    // field is mutable because CanRun and BlockInput are const and reach it through here.
    ISequenceStep* DelegatedStep() const override {
        if (!step) step = engine::FindFirst<Step>(includeInactive);
        return step.template As<ISequenceStep>();
    }

private:
    mutable engine::Ref<Step> step;
};

class ScrollManagerStepDelegate : public FoundStepDelegate<ScrollManager, true> {};
class MapTutorialManagerStepDelegate : public FoundStepDelegate<MapTutorialManager> {};
class PopupManagerStepDelegate : public FoundStepDelegate<PopUpManager> {};
class PostGameFlyingObjectControllerStepDelegate : public FoundStepDelegate<PostGameFlyingObjectController> {};

namespace {
const engine::Registration<ScriptableSequenceStep, ScrollManagerStepDelegate, MapTutorialManagerStepDelegate,
                           PopupManagerStepDelegate, PostGameFlyingObjectControllerStepDelegate,
                           RunScrollManagerStepAfterChestRewardScreen>
    registration;
}

void ScriptableSequenceStep::Describe(engine::Schema& schema) {
    schema.Action("TrySetValue", &ScriptableSequenceStep::TrySetValue);
}

void ScriptableSequenceStep::TrySetValue(engine::Component& component) {
    if (auto* step = dynamic_cast<ISequenceStep*>(&component)) SetValue(step);
}

// The value may be unset by the time this runs; the single frame then lets the sequence go on.
engine::Routine ScriptableSequenceStep::Run() {
    if (Value())
        co_await Value()->Run();
    else
        co_await engine::NextFrame();
}

void RunScrollManagerStepAfterChestRewardScreen::Describe(engine::Schema& schema) {
    schema.Required("scrollManager", scrollManager);
    schema.Required("sequenceManager", sequenceManager);
    schema.Required("chestRewardScreen", chestRewardScreen);
}

void RunScrollManagerStepAfterChestRewardScreen::OnFirstFrame() {
    chestRewardScreen->Require<BelkoAssets::UiScreenSystem::UiScreen>().onHide.Add(
        this, &RunScrollManagerStepAfterChestRewardScreen::OnChestRewardScreenHide);
}

// While the sequence has not finished, moving the map is left to it. A greeting in progress also
// holds the scroll back, so that the map does not move under that window.
void RunScrollManagerStepAfterChestRewardScreen::OnChestRewardScreenHide() {
    if (sequenceManager->HasRun() && scrollManager->CanRun() && !NewRestaurantWindowManager::Instance().IsGreeting())
        StartRoutine(scrollManager->Run());
}
