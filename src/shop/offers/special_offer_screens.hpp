#pragma once

#include "shop/goods/product_widgets.hpp"

/// Shows the special offer's badges and its countdown, which runs on the map's clock while it is active.
class SpecialOfferUI : public engine::Component {
public:
    /// "26:05:07"
    static std::string TimeText(engine::TimeSpan remaining);

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnDeactivate() override;

protected:
    virtual void OnTimeEnded();

private:
    void SetTimeText();

    engine::Ref<engine::Text> timeText;
    /// Stands in for a countdown of more than a year.
    engine::Term standingOfferString;
};

class SpecialOfferButton : public SpecialOfferUI {
    void OnTimeEnded() override;
};

/// One arrangement of an offer's goods.
class SpecialContainer : public engine::Component {
public:
    void Describe(engine::Schema& schema) override { schema.Required("specialItems", specialItems); }
    void OnEnabled(const std::vector<Item>& items) const;

private:
    BundleItem::Rows specialItems;
};

class SpecialOfferWindow : public SpecialOfferUI {
public:
    void Describe(engine::Schema& schema) override;
    void OnActivate() override;
    void OnClick();

private:
    /// For one good, for two, and so on.
    std::vector<engine::Template<SpecialContainer>> specialContainers;
    engine::Ref<engine::Object> bundleItemsParent;
    engine::Ref<engine::Text> titleText;
    engine::Ref<PriceTag> priceTag;
    engine::Ref<SpecialContainer> specialContainer;
};

/// Offers the first special bundle to a player who lacks gems. It sits beside its window's controller.
class DefaultSpecialOfferWindow : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    /// When there is no such bundle, the gem packs open instead.
    void Open();

private:
    engine::Ref<engine::Text> bannerText, energyText, gemsCountText, boosterCountText;
    engine::Ref<PriceTag> priceTag;
};
