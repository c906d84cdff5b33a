/*
 * Keeps one flag, `isShown`, in step with the two animator triggers, so that repeated calls to
 * open or close have no effect. Events, scene actions and the back key all end in the same `Open`
 * and `Close`, which are virtual, so a derived popup's own version runs.
 */
#include "kitchen/popups/popup_menu.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/screens/gameplay_back_button.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/input.hpp"
#include "foundation/audio/audio_event.hpp"

namespace {
const engine::Registration<PopupMenu> registration;
constexpr std::string_view openTrigger = "Open", closeTrigger = "Close";
}  // namespace

void PopupMenu::Describe(engine::Schema& schema) {
    schema.Field("showEvent", showEvent);
    schema.Field("hideEvent", hideEvent);
    schema.Field("showAudio", showAudio);
    schema.Field("hideAudio", hideAudio);
    schema.Field("onClose", onClose);
    schema.Action("Open", &PopupMenu::Open);
    schema.Action("Close", static_cast<void (PopupMenu::*)()>(&PopupMenu::Close));
}

void PopupMenu::OnCreate() {
    if (showEvent) showEvent->Register(this, &PopupMenu::Open);
    if (hideEvent) hideEvent->Register(this, [this] { Close(); });
}

engine::Animator& PopupMenu::MyAnimator() const {
    return Owner().Require<engine::Animator>();
}

void PopupMenu::Open() {
    if (isShown) return;
    isShown = true;
    // A trigger stays set until the animator uses it. A leftover "Close" from a quick close and
    // reopen would shut the popup again.
    MyAnimator().ResetTrigger(closeTrigger);
    MyAnimator().SetTrigger(openTrigger);
    // Held when the level brings it up, not when the player's tap on another popup or on a tile opens it.
    engine::Input::HoldTaps(Owner());
    if (showAudio) showAudio->Play();
    GameplayBackButton::TryQueueAction(this, [this] { return BackAction(); });
}

void PopupMenu::Close(bool runOnClose) {
    if (!isShown) return;
    // Cleared before `onClose` runs, so that a handler may open this popup again.
    isShown = false;
    MyAnimator().ResetTrigger(openTrigger);
    MyAnimator().SetTrigger(closeTrigger);
    if (hideAudio) hideAudio->Play();
    if (runOnClose) onClose.Invoke();
}

bool PopupMenu::BackAction() {
    // Read before `Close` clears it; the result tells the caller whether there was an open popup
    // to close.
    const bool wasShown = isShown;
    Close();
    return wasShown;
}
