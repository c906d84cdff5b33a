/*
 * Connects the buttons of the settings menu to the sound switches and the web pages. AudioManager
 * holds the state of the switches; this class only flips them and then picks the sprite to match,
 * so the image and the saved value agree.
 */
#include "foundation/audio/setting.hpp"

#include "engine/ui/image.hpp"
#include "foundation/audio/audio_manager.hpp"
#include "foundation/windows/notice.hpp"
#include "platform/links.hpp"
#include "platform/settings.hpp"

namespace {
const engine::Registration<Setting> registration;
}

void Setting::Describe(engine::Schema& schema) {
    schema.Required("musicBtn_image", musicBtn_image);
    schema.Required("soundBtn_image", soundBtn_image);
    schema.Required("toggleSprite", toggleSprite);
    // Optional, unlike the images and sprites above, so OpenPage checks it before use.
    schema.Field("noticeTextManager", noticeTextManager);
    schema.Field("noBrowserNotice", noBrowserNotice);
    schema.Action("Music_set", &Setting::Music_set);
    schema.Action("Sound_set", &Setting::Sound_set);
    schema.Action("Menu_Open", &Setting::Menu_Open);
    schema.Action("Menu_Close", &Setting::Menu_Close);
    schema.Action("Button_insta", &Setting::Button_insta);
    schema.Action("Button_home", &Setting::Button_home);
}

void Setting::OnActivate() {
    // The switches may have changed while the menu was inactive, so both images are read afresh.
    Music_check();
    Sound_check();
}

void Setting::Music_set() {
    // Flip first, then refresh: the check reads the switch back from AudioManager.
    AudioManager::SetMusicOn(!AudioManager::IsMusicOn());
    Music_check();
}

void Setting::Sound_set() {
    AudioManager::SetSoundOn(!AudioManager::IsSoundOn());
    Sound_check();
}

void Setting::Music_check() {
    // The bool serves as the index: entry 0 is the sprite for off and entry 1 for on, and both
    // buttons share the pair.
    musicBtn_image->SetSprite(toggleSprite.at(AudioManager::IsMusicOn()));
}
void Setting::Sound_check() {
    soundBtn_image->SetSprite(toggleSprite.at(AudioManager::IsSoundOn()));
}
void Setting::Button_insta() {
    OpenPage(platform::Config().socialPageUrl);
}
void Setting::Button_home() {
    OpenPage(platform::Config().developerPageUrl);
}

void Setting::OpenPage(const std::string& url) {
    // Else the button seems dead: nothing on the desktop shows that a browser was asked and did not come.
    if (!platform::OpenUrl(url) && noticeTextManager) noticeTextManager->ShowNotice(noBrowserNotice.Translate());
}
