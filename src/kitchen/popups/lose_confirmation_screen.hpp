#pragma once

#include "belko_assets/screens/ui_screen.hpp"
#include "kitchen/popups/event_stakes.hpp"

class Energy;

namespace engine {
class Text;
}

/// Asks whether the player really wants to give the level up. The fail popup finds all of its scene's, and shows in
/// turn those that have something to say as it opens. The back key answers "no".
class LoseConfirmationScreenBase : public BelkoAssets::UiScreenSystem::UiScreenImpl {
public:
    /// Gives data the actions `GiveUp` and `PlayOn`.
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    /// May be asked before `OnCreate`.
    virtual bool CanShow() const = 0;
    /// The lowest is asked first.
    virtual int Priority() const = 0;

    // Both hide the screen, and then answer.
    void GiveUp();
    void PlayOn();

    /// True gives the level up.
    engine::Signal<bool> Closed;

protected:
    void InvokeClosed(bool loseConfirmed) const { Closed.Raise(loseConfirmed); }
};

/// Shows the energy and the event points that giving up would cost.
class LoseConfirmationScreen : public LoseConfirmationScreenBase {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool CanShow() const override { return IsEnergyAtStake() || IsFoodRushAtStake() || IsPizzaDeliveryAtStake(); }
    int Priority() const override { return 0; }

private:
    void OnShow();
    bool IsEnergyAtStake() const;
    bool IsFoodRushAtStake() const;
    bool IsPizzaDeliveryAtStake() const;

    engine::Ref<engine::Object> energyIndicator, foodRushIndicator, pizzaDeliveryIndicator;
    engine::Ref<engine::Text> foodRushScoreText, pizzaDeliveryScoreText, promptText;
    engine::Term promptText_energy, promptText_collectible, promptText_energyAndCollectible;
    engine::Asset<Energy> energy;
    engine::Asset<IFoodRushStake> foodRushData;
    engine::Asset<IPizzaDeliveryStake> pizzaDeliveryData;
};
