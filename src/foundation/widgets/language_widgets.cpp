/*
 * Components that adapt their object to the current language. Those built on LanguageFollower
 * share one pattern: activation subscribes Apply to the language signal and runs it at once, which
 * catches up with changes made while they were inactive, and deactivation unsubscribes.
 * ActiveByLanguage and LocalizationActionRunner subscribe at creation instead, and do not
 * unsubscribe when they are deactivated.
 */
#include "foundation/widgets/language_widgets.hpp"

#include <algorithm>
#include <cctype>

#include "engine/ui/image.hpp"
#include "foundation/region/language_info.hpp"

using engine::Localization;

namespace {

const engine::Registration<RTLScaleReverser, ArabicRestaurantName, LocalizedTextManager, ActiveByLanguage,
                           LocalizationActionRunner>
    registration;

// Ignores case but compares the whole name, so "arabic" matches "Arabic" and "Arab" does not. The
// parameters are unsigned char because std::tolower is undefined for negative values other than
// EOF.
bool IsCurrentLanguage(std::string_view name) {
    return std::ranges::equal(name, Localization::CurrentLanguage(),
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace

void LanguageFollower::OnActivate() {
    Localization::Changed().Add(this, &LanguageFollower::Apply);
    Apply();
}

void LanguageFollower::OnDeactivate() {
    Localization::Changed().Remove(this, &LanguageFollower::Apply);
}

// Apply runs on every activation as well as on language changes, so the flag records whether the
// object is mirrored now. Without it, a second activation in the same language would flip the
// object back. Multiplying x by -1 keeps the size: a scale of 2 becomes -2, and 2 again later.
void RTLScaleReverser::Apply() {
    if (isReversed == Localization::IsRightToLeft()) return;
    isReversed = !isReversed;
    Owner().SetScale(Owner().Scale() * engine::Vec2(-1, 1));
}

void ArabicRestaurantName::Apply() {
    if (auto* image = Owner().Get<engine::Image>()) image->SetEnabled(LanguageInfo::IsArabicLanguage());
}

void LocalizedTextManager::Describe(engine::Schema& schema) {
    schema.Required("textTerm", textTerm);
    schema.Field("targetText", targetText);
}

void LocalizedTextManager::Apply() {
    (targetText ? *targetText : Owner().Require<engine::Text>()).SetTerm(textTerm);
}

void ActiveByLanguage::Describe(engine::Schema& schema) {
    schema.Field("language", language);
    schema.Required("objectToActivate", objectToActivate);
}

// Subscribes here and not on activation because the object switched may be this component's own.
// Once that is inactive, a subscription tied to activation would be gone and nothing could bring
// it back.
void ActiveByLanguage::OnCreate() {
    Localization::Changed().Add(this, &ActiveByLanguage::Apply);
}

void ActiveByLanguage::Apply() {
    // Native stands for the name held by LanguageInfo. The other values are compared by their
    // enumerator names, so renaming one changes which language it matches.
    objectToActivate->SetActive(IsCurrentLanguage(language == Languages::Native ? LanguageInfo::nativeLanguageName
                                                                                : engine::EnumName(language)));
}

void LocalizationActionRunner::LanguageAction::Describe(engine::Schema& schema) {
    schema.Required("language", language);
    schema.Field("action", action);
}

void LocalizationActionRunner::Describe(engine::Schema& schema) {
    schema.Field("actions", actions);
    schema.Field("runOnCreation", runOnCreation);
    schema.Field("runOnFirstFrame", runOnFirstFrame);
    schema.Field("runOnActivation", runOnActivation);
    schema.Action("Run", &LocalizationActionRunner::Run);
}

// The flags are independent of each other, so a list can run several times as its object starts;
// by default it runs both at creation and at activation. A language change runs it whatever the
// flags say.
void LocalizationActionRunner::OnCreate() {
    Localization::Changed().Add(this, &LocalizationActionRunner::Run);
    if (runOnCreation) Run();
}

void LocalizationActionRunner::OnActivate() {
    if (runOnActivation) Run();
}

void LocalizationActionRunner::OnFirstFrame() {
    if (runOnFirstFrame) Run();
}

// Entries are not exclusive: each one that names the current language is invoked, in list order.
void LocalizationActionRunner::Run() {
    for (const auto& entry : actions)
        if (IsCurrentLanguage(entry.language)) entry.action.Invoke();
}
