#pragma once

#include "meta/sequence/popup_queue.hpp"
#include "shop/goods/product_widgets.hpp"
#include "shop/packs/tovo_timer.hpp"

class WindowController;

/// The window that sells new customers. It sits on the object that is switched on and off.
class CharacterOfferMenu : public TovoTimer {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

    /// Opens it.
    void SetData(const Product& product);
    bool IsOpen() const;
    void Menu_Close();

private:
    void PlaceCharacters(const Product& product);

    engine::Ref<WindowController> window;
    engine::Ref<engine::Text> titleText, timerText;
    engine::Term titleEmpty;
    engine::Ref<engine::Object> characterPlace;
    float characterSpacing = 0;
    engine::Ref<PriceTag> priceTag;
    engine::DateTime endDate;
};

/// The map's button of the character offer. It is inactive until it is given a pack, and ends the offer with it.
class CharacterOfferBtn : public TovoTimer, public IQueuedPopUp {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

    void SetData(const Product& pack);
    /// Whether it has a pack whose time has not ended.
    bool CheckActivation() const;
    void Button_OpenMenu();

    bool TryOpenPopUp() override;
    bool IsPopUpOpen() const override { return characterOfferMenu->IsOpen(); }

private:
    CountDownClass TimeLeft() const { return CountDown_StringClock(endDate, {}); }
    void OnPurchaseSucceeded(const std::string& productId);
    void EndOffer();

    engine::Ref<CharacterOfferMenu> characterOfferMenu;
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::Text> timerText;
    std::optional<Product> product;
    engine::DateTime endDate;
};

/// Finds the character pack to offer as the map opens.
class OfferManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Required("characterOfferBtn", characterOfferBtn); }
    void OnFirstFrame() override { Character_SetOffer(); }

private:
    void Character_SetOffer();

    engine::Ref<CharacterOfferBtn> characterOfferBtn;
};
