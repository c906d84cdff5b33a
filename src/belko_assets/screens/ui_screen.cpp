/*
 * Switches a panel's content on and off, and ties that to events, action lists and the back key.
 * Showing queues a back action; hiding goes through the animator when there is one, and the
 * content stays active until `OnHidden` runs. The content's own active flag is the one record of
 * whether the screen is shown.
 */
#include "belko_assets/screens/ui_screen.hpp"

#include "belko_assets/events/game_event.hpp"
#include "belko_assets/screens/gameplay_back_button.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/input.hpp"

namespace BelkoAssets::UiScreenSystem {
namespace {
const engine::Registration<UiScreen, UiScreenImpl> registration;
constexpr std::string_view hideTrigger = "Hide";
}  // namespace

void UiScreen::Describe(engine::Schema& schema) {
    schema.Required("content", content);
    schema.Field("showEvent", showEvent);
    schema.Field("hideEvent", hideEvent);
    schema.Field("onShow", onShow);
    schema.Field("onHide", onHide);
    schema.Field("animator", animator);
    schema.Action("Show", &UiScreen::Show);
    schema.Action("Hide", &UiScreen::Hide);
    schema.Action("OnHidden", &UiScreen::OnHidden);
}

void UiScreen::OnCreate() {
    // An unset event is skipped here, because `+=` throws on one.
    if (showEvent) showEvent += std::pair(this, &UiScreen::Show);
    if (hideEvent) hideEvent += std::pair(this, &UiScreen::Hide);
}

void UiScreen::Show() {
    if (IsShown()) return;
    // A `Hide` while it was hidden must not close it the moment it appears.
    if (animator) animator->ResetTrigger(hideTrigger);
    content->SetActive(true);
    engine::Input::HoldTaps(*content);
    onShow.Invoke();
    GameplayBackButton::TryQueueAction(this, [this] { return OnBack(); });
}

void UiScreen::Hide() {
    if (animator)
        animator->SetTrigger(hideTrigger);
    else
        OnHidden();
}

void UiScreen::OnHidden() {
    content->SetActive(false);
    onHide.Invoke();
}

bool UiScreen::OnBack() {
    // The queued action remains after a hide by other means, and false then passes the key on.
    if (!IsShown()) return false;
    Hide();
    backInvoked.Raise();
    return true;
}

}  // namespace BelkoAssets::UiScreenSystem
