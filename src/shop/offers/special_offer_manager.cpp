/*
 * Moves the offers on once as the map opens, then shows the outcome: the button follows the
 * offer's availability, and the window opens through the popup queue or on demand. The end event
 * hides both again.
 */
#include "shop/offers/special_offer_manager.hpp"

#include "belko_assets/events/game_event.hpp"
#include "foundation/windows/window_controller.hpp"
#include "shop/offers/special_offer_info.hpp"

namespace {
const engine::Registration<SpecialOfferManager> registration;
}

void SpecialOfferManager::Describe(engine::Schema& schema) {
    schema.Required("specialOfferButton", specialOfferButton);
    schema.Required("specialOfferWindow", specialOfferWindow);
    schema.Action("OpenSpecialOfferWindow", &SpecialOfferManager::OpenSpecialOfferWindow);
}

void SpecialOfferManager::OnCreate() {
    SpecialOfferInfo::Instance().OnSpecialOfferEnded().Register(this, &SpecialOfferManager::OnSpecialOfferEnded);
}

void SpecialOfferManager::OnFirstFrame() {
    SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
    offers.Advance();
    // Set after `Advance`, which may raise the end event and so have the button hidden by the
    // handler below.
    specialOfferButton->SetActive(offers.IsButtonAvailable());
}

bool SpecialOfferManager::TryOpenPopUp() {
    if (!SpecialOfferInfo::Instance().shownOnce) OpenSpecialOfferWindow();
    return IsPopUpOpen();
}

bool SpecialOfferManager::IsPopUpOpen() const {
    return specialOfferWindow->IsOpen();
}

void SpecialOfferManager::OpenSpecialOfferWindow() {
    SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
    if (!offers.CanShowWindow()) return;
    // Marked only once the window may show, so a try refused during a tutorial does not use up the
    // offer's one showing.
    offers.shownOnce = true;
    specialOfferWindow->OpenWindow();
}

void SpecialOfferManager::OnSpecialOfferEnded() {
    specialOfferButton->SetActive(false);
    specialOfferWindow->CloseWindow();
}
