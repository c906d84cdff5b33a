#pragma once

#include "gamedata/economy/currency.hpp"

class Energy;

/// Finds the currency of a type.
class CurrencyProvider : public engine::DataAsset {
public:
    static CurrencyProvider& Instance();
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    /// Null for what is not counted in the save store: energy, characters, and types that do not exist.
    Currency* FindCurrency(CurrencyType type) const;
    /// Throws where `FindCurrency` gives null.
    Currency& GetCurrency(CurrencyType type) const;
    ::Energy& Energy() const { return *energy; }

    /// The player's stocks as analytics terms.
    std::string ResourceInfo_Currency() const;
    std::string ResourceInfo_Boosters() const;

private:
    engine::Asset<::Energy> energy;
    std::vector<engine::Asset<Currency>> currencies;
};

/// The pictures of currencies. Types and indices come from remote records too, so none of these trusts them.
class CurrencySpriteProvider : public engine::DataAsset {
public:
    static CurrencySpriteProvider& Instance();
    void Describe(engine::Schema& schema) override;

    /// No picture for an unknown type.
    engine::Sprite GetCurrencySprite(CurrencyType type) const;
    engine::Sprite GetCurrencyHQSprite(CurrencyType type) const;
    /// Heaps that grow with the index; beyond either end, the nearest one.
    engine::Sprite GetGemCurrencySprite(int index) const;
    engine::Sprite GetCoinCurrencySprite(int index) const;
    int GemSpriteCount() const { return int(gemSprites.size()); }

private:
    std::vector<engine::Sprite> currenciesSprites, currenciesHQSprites;  // by `CurrencyType`
    std::vector<engine::Sprite> gemSprites, coinSprites;
};
