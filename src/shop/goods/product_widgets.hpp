#pragma once

#include <optional>

#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "shop/goods/product_facts.hpp"

/// The button that sells one product for money. Its price fills in as soon as the store knows it.
class PriceTag : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnActivate() override { UpdatePriceString(); }

    /// Keeps a copy: a fetch may replace the catalogue.
    void SetProduct(const Product& value);
    bool Sells(const std::string& productId) const { return product && product->ProductId() == productId; }
    void Purchase() const;

private:
    void UpdatePriceString();

    engine::Ref<engine::Text> priceText;
    std::optional<Product> product;
};

/// A sticker with one of a product's texts, such as its discount. It is there only when the product has that text.
class ProductBadge : public engine::Component {
public:
    /// Fills every badge at or below `root`.
    static void ShowAll(const engine::Object& root, const Product& product);

    void Describe(engine::Schema& schema) override;

private:
    std::string tag;
    engine::Ref<engine::Text> text;
};

/// One of the goods on a card or in an offer.
class BundleItem : public engine::Component {
public:
    using Rows = std::vector<engine::Ref<BundleItem>>;
    enum class Pictures { small, large };

    /// Shows as many of the goods as there are rows, and hides the rows left over.
    static void ShowAll(const Rows& rows, const std::vector<Item>& items, Pictures pictures);

    void Describe(engine::Schema& schema) override;
    void UpdateUI(int count, engine::Sprite sprite);
    void UpdateAsEnergy(int minutes, engine::Sprite sprite);

private:
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> image;
    engine::Term unlimitedEnergyMinutes0;  // "000" marks the place of the minutes
};

/// Its object is there only while purchases go to the sandbox.
class SandboxNotice : public engine::Component {
public:
    void OnCreate() override;
};
