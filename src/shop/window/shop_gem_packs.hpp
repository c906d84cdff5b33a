#pragma once

#include "engine/ui/scroll_view.hpp"
#include "shop/goods/product_widgets.hpp"

/// A gem pack's card.
class ShopGemPack : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void UpdateUI(const Product& product, engine::Sprite sprite, engine::Sprite guidSprite);

private:
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> image, guidImage;
    engine::Ref<PriceTag> priceTag;
};

/// The page of gem packs. The cards become its children.
class ShopGemPackManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    engine::Template<ShopGemPack> shopGemPackTemplate;
    std::vector<engine::Sprite> guidSprites;  // taken in turn
    engine::Ref<engine::ScrollView> scrollRect;
};
