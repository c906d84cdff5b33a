#pragma once

#include "belko_assets/values/scriptable_value.hpp"
#include "gamedata/upgrades/place_manager_parameters.hpp"
#include "kitchen/stations/base_place.hpp"

class BasePlaceManager;

/// Lets something that is not in the scene, such as a belt item's template, name a row.
class ScriptablePlaceManager : public BelkoAssets::ScriptableValue::ScriptableValue<engine::Ref<BasePlaceManager>> {};

/// A row of places of one kind. It opens as many as its upgrade allows, and names the row that they hand their food to.
class BasePlaceManager : public engine::Component {
public:
    using MoveCondition = IngredientParameters::MoveCondition;

    /// What a whole dish asks of the place that it moves to.
    static const MoveCondition& EmptyPlace();

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    virtual PlaceManagerParameters& BaseParams() const = 0;
    /// In the order in which they open and fill.
    const std::vector<engine::Ref<BasePlace>>& Places() const { return places; }
    const engine::Asset<ScriptablePlaceManager>& SharedAs() const { return sharedAs; }
    /// Empty for the last row of a chain.
    const engine::Ref<BasePlaceManager>& NextPlaceManager() const { return nextPlaceManager; }

    /// The first open place that meets the condition, or null.
    BasePlace* HasPlace(const MoveCondition& condition) const;
    std::vector<BasePlace*> AvailablePlaces(const MoveCondition& condition) const;
    /// The same, into a list that keeps its memory.
    void ListAvailablePlaces(const MoveCondition& condition, std::vector<engine::Ref<BasePlace>>& list) const;
    int AvailablePlacesCount(const MoveCondition& condition) const;

    /// For a row whose places are opened by whatever fills it.
    void OverrideUnlockedCount(int count);
    void SetUnlockState();

private:
    std::vector<engine::Ref<BasePlace>> places;
    engine::Ref<BasePlaceManager> nextPlaceManager;
    engine::Asset<ScriptablePlaceManager> sharedAs;
    std::optional<int> overriddenUnlockedCount;
};

/// A row that knows the type of its parameters.
template <class TParameters>
class PlaceManager : public BasePlaceManager {
public:
    void Describe(engine::Schema& schema) override {
        schema.Required("myParams", myParams);
        BasePlaceManager::Describe(schema);
    }

    PlaceManagerParameters& BaseParams() const override { return *myParams; }
    TParameters& MyParams() const { return *myParams; }

private:
    engine::Asset<TParameters> myParams;
};
