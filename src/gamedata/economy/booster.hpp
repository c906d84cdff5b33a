#pragma once

#include "gamedata/economy/currency.hpp"

class Achievement;
class Boosters_Remote;
class DailyTaskManager;
class GameEvent;

/// A stock of help for a level, bought with gems. What it does is up to those who listen to `BoosterToggledEvent`.
class Booster : public Currency {
public:
    void Describe(engine::Schema& schema) override;

    /// Uses it, or switches it on. Does nothing while it is locked or out of stock.
    virtual void Enable() = 0;

    const engine::Term& LocalizableBoosterName() const { return localizedBoosterName; }
    const engine::Term& LocalizableBoosterDescription() const { return localizedBoosterDescription; }
    std::string LocalizedBoosterName() const { return localizedBoosterName.Translate(); }
    std::string LocalizedBoosterDescription() const { return localizedBoosterDescription.Translate(); }
    engine::Sprite Icon() const { return icon; }
    engine::Sprite LockedIcon() const { return lockedIcon; }
    /// In gems.
    int Price() const;

    /// The level from which the map offers to unlock it.
    int UnlockLevelIndex() const { return unlockLevelIndex; }
    bool IsLocked() const;
    void SetIsLocked(bool isLocked);
    int UseCount() const;
    void SetUseCount(int count);

    void InvokeBoosterToggledEvent(bool isOn) const { BoosterToggledEvent.Raise(isOn); }
    /// Counts one use and reports it.
    void OnUsage();
    /// Credits the daily task and the achievement with one use, and counts and reports it.
    void CountUse();

    engine::Signal<bool> BoosterToggledEvent;

protected:
    bool IsUsable() const { return Count() > 0 && !IsLocked(); }
    /// Takes one from stock and counts the use.
    void Spend();

private:
    engine::Term localizedBoosterName, localizedBoosterDescription;
    engine::Sprite icon, lockedIcon;
    bool isLockedByDefault = true;
    int unlockLevelIndex = 0;
    engine::Asset<Boosters_Remote> boosters_Remote;
    engine::Asset<DailyTaskManager> dailyTaskManager;
    engine::Asset<Achievement> achievement;
};

/// A booster that acts at one moment of a level.
class ConsumableBooster : public Booster {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void Enable() override;
    void GetConsumed();

private:
    bool consumeOnEnable = true;
    /// Otherwise it leaves the stock only when this says that it had an effect.
    engine::Asset<GameEvent> consumeEvent;
};

/// A booster that stays on for a whole level, until the level window switches it off. It leaves the stock when it is
/// switched on, and counts as used once its level has loaded: until then it may yet be given back.
class ToggleableBooster : public Booster {
public:
    void Describe(engine::Schema& schema) override;

    bool IsEnabled() const { return isEnabled && !IsLocked(); }
    void Enable() override;
    /// Its level has loaded: a booster that is on has been used.
    void OnLevelLoaded();
    /// With `incrementCount`, one that was on goes back into stock.
    void Disable(bool incrementCount);

private:
    bool isEnabled = false;
};
