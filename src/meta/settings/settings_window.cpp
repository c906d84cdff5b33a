/*
 * Drives the button that opens the settings window and the rows inside it. The rows refresh
 * themselves from the current state when they are activated, and the audio and language rows do so
 * again after a tap. They keep no copy of the settings: sound, language, gifts and consent are
 * asked of the systems that own them.
 */
#include "meta/settings/settings_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "gamedata/remote/gift_remote.hpp"
#include "monetization/shopping/shopping_helper.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "platform/ads.hpp"

using engine::Localization;

namespace {
const engine::Registration<SettingsButton, SettingsWindow_Audio, SettingsWindow_Language,
                           SettingWindow_GiftButtonManager, SettingsWindow_RecoverPurchases, ManualConsentFormButton>
    registration;
}

void SettingsButton::Describe(engine::Schema& schema) {
    schema.Required("settingsWindowEvent", settingsWindowEvent);
    schema.Action("OnClick", &SettingsButton::OnClick);
}

void SettingsButton::OnClick() {
    settingsWindowEvent->Raise();
}

void SettingsWindow_Audio::Describe(engine::Schema& schema) {
    schema.Required("onSprite", onSprite);
    schema.Required("offSprite", offSprite);
    schema.Required("soundImage", soundImage);
    schema.Required("musicImage", musicImage);
    schema.Action("ChangeSoundState", &SettingsWindow_Audio::ChangeSoundState);
    schema.Action("ChangeMusicState", &SettingsWindow_Audio::ChangeMusicState);
}

void SettingsWindow_Audio::ChangeSoundState() {
    AudioManager::SetSoundOn(!AudioManager::IsSoundOn());
    ShowSwitches();
}

void SettingsWindow_Audio::ChangeMusicState() {
    AudioManager::SetMusicOn(!AudioManager::IsMusicOn());
    ShowSwitches();
}

// Both switches are redrawn from AudioManager after either one changes, so the images follow the
// real state and not a count of taps.
void SettingsWindow_Audio::ShowSwitches() {
    soundImage->SetSprite(AudioManager::IsSoundOn() ? onSprite : offSprite);
    musicImage->SetSprite(AudioManager::IsMusicOn() ? onSprite : offSprite);
}

void GameLanguageSettings::ChangeLanguage() {
    const auto& languages = Localization::languages;
    auto next = std::ranges::find(languages, Localization::CurrentLanguage());
    // A current language that is not in the list leaves `next` at the end, which must not be
    // incremented. The line below then picks the first language, just as it does after the last:
    // with three languages, index 2 moves to 3, the end, and so back to 0.
    if (next != languages.end()) ++next;
    if (next == languages.end()) next = languages.begin();
    Localization::SetCurrentLanguage(*next);
    TovoSegment::Segment_language(*next);
}

void SettingsWindow_Language::Describe(engine::Schema& schema) {
    schema.Required("languageText", languageText);
    schema.Required("englishString", englishString);
    schema.Required("persianString", persianString);
    schema.Required("arabicString", arabicString);
    schema.Action("ChangeLanguage", &SettingsWindow_Language::ChangeLanguage);
}

void SettingsWindow_Language::ChangeLanguage() {
    GameLanguageSettings::ChangeLanguage();
    UpdateUI();
}

// English serves as the fallback: a language other than Persian or Arabic shows its term too.
void SettingsWindow_Language::UpdateUI() {
    const std::string language = Localization::CurrentLanguage();
    languageText->SetTerm(language == "Persian" ? persianString : language == "Arabic" ? arabicString : englishString);
}

void SettingWindow_GiftButtonManager::Describe(engine::Schema& schema) {
    schema.Required("giftBtn_object", giftBtn_object);
    schema.Required("gift_Remote", gift_Remote);
    schema.Required("playerId_text", playerId_text);
    schema.Action("Button_Gift", &SettingWindow_GiftButtonManager::Button_Gift);
}

// Availability is read on activation, so a gift that arrives while the window is open shows its
// button the next time the row is activated.
void SettingWindow_GiftButtonManager::OnActivate() {
    playerId_text->SetText("ID: " + TovoAnalyticEvents::PlayerID());
    giftBtn_object->SetActive(gift_Remote->PrivateGift_isAvailable());
}

void SettingWindow_GiftButtonManager::Button_Gift() {
    const auto gift = gift_Remote->PrivateGift_Info();
    // The gift is looked up again at the tap, since the button's visibility was settled earlier.
    // Without one the tap does nothing.
    if (!gift) return;
    gift_Remote->Gift_Consume(*gift);
    // The grant comes after the gift has been consumed and still reads it, so `gift` has to stay
    // usable across that call.
    ShoppingHelper::Instance().RecieveItems(gift->shopItem);
}

void SettingsWindow_RecoverPurchases::Describe(engine::Schema& schema) {
    schema.Required("content", content);
    schema.Action("RestorePurchases", &Monetization::Shopping::ShoppingManager::RestorePurchases);
}

void ManualConsentFormButton::Describe(engine::Schema& schema) {
    schema.Required("content", content);
    schema.Required("networkName", networkName);
    schema.Action("ShowConsentForm", &ManualConsentFormButton::ShowConsentForm);
}

// The row shows just for players in the consent region, and the region is asked again on each
// activation.
void ManualConsentFormButton::OnActivate() {
    content->SetActive(Network().IsInConsentRegion());
}

void ManualConsentFormButton::ShowConsentForm() {
    Network().ShowConsentForm();
}

// The network is looked up by its authored name on each use, so nothing here has to be set up
// before the first activation.
platform::AdNetwork& ManualConsentFormButton::Network() const {
    return platform::Ads(networkName);
}
