#pragma once

#include "meta/map/level_button.hpp"

class GameEvent;
class Level;
class LevelList;

/// What the map asks of the pizza race, which lives in a higher layer.
class IPizzaDeliveryLevels {
public:
    virtual bool IsPizzaDeliveryLevel(int levelIndex) const = 0;

protected:
    ~IPizzaDeliveryLevels() = default;
};

/// Whether the world on show is the furthest that the player has entered.
bool ShowsNewestWorld();

/// The buttons of one of the main worlds. Level indices count through all worlds.
class LevelButtonsManager_Normal : public LevelButtonsManager {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnCreate() override;
    void OnActivate() override;

    const std::vector<engine::Ref<LevelButton>>& LevelButtons() override;
    /// For a level of another world, the button that stands in the same place here.
    LevelButton& ButtonOf(int levelIndex);
    LevelList& Levels() const { return *levelList; }
    bool IsInWorld(int levelIndex) const;
    Level& LevelAt(int levelIndex) const;

    /// Only the first call does anything.
    void UpdateLevelButtonsStates();
    void UpdateLevelButtonState(int levelIndex);
    LevelButton::State GetLevelButtonState(int levelIndex) const;

    void OnClick(int levelIndex, int levelStateNumber);
    /// Chooses the level that the level window will show.
    void SetLevel(int levelIndex, int levelStateNumber);

private:
    int FirstLevelIndex() const;
    void RecountKeyCards() const;

    engine::Ref<LevelButtonArranger> arranger;
    engine::Asset<LevelList> levelList;
    int wolrdIndex = 0;
    engine::Asset<GameEvent> onLevelButtonClicked, findJobWindowEvent;
    engine::Asset<IPizzaDeliveryLevels> pizzaDeliveryData;

    bool areLevelButtonsStatesUpdated = false;
};
