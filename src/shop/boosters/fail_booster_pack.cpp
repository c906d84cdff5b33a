/*
 * Offers a paid pack of the booster that could rescue a failed level, for as long as a timer runs.
 * The button, as it activates, makes the matching rescue current in the shared data asset and, if
 * the player has none of that booster, starts its timer. It then shows its content and, for a new
 * offer, opens the screen, which reads the same data. Both poll the timer in a routine once per
 * frame and hide when it no longer runs.
 */
#include "shop/boosters/fail_booster_pack.hpp"

#include "foundation/time/scriptable_timer.hpp"
#include "foundation/time/time_span_formatter.hpp"
#include "gamedata/economy/booster.hpp"
#include "kitchen/popups/fail_menu.hpp"
#include "monetization/shopping/shopping_manager.hpp"

using Monetization::Shopping::ShoppingManager;

namespace {
const engine::Registration<FailBoosterPackData, FailBoosterPackScreen, FailBoosterPackButton> registration;
}

void FailBoosterPackData::Rescue::Describe(engine::Schema& schema) {
    schema.Required("booster", booster);
    schema.Required("timer", timer);
    schema.Field("overrideIcon", overrideIcon);
}

void FailBoosterPackData::Describe(engine::Schema& schema) {
    schema.Required("secondChance", secondChance);
    schema.Required("addCustomers", addCustomers);
    schema.Required("addTime", addTime);
}

void FailBoosterPackData::Choose(IFailMenu::PromptType failure) {
    using enum IFailMenu::PromptType;
    // Whatever is neither outOfTime nor outOfCustomers falls to secondChance. Before the first
    // call the current rescue has no booster or timer, so this has to run before the getters that
    // dereference them.
    current = failure == outOfTime ? addTime : failure == outOfCustomers ? addCustomers : secondChance;
}

engine::Sprite FailBoosterPackData::CurrentIcon() const {
    return current.overrideIcon ? current.overrideIcon : current.booster->Icon();
}

const Product* FailBoosterPackData::GetCurrentProduct() const {
    // A pack matches when the booster is anywhere among its goods, not just in first place. The
    // first match in catalogue order wins.
    for (const Product& pack : ShoppingManager::GetProductsOfType("failBooster"))
        if (FindItem(pack, current.booster->Type())) return &pack;
    return nullptr;
}

bool FailBoosterPackData::IsTimerRunning() const {
    return current.timer->IsStarted() && !current.timer->IsFinished();
}

engine::TimeSpan FailBoosterPackData::RemainingTime() const {
    // A remainder below zero is shown as zero.
    return engine::TimeSpan::FromSeconds(std::max(current.timer->Remaining(), 0.0f));
}

void FailBoosterPackScreen::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("boosterIcon", boosterIcon);
    schema.Required("titleText", titleText);
    schema.Required("countText", countText);
    schema.Required("timerText", timerText);
    schema.Required("priceTag", priceTag);
}

void FailBoosterPackScreen::OnCreate() {
    Screen().onShow.Add(this, &FailBoosterPackScreen::OnShow);
    ShoppingManager::PurchaseSucceeded().Add(this, &FailBoosterPackScreen::OnPurchaseSucceeded);
}

void FailBoosterPackScreen::OnShow() {
    const Product* product = data->GetCurrentProduct();
    // With no pack to sell, the screen is reported hidden at once, before the price tag or the
    // countdown is touched.
    if (!product) return Screen().OnHidden();

    timer = data->CurrentTimer();
    priceTag->SetProduct(*product);
    ProductBadge::ShowAll(Owner(), *product);
    titleText->SetTerm(NameOf(*product));
    countText->SetText(fmt::format("x{}", AmountOf(*product, data->CurrentBooster().Type())));
    boosterIcon->SetSprite(data->CurrentIcon());
    // A countdown left from an earlier showing is stopped first, or two of them would write to the
    // same text.
    StopAllRoutines();
    StartRoutine(CountDown());
}

engine::Routine FailBoosterPackScreen::CountDown() {
    while (Screen().IsShown() && data->IsTimerRunning()) {
        const engine::TimeSpan left = data->RemainingTime();
        // The hours are the total, not the hours of a day, so nothing is lost past 24: one day,
        // two hours and five minutes read "26:05:00". The cast drops the fraction that the minutes
        // and seconds already show.
        timerText->SetText(fmt::format("{:02}:{:02}:{:02}", int(left.TotalHours()), left.Minutes(), left.Seconds()));
        co_await engine::NextFrame();
    }
    // The loop also ends when something else has hidden the screen, and then there is nothing left
    // to hide.
    if (Screen().IsShown()) Screen().Hide();
}

void FailBoosterPackScreen::OnPurchaseSucceeded(const std::string& productId) {
    // With its timer cleared, the screen closes by itself.
    if (priceTag->Sells(productId)) timer->Clear();
}

void FailBoosterPackButton::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("content", content);
    schema.Required("boosterIcon", boosterIcon);
    schema.Required("timerText", timerText);
    schema.Action("ShowScreen", &FailBoosterPackButton::ShowScreen);
}

void FailBoosterPackButton::OnCreate() {
    failMenu = Owner().GetInParents<FailMenu>();
    screen = engine::FindFirst<FailBoosterPackScreen>();
    // OnActivate needs the menu and ShowScreen needs the screen, so the object is switched off
    // when either was not found.
    if (!failMenu || !screen) Owner().SetActive(false);
}

void FailBoosterPackButton::OnActivate() {
    // Hidden first, so that each early return below leaves nothing on show; CountDown switches it
    // on again.
    content->SetActive(false);
    data->Choose(failMenu->CurrentPromptType());
    if (data->CurrentBooster().Count() > 0) return;

    // Has to be read before StartTimer, after which an offer no longer looks new. Only a new offer
    // opens the screen by itself; on later activations the player has to press the button.
    const bool isNewOffer = !data->CurrentTimer().IsStarted();
    data->CurrentTimer().StartTimer();
    const Product* product = data->GetCurrentProduct();
    if (!product || !data->IsTimerRunning()) return;

    boosterIcon->SetSprite(data->CurrentIcon());
    ProductBadge::ShowAll(*content, *product);
    StartRoutine(CountDown());
    if (isNewOffer) StartRoutine(ShowScreenSoon());
}

engine::Routine FailBoosterPackButton::CountDown() {
    content->SetActive(true);
    while (data->IsTimerRunning()) {
        timerText->SetText(TimeSpanFormatter::Instance().Format(data->RemainingTime()));
        co_await engine::NextFrame();
    }
    content->SetActive(false);
}

engine::Routine FailBoosterPackButton::ShowScreenSoon() {
    // For one second the player sees just the fail popup with the button in it.
    co_await engine::RealSeconds(1);
    ShowScreen();
}
