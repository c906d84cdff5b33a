/*
 * Shows the shop page that ShopOpener holds, in one of two layouts, and raises an event when the
 * shop goes away. ChangePage stores the new page in the opener before it calls the virtual
 * SetPage, which reads it back from there. Activation calls SetPage too, so the shop opens at the
 * page stored last. ShopWindow finds tab and page by number, while the tabs and pages of ShopPanel
 * compare their own type with the current one.
 */
#include "shop/window/shop_window.hpp"

#include "belko_assets/events/game_event.hpp"
#include "engine/animation/animator.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/audio/audio_event.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"

namespace {

const engine::Registration<ShopWindow, ShopTab, ShopPage, ShopPanel, ShopPanelController, ShopPacksAnimationsController>
    registration;

constexpr float secondsBetweenCards = 0.06f;

}  // namespace

void ShopWindowBase::Describe(engine::Schema& schema) {
    schema.Required("onShopClosed", onShopClosed);
    schema.Action("ChangePage", &ShopWindowBase::ChangePage);
    schema.Action("SetPage", &ShopWindowBase::SetPage);
}

void ShopWindowBase::OnDeactivate() {
    // Tied to the object being switched off, so the code that closes the shop need not raise the
    // event itself.
    onShopClosed->Raise();
}

void ShopWindowBase::ChangePage(ShopOpener::ShopPage shopPage) {
    ShopOpener::Instance().SetCurrentShopPage(shopPage);
    // Page changes during the tutorial are not logged. Otherwise the page of gems gives
    // "Shop:Gems:Tab" and "Shop_Gems_Tab".
    if (!MapTutorialState::Current().isRunning) {
        const std::string_view name = engine::EnumName(shopPage);
        TovoAnalyticEvents::LogEvent(fmt::format("Shop:{}:Tab", name), fmt::format("Shop_{}_Tab", name));
    }
    SetPage();
}

void ShopWindow::Describe(engine::Schema& schema) {
    ShopWindowBase::Describe(schema);
    schema.Required("currentTab", currentTab);
    schema.Required("titleText", titleText);
    schema.Required("tabs", tabs);
    schema.Required("pages", pages);
}

void ShopWindow::SetPage() {
    const ShopOpener::ShopPage page = ShopOpener::Instance().CurrentShopPage();
    // One number serves both lists, so they must follow the order of the enumeration. A page
    // without a tab throws at the next line, before any page is switched.
    const auto shown = std::size_t(page);
    currentTab->SetPosition(tabs.at(shown)->Position());
    for (std::size_t index = 0; index < pages.size(); ++index) pages[index]->SetActive(index == shown);
    titleText->SetTerm(engine::Term(fmt::format("UI/{}", engine::EnumName(page))));
}

void ShopTab::Describe(engine::Schema& schema) {
    schema.Required("type", type);
    schema.Required("image", image);
    schema.Required("selectedSprite", selectedSprite);
    schema.Required("notSelectedSprite", notSelectedSprite);
    schema.Required("selectedText", selectedText);
    schema.Required("notSelectedText", notSelectedText);
}

void ShopTab::SetState(ShopOpener::ShopPage selectedType) {
    const bool isSelected = selectedType == type;
    image->SetSprite(isSelected ? selectedSprite : notSelectedSprite);
    selectedText->SetActive(isSelected);
    notSelectedText->SetActive(!isSelected);
}

void ShopPanel::Describe(engine::Schema& schema) {
    ShopWindowBase::Describe(schema);
    schema.Required("shopTabs", shopTabs);
    schema.Required("shopPages", shopPages);
}

void ShopPanel::SetPage() {
    const ShopOpener::ShopPage shown = ShopOpener::Instance().CurrentShopPage();
    for (const auto& tab : shopTabs) tab->SetState(shown);
    for (const auto& page : shopPages) page->SetState(shown);
}

void ShopPanelController::CloseWindow() {
    constexpr std::string_view closingState = "ShopPanel_Close";
    // A second call during the closing animation would start it and its sound over again.
    if (!IsOpen() || animator->StateName() == closingState) return;
    animator->Play(closingState);
    if (closingAudio) closingAudio->Play();
}

engine::Routine ShopPacksAnimationsController::Deal() {
    // The first card waits too, so three animated cards start after about 0.06, 0.12 and 0.18
    // seconds.
    co_await engine::RealSeconds(secondsBetweenCards);
    // The number of children is read again in every round, so cards added at the end during the
    // deal are still reached.
    for (int index = 0; index < Owner().ChildCount(); ++index) {
        auto* animator = Owner().Child(index).Get<engine::Animator>();
        // A child without an animator is passed over without a pause.
        if (!animator) continue;
        animator->Play("ShopPack");
        co_await engine::RealSeconds(secondsBetweenCards);
    }
}
