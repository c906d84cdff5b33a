/*
 * Runs the map's character offer from the choice of a pack to its end. On the first frame
 * OfferManager goes through the active packs until one has a character that can still be bought,
 * and hands it to the button. The button counts down, opens the menu on a press or from the popup
 * queue, and ends the offer when time runs out or the pack is bought. Button and menu each keep
 * the end date that TovoShop gives for the pack.
 */
#include "shop/offers/character_offer.hpp"

#include "engine/animation/skeleton_graphic.hpp"
#include "foundation/pool/pooled_component.hpp"
#include "foundation/windows/window_controller.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "shop/packs/tovo_shop.hpp"

namespace {

const engine::Registration<CharacterOfferMenu, CharacterOfferBtn, OfferManager> registration;

void Greet(const engine::Object& model) {
    auto* figure = model.GetInChildren<engine::SkeletonGraphic>();
    if (!figure) return;
    // The greeting plays once on track 0 with the idle loop queued behind it, while "good" loops
    // on track 1 alongside both.
    figure->SetAnimation(0, "greet", false);
    figure->AddAnimation(0, "idle", true);
    figure->SetAnimation(1, "good", true);
}

}  // namespace

void CharacterOfferMenu::Describe(engine::Schema& schema) {
    schema.Required("window", window);
    schema.Required("titleText", titleText);
    schema.Required("timerText", timerText);
    schema.Required("titleEmpty", titleEmpty);
    schema.Required("characterPlace", characterPlace);
    schema.Field("characterSpacing", characterSpacing);
    schema.Required("priceTag", priceTag);
}

void CharacterOfferMenu::OnFrame() {
    const CountDownClass left = CountDown_StringClock(endDate, {});
    // When time is up the last text stays. Closing the window is left to the button, whose
    // EndOffer calls Menu_Close.
    if (!left.isFinished) timerText->SetText(left.showString);
}

void CharacterOfferMenu::SetData(const Product& product) {
    // An open window keeps its product and its characters; placing them again would add a second
    // set.
    if (IsOpen()) return;
    const engine::Term title = TextOf(product, "title");
    titleText->SetTerm(title ? title : titleEmpty);
    priceTag->SetProduct(product);
    endDate = TovoShop::PackActive_EndDate(product);
    window->OpenWindow();
    PlaceCharacters(product);
}

bool CharacterOfferMenu::IsOpen() const {
    return window->IsOpen();
}

void CharacterOfferMenu::Menu_Close() {
    window->CloseWindow();
}

void CharacterOfferMenu::PlaceCharacters(const Product& product) {
    // They go back to their pools as the window closes.
    const auto& looks = SpecialOfferInfo::Instance().CharacterOf(product)->customerDatas;
    // Centres the row on zero: three characters with a spacing of 100 start at -100 and stand at
    // -100, 0 and 100, and a single one stands at 0. The size becomes a float before the
    // subtraction, since an unsigned zero minus one would wrap.
    float x = -characterSpacing * (float(looks.size()) - 1) / 2;
    for (const auto& look : looks) {
        engine::Object& model = look->Parts()->Get<PooledComponent>(characterPlace.Get(), true).Owner();
        // The exchange hands this model the current x and moves x on for the next one.
        model.SetPosition({std::exchange(x, x + characterSpacing), 0});
        Greet(model);
    }
}

void CharacterOfferBtn::Describe(engine::Schema& schema) {
    schema.Required("characterOfferMenu", characterOfferMenu);
    schema.Required("characterIcon", characterIcon);
    schema.Required("timerText", timerText);
    schema.Action("Button_OpenMenu", &CharacterOfferBtn::Button_OpenMenu);
}

void CharacterOfferBtn::OnFrame() {
    const CountDownClass left = TimeLeft();
    if (left.isFinished) return EndOffer();
    timerText->SetText(left.showString);
}

void CharacterOfferBtn::SetData(const Product& pack) {
    product = pack;
    endDate = TovoShop::PackActive_EndDate(pack);
    // CharacterOf can give null, so the caller must have checked the pack, as Character_SetOffer
    // does.
    characterIcon->SetSprite(SpecialOfferInfo::Instance().CharacterOf(pack)->icon);
    Monetization::Shopping::ShoppingManager::PurchaseSucceeded().Add(this, &CharacterOfferBtn::OnPurchaseSucceeded);
    // Comes after the product and end date are set, since CheckActivation reads both. A pack whose
    // time is already up leaves the button inactive.
    Owner().SetActive(CheckActivation());
}

bool CharacterOfferBtn::CheckActivation() const {
    return product && !TimeLeft().isFinished;
}

void CharacterOfferBtn::Button_OpenMenu() {
    if (CheckActivation() && !MapTutorialState::Current().isRunning) characterOfferMenu->SetData(*product);
}

bool CharacterOfferBtn::TryOpenPopUp() {
    // The answer is also true when the menu was open already, as SetData then changes nothing.
    Button_OpenMenu();
    return IsPopUpOpen();
}

void CharacterOfferBtn::OnPurchaseSucceeded(const std::string& productId) {
    // The event reports purchases of other products too, and may come when the offer has already
    // ended.
    if (!product || product->ProductId() != productId) return;
    // The key is made from the product, so the pack has to be removed before EndOffer resets it.
    TovoShop::PackActive_Remove(TovoShop::PackKey_Create(*product), true);
    EndOffer();
}

void CharacterOfferBtn::EndOffer() {
    product.reset();
    characterOfferMenu->Menu_Close();
    Owner().SetActive(false);
}

void OfferManager::Character_SetOffer() {
    const SpecialOfferInfo& offers = SpecialOfferInfo::Instance();
    const TovoShop* packs = TovoShop::Instance();
    // Each pass either returns or removes the pack it looked at; were it left in place, the same
    // one could be found again without end. Without a TovoShop instance the loop does not start.
    while (const Product* pack = packs ? packs->Offer_byType(TovoShopEnum::character) : nullptr) {
        const auto* character = offers.CharacterOf(*pack);
        if (character && offers.CharacterOffer_Purchasable(pack->Items().front().info)) {
            engine::Log::Info(">>> Offer exist    type: character");
            return characterOfferBtn->SetData(*pack);
        }
        // An owned character makes way for the next. One that this build lacks may yet come with an update.
        const bool isOwned = character != nullptr;
        // A known character that gets this far cannot be purchased, which is taken to mean that
        // the player owns it.
        TovoShop::PackActive_Remove(TovoShop::PackKey_Create(*pack), isOwned);
        if (!isOwned) return;
    }
}
