/*
 * Turns the player's answer into one `Closed` signal, whether it comes from a button, from the
 * back key or from the screen itself. The base class owns that signal and its callers; the derived
 * screen decides from energy and the two event stakes whether there is anything to ask. The same
 * three checks serve `CanShow` and the drawing in `OnShow`, so the indicators agree with the
 * reason for showing.
 */
#include "kitchen/popups/lose_confirmation_screen.hpp"

#include "engine/text/text.hpp"
#include "gamedata/economy/energy.hpp"

namespace {
const engine::Registration<LoseConfirmationScreen> registration;
}

void LoseConfirmationScreenBase::Describe(engine::Schema& schema) {
    schema.Action("GiveUp", &LoseConfirmationScreenBase::GiveUp);
    schema.Action("PlayOn", &LoseConfirmationScreenBase::PlayOn);
}

void LoseConfirmationScreenBase::OnCreate() {
    Screen().backInvoked.Add(this, [this] { InvokeClosed(false); });
}

void LoseConfirmationScreenBase::GiveUp() {
    // Listeners run inside `InvokeClosed`, so hiding comes first and whatever they do next finds
    // this screen already told to hide.
    Screen().Hide();
    InvokeClosed(true);
}

void LoseConfirmationScreenBase::PlayOn() {
    Screen().Hide();
    InvokeClosed(false);
}

void LoseConfirmationScreen::Describe(engine::Schema& schema) {
    LoseConfirmationScreenBase::Describe(schema);
    schema.Required("energyIndicator", energyIndicator);
    schema.Required("foodRushIndicator", foodRushIndicator);
    schema.Required("foodRushScoreText", foodRushScoreText);
    schema.Required("pizzaDeliveryIndicator", pizzaDeliveryIndicator);
    schema.Required("pizzaDeliveryScoreText", pizzaDeliveryScoreText);
    schema.Required("promptText", promptText);
    schema.Required("promptText_energy", promptText_energy);
    schema.Required("promptText_collectible", promptText_collectible);
    schema.Required("promptText_energyAndCollectible", promptText_energyAndCollectible);
    schema.Required("energy", energy);
    schema.Field("foodRushData", foodRushData);
    schema.Field("pizzaDeliveryData", pizzaDeliveryData);
}

void LoseConfirmationScreen::OnCreate() {
    LoseConfirmationScreenBase::OnCreate();
    Screen().onShow.Add(this, &LoseConfirmationScreen::OnShow);
}

bool LoseConfirmationScreen::IsEnergyAtStake() const {
    return !energy->IsUnlimited() && !energy->IsMax();
}

bool LoseConfirmationScreen::IsFoodRushAtStake() const {
    // The event data is optional, and the null test must stay first. A running event with a
    // pending score of 0 has nothing to lose.
    return foodRushData && foodRushData->IsFoodRushRunning() && foodRushData->PendingScore() > 0;
}

bool LoseConfirmationScreen::IsPizzaDeliveryAtStake() const {
    return pizzaDeliveryData && pizzaDeliveryData->IsDeliveryAtStake();
}

void LoseConfirmationScreen::OnShow() {
    // The stakes are checked again here, as they may have gone since the caller asked. With none
    // left the answer is "give up", so whoever waits for `Closed` still gets one and can carry on.
    if (!CanShow()) {
        Screen().OnHidden();
        InvokeClosed(true);
        return;
    }
    const bool hasEnergy = IsEnergyAtStake(), hasFoodRush = IsFoodRushAtStake(), hasPizza = IsPizzaDeliveryAtStake();
    energyIndicator->SetActive(hasEnergy);
    foodRushIndicator->SetActive(hasFoodRush);
    pizzaDeliveryIndicator->SetActive(hasPizza);
    if (hasFoodRush) foodRushScoreText->SetNumber(foodRushData->PendingScore());
    if (hasPizza) pizzaDeliveryScoreText->SetNumber(pizzaDeliveryData->ScoreOfWin());

    // `CanShow` has passed, so without energy at least one event is at stake and the collectible
    // wording fits.
    if (!hasEnergy)
        promptText->SetTerm(promptText_collectible);
    else
        promptText->SetTerm(hasFoodRush || hasPizza ? promptText_energyAndCollectible : promptText_energy);
}
