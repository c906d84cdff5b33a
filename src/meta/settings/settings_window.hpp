#pragma once

#include <string>

#include "engine/engine.hpp"
#include "engine/text/localization.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace platform {
class AdNetwork;
}
class GameEvent;
class Gift_Remote;

class SettingsButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnClick();

private:
    engine::Asset<GameEvent> settingsWindowEvent;
};

// The rows of the settings window.

class SettingsWindow_Audio : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { ShowSwitches(); }

    void ChangeSoundState();
    void ChangeMusicState();

private:
    void ShowSwitches();

    engine::Sprite onSprite, offSprite;
    engine::Ref<engine::Image> soundImage, musicImage;
};

struct GameLanguageSettings {
    /// Moves on to the next language, and from the last to the first.
    static void ChangeLanguage();
};

class SettingsWindow_Language : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { UpdateUI(); }

    void ChangeLanguage();

private:
    void UpdateUI();

    engine::Ref<engine::Text> languageText;
    engine::Term englishString, persianString, arabicString;
};

/// Shows the id by which support knows the player, and the button for a gift addressed to it.
class SettingWindow_GiftButtonManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    void Button_Gift();

private:
    engine::Ref<engine::Object> giftBtn_object;
    engine::Asset<Gift_Remote> gift_Remote;
    engine::Ref<engine::Text> playerId_text;
};

/// Always hides its row: the store restores purchases by itself, and none that we ship on demands the button.
class SettingsWindow_RecoverPurchases : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { content->SetActive(false); }

private:
    engine::Ref<engine::Object> content;
};

/// Lets a player in the ad network's consent region answer its form again.
class ManualConsentFormButton : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    void ShowConsentForm();

private:
    platform::AdNetwork& Network() const;

    engine::Ref<engine::Object> content;
    std::string networkName;
};
