#pragma once

#include "engine/engine.hpp"

class Booster;
class ConsumableBooster;
class IBoosterWindows;
class ScriptableEvent;
class ToggleableBooster;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A booster's icon and count, kept up to date, with a second look for while it is locked.
class BoosterInteractable : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

    virtual Booster& MyBooster() const = 0;
    virtual void UpdateAppearance() = 0;
    virtual void OnClick() = 0;

protected:
    engine::Ref<engine::Text> myCountText;
    engine::Ref<engine::Image> boosterIcon, lockedBoosterIcon;
    engine::Ref<engine::Object> lockedGroup, unlockedGroup;
};

/// Uses a booster in the middle of play.
class BoosterButton : public BoosterInteractable {
public:
    void Describe(engine::Schema& schema) override;
    Booster& MyBooster() const override;
    void UpdateAppearance() override;
    void OnClick() override;

private:
    engine::Asset<ConsumableBooster> myBooster;
    /// Before this level, nothing shows of a booster that is locked.
    int requiredLevelIndex = 0;
};

/// Chooses a booster on the pause screen, to be switched on when that closes.
class BoosterToggle : public BoosterInteractable {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    Booster& MyBooster() const override;
    void UpdateAppearance() override;
    void OnClick() override;
    void Apply();

private:
    engine::Asset<ToggleableBooster> myBooster;
    engine::Asset<ScriptableEvent> applyBoosterEvent;
    engine::Asset<IBoosterWindows> boosterWindowsManager;
    engine::Ref<engine::Image> counter;
    engine::Sprite counterBackgroundSprite, counterPlusBackgroundSprite, checkmarkSprite;
    bool toBeEnabled = false;
};

/// Shows its object while a booster is on.
class BoosterDisplay : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    void CheckState();
    void OnToggled(bool isOn);

    engine::Asset<ToggleableBooster> myBooster;
    /// Not run for a booster that was on before the level began.
    engine::ActionList<> onSwitchedOn;
};
