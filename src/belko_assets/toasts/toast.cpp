/*
 * Shows short messages in two ways. Toast is found through a slot that the first one created
 * claims, so the static calls need no reference to it, and ToastHelper opens those calls to data.
 * ToastPopup stands apart: it is shown through a reference, at a position in the world.
 */
#include "belko_assets/toasts/toast.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"

namespace BelkoAssets::ToastSystem {
namespace {

const engine::Registration<Toast, ToastHelper, ToastPopup> registration;

struct SceneToast {
    engine::Ref<Toast> instance;
};

}  // namespace

Toast* Toast::Instance() {
    return engine::Slot<SceneToast>().instance.Get();
}

void Toast::TryShow(const engine::Term& localizedString, const engine::TextParameters& parameters) {
    if (auto* toast = Instance()) toast->Show(localizedString, parameters);
}

void Toast::TryShow(const std::string& message) {
    if (auto* toast = Instance()) toast->Show(message);
}

void Toast::Describe(engine::Schema& schema) {
    schema.Required("content", content);
    schema.Required("text", text);
}

// The first toast takes the slot; one created while that toast is still there switches its own
// object off and leaves the slot alone.
void Toast::OnCreate() {
    if (Instance())
        Owner().SetActive(false);
    else
        engine::Slot<SceneToast>().instance = this;
}

void Toast::Show(const engine::Term& localizedString, const engine::TextParameters& parameters) {
    content->SetActive(false);  // so that its animation starts over
    for (const auto& [name, value] : parameters) text->SetParameter(name, value);
    text->SetTerm(localizedString);
    content->SetActive(true);
}

void Toast::Show(const std::string& message) {
    content->SetActive(false);
    text->SetText(message);
    content->SetActive(true);
}

void ToastHelper::Describe(engine::Schema& schema) {
    schema.Action("TryShow", &ToastHelper::TryShow);
}

void ToastHelper::TryShow(const std::string& message) {
    // A message that is no known term is shown as it is, so a mistyped key appears on screen as
    // raw text.
    if (engine::Localization::HasTerm(message))
        Toast::TryShow(engine::Term(message));
    else
        Toast::TryShow(message);
}

}  // namespace BelkoAssets::ToastSystem

void ToastPopup::Describe(engine::Schema& schema) {
    schema.Required("descriptionText", descriptionText);
    schema.Required("animator", animator);
    schema.Action("ClosePopup", &ToastPopup::ClosePopup);
}

void ToastPopup::ShowPopup(engine::Vec2 worldPosition, const std::string& text) {
    // While the animator's object is inactive this only clears it, and the start state is entered
    // on activation. On an active one it begins again at once, so a repeated call replays the
    // animation.
    animator->Rebind();
    Owner().SetWorldPosition(worldPosition);
    Owner().SetActive(true);
    descriptionText->SetText(text);
}
