#pragma once

#include "engine/engine.hpp"
#include "foundation/tutorials/tutorial_visible_area.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Booster;
class GameEvent;
class IBoosterWindows;
class SubLevel;
class ToggleableBooster;
class TutorialProvider;

/// Chooses one booster for the coming level. Nothing is spent until Play is pressed.
class LevelWindow_Booster : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

    ToggleableBooster& MyBooster() const { return *booster; }
    /// Starts over, with the booster not chosen.
    void OnEnabled();
    void Recommend(bool isRecommended);
    void OnClick();
    /// Spends it and switches it on, if it is chosen.
    void SetBoosterEnabledState();

private:
    void BoosterPurchasedEventHandler(const Booster& purchased);
    void UpdateCount();
    void Choose(bool chosen);

    engine::Asset<ToggleableBooster> booster;
    engine::Ref<engine::Object> locked, unlocked, enabledIndicator, addIcon, recommendation;
    engine::Ref<engine::Image> icon, lockedIcon, unlockedBackground;
    engine::Sprite unlockedBackgroundSprite_disabled, unlockedBackgroundSprite_enabled;
    engine::Ref<engine::Text> countText;  // its parent is the badge
    engine::Asset<IBoosterWindows> boosterWindowsManager;
    engine::Asset<GameEvent> goNextTutorialEvent;

    bool isChosen = false;
};

/// Recommends a booster, and points it out to a player who keeps losing.
class LevelWindow_BoostersManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override { TryPromptBoosterUsage(); }
    void OnDeactivate() override { HidePrompt(); }

    void OnEnabled(const SubLevel& subLevel);
    void SetBoostersEnabledState();

private:
    bool IsBoosterIndexUnlocked(int index) const;
    void SetRecommendedBooster(const SubLevel& subLevel);
    void TryPromptBoosterUsage();
    engine::Routine Prompt(engine::Ref<TutorialProvider> overlay);
    void HidePrompt();

    /// In this order: the one against burning, the one for any level, the one for time and the one for likes.
    std::vector<engine::Ref<LevelWindow_Booster>> boosters;
    engine::Term message;
    engine::Ref<engine::Object> messageTarget;
    TutorialVisibleArea::Properties visibleAreaProperties;

    int recommendedBoosterIndex = -1;
    engine::Ref<TutorialProvider> promptingOverlay;
};
