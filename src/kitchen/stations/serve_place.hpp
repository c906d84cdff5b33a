#pragma once

#include "kitchen/stations/place_manager.hpp"

class ServePlaceManager : public PlaceManager<ServePlaceManagerParameters> {
public:
    bool IsTemplateMode() const { return MyParams().TemplateMode(); }
};

/// A plate: whatever lands on it is ready to serve.
class ServePlace : public Place<ServePlaceManager> {
public:
    void Describe(engine::Schema& schema) override;

    bool IsEmpty() const override;
    bool ContainsIngredient(const IngredientParameters& ingredient) const override;
    bool AddDish(Dish& dish) override;
    bool AddIngredient(IngredientParameters& ingredient) override { return Add(ingredient, true); }
    /// Makes no sound.
    void AddIngredient2(IngredientParameters& ingredient) override { Add(ingredient, false); }
    bool CanServe() const override { return true; }

protected:
    void OnSingleClick() override;
    void OnDoubleClick() override;

private:
    bool Add(IngredientParameters& ingredient, bool playAudio);

    engine::Ref<engine::Object> dishHolder;
};

/// One tap area for several plates, such as a juicer's body for its glasses. The first with food on it gets the tap.
class ServePlaceGroupClickable : public engine::Component, public engine::TapHandler {
public:
    void Describe(engine::Schema& schema) override;
    void OnTap() override;

private:
    std::vector<engine::Ref<ServePlace>> servePlaces;
};
