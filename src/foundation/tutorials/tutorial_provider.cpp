/*
 * Runs the tutorial overlay: a tint that fades in and out, a typed message and a pool of reusable
 * holes. Callers set these separately, and hiding the message or the holes starts a fade-out once
 * neither is left, after which the content is switched off. Background taps raise clickedEvent
 * only while allowed: showing a message forbids them, and the end of its typing plus a reading
 * pause, or hiding it, allows them again.
 */
#include "foundation/tutorials/tutorial_provider.hpp"

#include <algorithm>

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/input.hpp"
#include "foundation/tutorials/raycast_mask.hpp"
#include "foundation/tutorials/text_animation.hpp"

namespace {

const engine::Registration<TutorialProvider> registration;

constexpr float fullTintAlpha = 0.67f;
constexpr float readingTime = 0.5f;  // seconds from the last letter until a tap may dismiss the message
constexpr int initialVisibleAreas = 3;

}  // namespace

void TutorialProvider::Describe(engine::Schema& schema) {
    schema.Required("content", content);
    schema.Required("messageHolder", messageHolder);
    schema.Required("messageText", messageText);
    schema.Required("messageTextAnimation", messageTextAnimation);
    schema.Field("continueHint", continueHint);
    schema.Required("visibleAreaTemplate", visibleAreaTemplate);
    schema.Required("background", background);
    schema.Field("tintAnimationCurve", tintAnimationCurve);
    schema.Field("tintAnimationDuration", tintAnimationDuration);
    schema.Required("raycastMask", raycastMask);
    schema.Required("clickedEvent", clickedEvent);
    schema.Action("OnBackgroundClicked", &TutorialProvider::OnBackgroundClicked);
    schema.Action("HideMessage", &TutorialProvider::HideMessage);
    schema.Action("HideAllVisibleAreas", &TutorialProvider::HideAllVisibleAreas);
}

void TutorialProvider::OnCreate() {
    for (int i = 0; i < initialVisibleAreas; ++i) AddVisibleArea();
    background->SetAlpha(0);
    messageTextAnimation->animationFinishedEvent.Add(this, &TutorialProvider::OnTextAnimationFinished);
}

void TutorialProvider::OnActivate() {
    messageHolder->SetActive(false);
    content->SetActive(false);
}

bool TutorialProvider::IsOccupied() const {
    // A fade-out still in progress does not count: only the message and the holes make the overlay
    // occupied.
    return messageHolder->IsActiveSelf() ||
           std::ranges::any_of(myVisibleAreas, [](const auto& area) { return area->Owner().IsActiveSelf(); });
}

void TutorialProvider::SetBackground(bool blockInput, float backgroundTint, std::function<void()> onCompleted) {
    // A lesson that comes to stop the player must not take the taps meant for what it stopped; its later steps
    // follow the player's own taps, and hold nothing.
    const bool wasBlocking = content->IsActiveSelf() && !raycastMask->AlwaysAllowsInput();
    if (blockInput && !wasBlocking) engine::Input::HoldTaps(*content);
    // The earlier blocking state has to be read before this line overwrites it.
    raycastMask->SetAlwaysAllowInput(!blockInput);
    const float tint = engine::Clamp01(backgroundTint);
    isTinted = tint > 0;
    // An area reads this mode when it is shown, to choose whether its ring waits for the tint. Set
    // the background before showing areas, as a ring already on display is not changed here.
    for (const auto& area : myVisibleAreas) area->SetBackgroundMode(isTinted);
    // A fade that is cut short never reaches its onCompleted, so an overtaken fade-out cannot
    // switch off the content.
    tintAnimationRoutine.Stop();
    // A background tint of 0.5 fades to an alpha of 0.335.
    tintAnimationRoutine = StartRoutine(Tint(fullTintAlpha * tint, std::move(onCompleted)));
}

void TutorialProvider::ShowMessage(const std::string& text, const engine::Object* target) {
    SetAllowBackgroundClicks(false);
    // A reading pause left from the previous message would otherwise allow taps while this one is
    // still being typed.
    onTextAnimationFinishedRoutine.Stop();
    engine::Log::Info("{}", text);
    content->SetActive(true);
    messageHolder->SetActive(true);
    messageText->SetText(text);
    // Comes after SetText, because the typing takes its character count from the text when it
    // begins.
    messageTextAnimation->Animate();
    if (target)
        messageHolder->SetWorldPosition(target->WorldPosition());
    else
        messageHolder->SetLocalPosition(engine::Vec2(0));
}

void TutorialProvider::HideMessage() {
    messageHolder->SetActive(false);
    SetAllowBackgroundClicks(true);  // a message that is hidden half typed never finishes
    FadeOutIfUnused();
}

void TutorialProvider::ShowVisibleAreas(const std::vector<TutorialVisibleArea::Properties>& properties) {
    content->SetActive(true);
    while (myVisibleAreas.size() < properties.size()) AddVisibleArea();
    // Goes through the whole pool, not just the requested areas: with three areas and two
    // properties, the third ends up hidden. An empty list hides them all, but starts no fade-out.
    for (std::size_t i = 0; i < myVisibleAreas.size(); ++i) {
        myVisibleAreas[i]->Hide();
        if (i < properties.size()) myVisibleAreas[i]->Show(properties[i]);
    }
}

void TutorialProvider::HideAllVisibleAreas() {
    for (const auto& area : myVisibleAreas) area->Hide();
    FadeOutIfUnused();
}

void TutorialProvider::OnTextAnimationFinished() {
    onTextAnimationFinishedRoutine.Stop();
    onTextAnimationFinishedRoutine = StartRoutine(AllowBackgroundClicksSoon());
}

void TutorialProvider::OnBackgroundClicked() {
    if (allowBackgroundClicks) clickedEvent->Raise();
}

void TutorialProvider::AddVisibleArea() {
    auto& area = engine::Instantiate(*visibleAreaTemplate, content.Get());
    area.Hide();
    // SetBackground informs only the areas that exist at the time, so a new one has to be given
    // the current mode.
    area.SetBackgroundMode(isTinted);
    myVisibleAreas.emplace_back(area);
    // Registered once for good, since areas are hidden and reused rather than destroyed.
    raycastMask->AddHole(area.ClickableArea());
}

void TutorialProvider::FadeOutIfUnused() {
    if (IsOccupied()) return;
    SetBackground(false, 0, [this] {
        // Asked again because a message or hole may have appeared during the fade without a new
        // call to SetBackground.
        if (!IsOccupied()) content->SetActive(false);
    });
}

void TutorialProvider::SetAllowBackgroundClicks(bool allow) {
    allowBackgroundClicks = allow;
    if (continueHint) continueHint->SetActive(allow && !clickedEvent->IsNull());
}

engine::Routine TutorialProvider::AllowBackgroundClicksSoon() {
    co_await engine::RealSeconds(readingTime);
    SetAllowBackgroundClicks(true);
}

engine::Routine TutorialProvider::Tint(float alpha, std::function<void()> onCompleted) {
    // Starting from the present alpha lets a fade that replaces another continue without a jump.
    const float startAlpha = background->GetColor().a;
    for (float elapsed = 0; elapsed <= tintAnimationDuration; elapsed += engine::Time::RealDelta()) {
        background->SetAlpha(
            engine::Lerp(startAlpha, alpha, tintAnimationCurve.Evaluate(elapsed / tintAnimationDuration)));
        co_await engine::NextFrame();
    }
    // The loop stops at the first frame past the duration, so the last alpha it drew may fall
    // short of the goal.
    background->SetAlpha(alpha);
    if (onCompleted) onCompleted();
}
