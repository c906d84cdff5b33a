/*
 * Shows the player's energy, the countdown to the next point and the prices of getting more. Two
 * separate paths fill it: UpdateRecoveringEnergyUI redraws bolts, countdown and ad button from the
 * game timer while the window is active, and also when recovery ends. ShowPrices fills the prices
 * on activation and again when the shop reports that it is initialized.
 */
#include "meta/energy/energy_window.hpp"

#include "engine/text/text.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/time/game_timer.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/catalogue/product.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/remote/economy_records.hpp"
#include "monetization/ads/ad_event.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/reward_ad_manager.hpp"
#include "monetization/shopping/shopping_manager.hpp"

namespace {

const engine::Registration<EnergyWindow> registration;

// The first energy item decides: a product with 500 coins and 60 energy gives 60. A null product,
// or one without energy, gives 0.
int UnlimitedMinutes(const Monetization::Shopping::Product* product) {
    if (product)
        for (const auto& item : product->Items())
            if (item.type == CurrencyType::Energy) return item.amount;
    return 0;
}

}  // namespace

void EnergyWindow::Describe(engine::Schema& schema) {
    schema.Required("windowController", windowController);
    schema.Required("bolts", bolts);
    schema.Required("timeText", timeText);
    schema.Required("fullText", fullText);
    schema.Required("refillPriceText", refillPriceText);
    schema.Required("unlimitedEnergyPriceText", unlimitedEnergyPriceText);
    schema.Required("unlimitedEnergyTimeText", unlimitedEnergyTimeText);
    schema.Required("energyAdButton", energyAdButton);
    schema.Required("adReward", adReward);
    schema.Action("ShowAd", &EnergyWindow::ShowAd);
}

void EnergyWindow::OnCreate() {
    Energy::Instance().RecoveringTime().OnEnded.Add(this, &EnergyWindow::UpdateRecoveringEnergyUI);
    // The shop may become ready after the window was opened, so the prices are written again then.
    Monetization::Shopping::ShoppingManager::Initialized().Add(this, &EnergyWindow::ShowPrices);
}

void EnergyWindow::OnActivate() {
    // An empty store logs "EnergyMenu:NoEnergy" and "EnergyMenu_NoEnergy"; any other opening ends
    // in "Click".
    const std::string reason = Energy::Instance().Count() <= 0 ? "NoEnergy" : "Click";
    TovoAnalyticEvents::LogEvent("EnergyMenu:" + reason, "EnergyMenu_" + reason);
    ShowPrices();
    GameTimer::Register(this, &EnergyWindow::UpdateRecoveringEnergyUI);
}

void EnergyWindow::OnDeactivate() {
    GameTimer::UnRegister(this, &EnergyWindow::UpdateRecoveringEnergyUI);
}

void EnergyWindow::ShowAd() {
    // Closed before the ad is requested, so the window is not left open behind it.
    windowController->CloseWindow();
    AdManager::Instance().ShowAd(*adReward, "RecoverEnergy");
}

void EnergyWindow::UpdateRecoveringEnergyUI() {
    Energy& energy = Energy::Instance();
    const bool isRecovering = energy.RecoveringTime().IsCoolingDown();
    // Three points light bolts 0 to 2. A count above the number of bolts simply lights them all.
    for (int i = 0; i < std::ssize(bolts); ++i) bolts[i]->SetActive(i < energy.Count());
    // The countdown needs the World scene as well, while fullText depends on recovery alone.
    // During recovery in another scene neither is shown.
    timeText->Owner().SetActive(isRecovering && LoadingManager::CurrentScene() == GameScene::World);
    timeText->SetParameter("Time", CountdownText(engine::TimeSpan::FromSeconds(double(energy.SecondsToNextPoint()))));
    fullText->SetActive(!isRecovering);
    // Needs a point to be missing, an ad to be ready and this reward to be still watchable; the
    // timer keeps the answer current.
    energyAdButton->SetActive(isRecovering && AdEvent::Instance().IsAdReady() && adReward->CanWatch());
}

void EnergyWindow::ShowPrices() {
    const Energy& energy = Energy::Instance();
    refillPriceText->SetNumber(energy.Remote().RefillCost());
    unlimitedEnergyPriceText->SetText(Monetization::Shopping::GetPriceString(energy.Product()));
    unlimitedEnergyTimeText->SetParameter("Minutes", UnlimitedMinutes(energy.Product()));
}
