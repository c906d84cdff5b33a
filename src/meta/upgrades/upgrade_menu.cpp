/*
 * Runs the purchase of one upgrade step, from the popup to the payment. Open stores the item, the
 * price and the callback that takes the step, and fills the widgets. A tap on the button splits
 * the price into coins and gems: with enough coins the step is applied at once, otherwise
 * UpgradeWithGemScreen collects the gems first and then runs the same ApplyUpgrade. That method
 * takes the step, tells the listeners, subtracts the coins and closes the popup.
 */
#include "meta/upgrades/upgrade_menu.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/audio/audio_event.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "meta/upgrades/upgrade_stars.hpp"

namespace {

const engine::Registration<UpgradeItemDisplay, UpgradeWithGemScreen, UpgradeMenu> registration;

// A started group of missing coins costs a whole gem.
constexpr int coinsPerGem = 50;

struct MenuStatics {
    engine::Ref<UpgradeMenu> instance;
};

Currency& Coins() {
    return CurrencyProvider::Instance().GetCurrency(CurrencyType::Coin);
}

}  // namespace

// With a price of 120 and 30 coins owned, 90 are missing: (90 + 49) / 50 gives 2 gems, and the 30
// coins go too. One missing coin already costs a gem, so zero gems means that the coins cover the
// whole price.
UpgradePayment UpgradePayment::For(int price, int coinsOwned) {
    if (coinsOwned >= price) return {.coins = price};
    return {.coins = coinsOwned, .gems = (price - coinsOwned + coinsPerGem - 1) / coinsPerGem};
}

void UpgradeItemDisplay::Describe(engine::Schema& schema) {
    schema.Required("currentText", currentText);
    schema.Required("arrow", arrow);
    schema.Required("upgradedText", upgradedText);
}

void UpgradeItemDisplay::Show(int currentAmount, int upgradedAmount) {
    currentText->SetNumber(currentAmount);
    upgradedText->SetNumber(upgradedAmount);
    // When the step leaves the value as it is, only the current amount is shown.
    arrow->SetActive(currentAmount != upgradedAmount);
    upgradedText->Owner().SetActive(currentAmount != upgradedAmount);
    Owner().SetActive(true);
}

void UpgradeWithGemScreen::Describe(engine::Schema& schema) {
    schema.Required("coinCostText", coinCostText);
    schema.Required("gemCostText", gemCostText);
    schema.Action("Purchase", &UpgradeWithGemScreen::Purchase);
}

void UpgradeWithGemScreen::Show(int coinCost, int gemCost, std::function<void()> onUpgradeApplied) {
    coinCostText->SetNumber(coinCost);
    gemCostText->SetNumber(gemCost);
    gems = gemCost;
    onPaid = std::move(onUpgradeApplied);
    Screen().Show();
}

// Does nothing without a stored callback, so a tap after a completed purchase has no effect.
void UpgradeWithGemScreen::Purchase() {
    if (!onPaid) return;
    const auto onPurchased = [this] {
        Screen().Hide();
        // Empties onPaid before the callback runs, so each Show pays for one step only.
        std::exchange(onPaid, nullptr)();
    };
    InternalShoppingHelper::Instance().Purchase(gems, onPurchased, "Ingredient");
}

UpgradeMenu& UpgradeMenu::Instance() {
    return *engine::Slot<MenuStatics>().instance;
}

void UpgradeMenu::Describe(engine::Schema& schema) {
    PopupMenu::Describe(schema);
    schema.Required("countUpgradeItemDisplay", countUpgradeItemDisplay);
    schema.Required("timeUpgradeItemDisplay", timeUpgradeItemDisplay);
    schema.Required("priceUpgradeItemDisplay", priceUpgradeItemDisplay);
    schema.Required("upgradableIcon", upgradableIcon);
    schema.Required("stars", stars);
    schema.Required("maxedGroup", maxedGroup);
    schema.Required("hasUpgradeGroup", hasUpgradeGroup);
    schema.Required("upgradeButtonPriceGroup", upgradeButtonPriceGroup);
    schema.Required("upgradeButtonMaxedGroup", upgradeButtonMaxedGroup);
    schema.Required("priceText", priceText);
    schema.Required("upgradeWithGemScreen", upgradeWithGemScreen);
    schema.Required("openedEvent", openedEvent);
    schema.Required("upgradeAppliedEvent", upgradeAppliedEvent);
    schema.Field("upgradeAudio", upgradeAudio);
    schema.Action("OnUpgradeButtonClicked", &UpgradeMenu::OnUpgradeButtonClicked);
}

void UpgradeMenu::OnCreate() {
    auto& instance = engine::Slot<MenuStatics>().instance;
    // The first menu keeps the slot. A second one destroys itself before the popup's own set-up
    // runs.
    if (instance) return Owner().Destroy();
    instance = this;
    PopupMenu::OnCreate();
}

void UpgradeMenu::Open(Upgradable& item, const Upgrades::UpgradeInfo& upgradeInfo,
                       std::function<void()> onUpgradeApplied, int kitchen) {
    upgradable = item;
    takeStep = std::move(onUpgradeApplied);
    kitchenIndex = kitchen;
    // Kept for the button, so that the player is charged the price that was shown on opening.
    coinCost = upgradeInfo.price;

    upgradableIcon->SetSprite(item.CurrentUpgradeSprite());
    stars->Show(item);
    ShowChanges(upgradeInfo);
    // The two pairs of groups are switched in opposition: an item with no upgrades left shows the
    // maxed ones, and its button only closes the popup.
    hasUpgradeGroup->SetActive(item.HasUpgradesLeft());
    upgradeButtonPriceGroup->SetActive(item.HasUpgradesLeft());
    maxedGroup->SetActive(!item.HasUpgradesLeft());
    upgradeButtonMaxedGroup->SetActive(!item.HasUpgradesLeft());
    priceText->SetNumber(coinCost);
    Open();
    openedEvent->Raise();
}

// Ignored unless the popup is shown.
void UpgradeMenu::OnUpgradeButtonClicked() {
    if (!IsShown()) return;
    if (!upgradable->HasUpgradesLeft()) return Close();

    // The split is made once, at the tap. The callback carries it along, so the coins named on the
    // gem screen are the coins that ApplyUpgrade subtracts.
    const UpgradePayment payment = UpgradePayment::For(coinCost, Coins().Count());
    if (payment.gems == 0)
        ApplyUpgrade(payment);
    else
        upgradeWithGemScreen->Show(payment.coins, payment.gems, [this, payment] { ApplyUpgrade(payment); });
}

// The rows are reused from one opening to the next, so all are hidden first. After that, a visible
// row means that this step has already filled it, and a second change of the same type is logged
// and dropped.
void UpgradeMenu::ShowChanges(const Upgrades::UpgradeInfo& upgradeInfo) {
    countUpgradeItemDisplay->Hide();
    timeUpgradeItemDisplay->Hide();
    priceUpgradeItemDisplay->Hide();
    for (const Upgrades::UpgradeItem& change : upgradeInfo.upgradeItems) {
        UpgradeItemDisplay& row = RowOf(change.type);
        if (row.Visible())
            engine::Log::Error("UPGRADABLE SEEMS TO HAVE TWO UPGRADE ITEMS OF THE SAME TYPE!");
        else
            row.Show(change.currentValue, change.upgradedValue);
    }
}

UpgradeItemDisplay& UpgradeMenu::RowOf(Upgrades::UpgradeItemType type) const {
    using enum Upgrades::UpgradeItemType;
    // Every type other than count and time lands in the price row.
    return *(type == count ? countUpgradeItemDisplay : type == time ? timeUpgradeItemDisplay : priceUpgradeItemDisplay);
}

// The step is taken before the event is raised, because listeners such as RecommendedRibbon look
// at the items' new state and prices.
void UpgradeMenu::ApplyUpgrade(UpgradePayment payment) {
    takeStep();
    upgradeAppliedEvent->Raise();
    // Only the coin part is taken here; the gem screen has dealt with the gems by now.
    Coins().Sub(payment.coins);
    // The daily task is given the coin part alone, which is 0 when the player had no coins.
    DailyTaskManager::Instance().SetResult(
        IsFood(*upgradable) ? TaskType::upgradefoodcoin : TaskType::upgradecookercoin, payment.coins);
    if (upgradeAudio) upgradeAudio->Play();
    SendAnalyticEvent(payment.gems);
    Close();
}

void UpgradeMenu::SendAnalyticEvent(int gemCost) const {
    // Read after the step was taken; a state of 1 is logged as S3.
    const int litStars = upgradable->UpgradeState() + 2;
    TovoAnalyticEvents::LogEvent(
        "UpgradeEvent", "UpgradeEvent",
        fmt::format("_L.{}-{}{}_RN.{}_GC.{}_S{}", LastPlayedLevel::LevelIndex(), LastPlayedLevel::SubLevelIndex(),
                    TovoAnalyticEvents::TovoTermString(TovoTermEnum::GR), kitchenIndex, gemCost, litStars));
}
