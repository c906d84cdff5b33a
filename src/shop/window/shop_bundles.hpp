#pragma once

#include "shop/goods/product_widgets.hpp"

class MainInfo_RemoteConfigData;

/// A bundle's card.
class ShopBundleBase : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    virtual void UpdateUI(const Product& product, engine::Sprite sprite, engine::Sprite guidSprite);

private:
    engine::Ref<engine::Text> bundleNameText;
    engine::Ref<engine::Image> image, guidImage;
    BundleItem::Rows bundleItems;
    /// Unlimited energy is no row among the goods. The special cards have a text for its hours.
    engine::Ref<engine::Text> energyText;
    engine::Ref<PriceTag> priceTag;
};

/// A card whose second picture is a banner.
class ShopBundle : public ShopBundleBase {
public:
    void Describe(engine::Schema& schema) override;
    void UpdateUI(const Product& product, engine::Sprite sprite, engine::Sprite guidSprite) override;

private:
    engine::Ref<engine::Image> banner;
};

/// The page of bundles, in the catalogue's order. The cards become its children.
class ShopBundleManagerBase : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

protected:
    virtual void LoadBundles();
    /// Does nothing for a product that is no bundle.
    void AddCard(const Product& product, engine::Sprite secondSprite);

    engine::Asset<MainInfo_RemoteConfigData> mainInfo_Remote;

private:
    engine::Template<ShopBundleBase> specialBundleTemplate, normal5BundleTemplate, normal7BundleTemplate;
    std::vector<engine::Sprite> normalSprites, specialSprites, guidSprites;
};

/// The page of bundles by category, below the daily bonus.
class ShopBundleManager : public ShopBundleManagerBase {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void LoadBundles() override;
    void NewDay();

    std::vector<engine::Sprite> bannerSprites, specialBannerSprites;
    engine::Ref<engine::Object> dailyBonus;
    int shopType = 0;  // the layout that this page belongs to
};
