/*
 * Collects back actions through a shared signal, so that callers need no reference to the button,
 * and runs them newest first when the key is pressed.
 */
#include "belko_assets/screens/gameplay_back_button.hpp"

#include "belko_assets/screens/back_key_cover.hpp"

namespace {
const engine::Registration<GameplayBackButton> registration;
}

engine::Signal<const GameplayBackButton::Entry&>& GameplayBackButton::QueueActionEvent() {
    return engine::Slot<engine::Signal<const Entry&>>();
}

void GameplayBackButton::TryQueueAction(const engine::Trackable* owner, BackAction action) {
    QueueActionEvent().Raise({engine::Watch(*owner), std::move(action)});
}

void GameplayBackButton::Describe(engine::Schema& schema) {
    schema.Field("defaultAction", defaultAction);
    schema.Field("tutorialProvider", tutorialProvider);
}

void GameplayBackButton::OnCreate() {
    QueueActionEvent().Add(this, &GameplayBackButton::QueueAction);
}

void GameplayBackButton::OnFrame() {
    if (!BackKeyCover::WasPressedInScene() || (tutorialProvider && tutorialProvider->BlocksBackKey())) return;
    while (!actions.empty()) {
        // Taken off the stack before it runs, because the action may queue another and change the
        // vector.
        const Entry top = std::move(actions.back());
        actions.pop_back();
        // An entry whose owner is gone, or that returns false, is dropped and the next one is
        // tried in the same frame.
        if (top.owner.Target() && top.action()) return;
    }
    defaultAction.Invoke();
}
