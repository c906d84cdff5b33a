#pragma once

#include "engine/text/localization.hpp"
#include "gamedata/catalogue/product.hpp"
#include "gamedata/economy/energy.hpp"

class AudioEvent;
class Currency;
class GameEvent;
class NoticeTextManager;

/// What a purchase has to tell the offers, which live in a higher layer.
class IOfferKeeper {
public:
    /// A special offer has been bought.
    virtual void OnPurchased(const Monetization::Shopping::Product& product) = 0;
    virtual void Character_Purchased(const Monetization::Shopping::Item& item) = 0;

protected:
    ~IOfferKeeper() = default;
};

/// Starts purchases for real money, and grants their goods in whichever scene is open when they are settled.
/// The game's one is "shopping/helper".
class ShoppingHelper : public engine::DataAsset, public IProductSeller {
public:
    using Product = Monetization::Shopping::Product;

    static ShoppingHelper& Instance();
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { Initialize(); }
    void Initialize();

    const Product* FindProductOfType(const std::string& type) const override;
    void Purchase(const Product& product) override;
    /// Grants a product's goods. False when it held nothing that could be granted.
    bool RecieveItems(const Product& itemInfo);

private:
    bool Grant(const Monetization::Shopping::Item& item);
    void OnPurchaseSucceeded(const std::string& productId);
    void OnPurchased(const Product& product);
    void OnPurchaseFailed();

    engine::Asset<Energy> energy;
    std::vector<engine::Asset<Currency>> currencies;
    engine::Asset<IOfferKeeper> specialOfferInfo;
    engine::Asset<GameEvent> onSomethingPurchased;
    engine::Asset<NoticeTextManager> noticeTextManager;
    engine::Term purchasedNoticeText, purchaseFailedNoticeText;
    engine::Asset<AudioEvent> purchasedSound;
    /// Copies of what was bought in this run, which a fetch may take out of the catalogue before it is settled.
    std::vector<Product> orderedProducts;
    bool isInitialized = false;
};
