#pragma once

#include "engine/engine.hpp"

namespace engine {
class Text;
}
class GameEvent;
class LevelWindow_BoostersManager;
class LevelWindow_TargetsManager;
class MapTutorialManager;

/// The window before a level, on every map. Each opening rebuilds it from the `CurrentLevelHolder`.
class LevelWindow : public engine::Component {
public:
    /// Whether one is open, or still closing.
    static bool IsShown();

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override;

    /// Spends one energy and the chosen boosters, and loads the kitchen.
    void LaunchLevel();
    void LoadUpgradeScene();

    /// Raised at the end of every opening.
    engine::Signal<> Enabled;

private:
    bool OffersUpgrades() const;
    static bool ShouldHintAtUpgrades();

    engine::Ref<LevelWindow_BoostersManager> boostersManager;
    engine::Ref<LevelWindow_TargetsManager> targetsManager;
    engine::Ref<engine::Object> extraJobBanner, upgradeButton, upgredePopup;
    /// The map tutorial that introduces the upgrade button, which is hidden until then.
    int upgradeTutorialIndex = -1;
    engine::Asset<GameEvent> goNextTutorialEvent;

    engine::Ref<MapTutorialManager> mapTutorialManager;
};

/// Fills a text's "LevelIndex" and "SubLevelIndex" with the numbers of the chosen level.
class LevelWindow_Title : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { SetText(); }
    void SetText();

private:
    engine::Ref<engine::Text> text;
};
