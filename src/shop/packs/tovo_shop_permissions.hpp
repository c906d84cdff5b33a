#pragma once

#include "engine/engine.hpp"
#include "shop/goods/product_facts.hpp"

/// Holds a pack back until the player has come as far as the pack's text of one tag asks.
class TovoShopPermission : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override { schema.Required("tag", tag); }
    /// A pack without that text is allowed, and one whose text is no integer never is.
    bool CanActive(const Product& product) const;

private:
    virtual int Reached() const = 0;

    std::string tag;
};

class TovoShopPermission_Level : public TovoShopPermission {
    int Reached() const override;
};

class TovoShopPermission_PlayCount : public TovoShopPermission {
    int Reached() const override;
};

class TovoShopStat : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override { schema.Field("permissionList", permissionList); }
    bool Pack_CanActive(const Product& product) const;

private:
    std::vector<engine::Asset<TovoShopPermission>> permissionList;
};
