/*
 * Builds the page of gem packs once, on its first frame, by cloning the template below the manager
 * for the gem products that have goods.
 */
#include "shop/window/shop_gem_packs.hpp"

#include "gamedata/economy/currency_provider.hpp"
#include "monetization/shopping/shopping_manager.hpp"

namespace {

const engine::Registration<ShopGemPack, ShopGemPackManager> registration;

constexpr std::size_t packsInView = 6;

engine::Sprite PictureOf(const Product& pack) {
    const auto& sprites = CurrencySpriteProvider::Instance();
    const int index = pack.SpriteIndex();
    // Bundle pictures wrap round, but here an index outside the gem sprites gives an empty sprite.
    return index >= 0 && index < sprites.GemSpriteCount() ? sprites.GetGemCurrencySprite(index) : engine::Sprite();
}

}  // namespace

void ShopGemPack::Describe(engine::Schema& schema) {
    schema.Required("countText", countText);
    schema.Required("image", image);
    schema.Required("guidImage", guidImage);
    schema.Required("priceTag", priceTag);
}

void ShopGemPack::UpdateUI(const Product& product, engine::Sprite sprite, engine::Sprite guidSprite) {
    Owner().SetName(product.ProductId());
    // The first item supplies the number, so there has to be one. The manager passes on only packs
    // that HasGoods accepts.
    countText->SetNumber(product.Items().at(0).amount);
    image->Show(sprite);
    guidImage->SetSprite(guidSprite);
    ProductBadge::ShowAll(Owner(), product);
    priceTag->SetProduct(product);
}

void ShopGemPackManager::Describe(engine::Schema& schema) {
    schema.Required("shopGemPackTemplate", shopGemPackTemplate);
    schema.Required("guidSprites", guidSprites);
    schema.Required("scrollRect", scrollRect);
}

void ShopGemPackManager::OnFirstFrame() {
    std::size_t count = 0;
    for (const Product& pack : Monetization::Shopping::ShoppingManager::GetProductsOfType("gem")) {
        if (!HasGoods(pack)) continue;
        // Only packs with a card are counted, so a skipped one leaves no gap in the turn. The list
        // must not be empty, as its size is the divisor.
        const engine::Sprite guidSprite = guidSprites.at(count++ % guidSprites.size());
        engine::Instantiate(*shopGemPackTemplate, &Owner()).UpdateUI(pack, PictureOf(pack), guidSprite);
    }
    // Six cards still stand without scrolling, and a seventh turns it on.
    scrollRect->SetVertical(count > packsInView);
}
