#pragma once

#include "kitchen/stations/bake_place.hpp"
#include "kitchen/stations/side_dish_dispenser.hpp"

class IntermediatePlace;

/// A pot that a tap fills and starts, and whose soup goes into every waiting bowl at once.
class BakePlace_WaterParkSoup : public BakePlace {
public:
    bool FillsItself() const override { return true; }
    bool FillsAllNextPlaces() const override { return true; }

private:
    void OnSingleClick() override;
    bool TryMoveToNextPlace() override;
};

/// Pounds a salad in several rounds. The first starts when its ingredients are together, and each other with a tap.
/// Its parameters must make it manual, or the first round would deliver.
class SideDishDispenser_WaterParkThaiSalad : public SideDishDispenser {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTap() override;

    Inputs RequiredInputs() const override;
    bool AwaitsTap() const override { return currentPreparationCount > 0 && tapIndicator->IsActiveSelf(); }
    bool HasRequiredIngredients() const;

private:
    void OnIngredientAdded();
    engine::Routine Prepare() override;
    void ProvideIngredients() override;

    int requiredPreparationCount = 3;
    engine::Ref<engine::Object> tapIndicator;
    engine::Ref<IntermediatePlace> intermediatePlace;
    std::vector<engine::Asset<IngredientParameters>> requiredIngredients;
    int currentPreparationCount = 0;
};
