/*
 * Draws the current offer on the map button and in its window, and a fallback bundle in a window
 * of its own. While active, button and window each listen to the shared timer; a tick either
 * refreshes the text or ends the countdown, moves the early chain on where it can, and stops
 * listening. The end event raised on the way tells the listeners to clear the offer away.
 */
#include "shop/offers/special_offer_screens.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/time/game_timer.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/economy/gem_spending.hpp"
#include "shop/offers/special_offer_info.hpp"

namespace {
const engine::Registration<SpecialOfferButton, SpecialContainer, SpecialOfferWindow, DefaultSpecialOfferWindow>
    registration;
}

// Hours are not wrapped into days: one day, 2 hours, 5 minutes and 7 seconds give 26 hours in
// front.
std::string SpecialOfferUI::TimeText(engine::TimeSpan remaining) {
    return fmt::format("{}:{:02}:{:02}", long(remaining.TotalHours()), remaining.Minutes(), remaining.Seconds());
}

void SpecialOfferUI::Describe(engine::Schema& schema) {
    schema.Required("timeText", timeText);
    schema.Required("standingOfferString", standingOfferString);
}

void SpecialOfferUI::OnActivate() {
    if (const Product* offer = SpecialOfferInfo::Instance().SpecialOffer()) ProductBadge::ShowAll(Owner(), *offer);
    GameTimer::Register(this, &SpecialOfferUI::SetTimeText);
}

void SpecialOfferUI::OnDeactivate() {
    GameTimer::UnRegister(this, &SpecialOfferUI::SetTimeText);
}

void SpecialOfferUI::SetTimeText() {
    SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
    if (!offers.IsCountingDown()) {
        // The early chain moves on before the display stops, so the next offer's number and end
        // time are already saved when `OnTimeEnded` runs.
        if (offers.EarlyPackageInfo().CanHandOver()) offers.OnEarlyTimeEnded();
        OnTimeEnded();
    } else if (offers.RemainingTime().TotalDays() > 365) {
        // Reached only above 365 days; exactly 365 still shows as 8760:00:00.
        timeText->SetTerm(standingOfferString);
    } else {
        timeText->SetText(TimeText(offers.RemainingTime()));
    }
}

void SpecialOfferUI::OnTimeEnded() {
    timeText->SetText("00:00");
    GameTimer::UnRegister(this, &SpecialOfferUI::SetTimeText);
}

void SpecialOfferButton::OnTimeEnded() {
    SpecialOfferUI::OnTimeEnded();
    Owner().SetActive(false);
    // Without an early hand-over nothing in the tick has announced the end yet, so it is done
    // here.
    SpecialOfferInfo::Instance().OnSpecialOfferEnded().Raise();
}

void SpecialContainer::OnEnabled(const std::vector<Item>& items) const {
    BundleItem::ShowAll(specialItems, items, BundleItem::Pictures::large);
}

void SpecialOfferWindow::Describe(engine::Schema& schema) {
    SpecialOfferUI::Describe(schema);
    schema.Required("specialContainers", specialContainers);
    schema.Required("bundleItemsParent", bundleItemsParent);
    schema.Required("titleText", titleText);
    schema.Required("priceTag", priceTag);
    schema.Action("OnClick", &SpecialOfferWindow::OnClick);
}

void SpecialOfferWindow::OnActivate() {
    const SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
    const Product* offer = offers.SpecialOffer();
    // Leaving here also skips the base activation, so no countdown is registered without an offer.
    if (!offer) return;

    if (!specialContainer) {
        // The offer needs at least one good. More goods than arrangements use the last one: 7
        // goods with 4 arrangements pick index 3.
        const std::size_t goods = std::min(offer->Items().size(), specialContainers.size());
        specialContainer = engine::Instantiate(*specialContainers.at(goods - 1), bundleItemsParent.Get());
    }
    specialContainer->OnEnabled(offer->Items());
    titleText->SetTerm(offers.TopTitleText());
    priceTag->SetProduct(*offer);
    SpecialOfferUI::OnActivate();
}

void SpecialOfferWindow::OnClick() {
    priceTag->Purchase();
    TovoAnalyticEvents::LogEvent("SpecialOffer:Clicked", "SpecialOffer_Clicked");
}

void DefaultSpecialOfferWindow::Describe(engine::Schema& schema) {
    schema.Required("bannerText", bannerText);
    schema.Required("energyText", energyText);
    schema.Required("gemsCountText", gemsCountText);
    schema.Required("boosterCountText", boosterCountText);
    schema.Required("priceTag", priceTag);
    schema.Action("Open", &DefaultSpecialOfferWindow::Open);
}

void DefaultSpecialOfferWindow::Open() {
    const Product* bundle = FirstOnSale("special");
    if (!bundle) return ShopOpener::Instance().OpenGemsPage("");

    bannerText->SetTerm(TextOf(*bundle, "title"));
    // The amount is divided by 60 for display, so 180 reads as 3.
    energyText->SetParameter("Value", AmountOf(*bundle, CurrencyType::Energy, 60) / 60);
    gemsCountText->SetNumber(AmountOf(*bundle, CurrencyType::Gem, 100));
    boosterCountText->SetParameter("Value", AmountOf(*bundle, CurrencyType::NoBurn, 1));
    ProductBadge::ShowAll(Owner(), *bundle);
    priceTag->SetProduct(*bundle);
    // Opened last, when the texts and the price are filled in.
    Owner().Require<WindowController>().OpenWindow();
}
