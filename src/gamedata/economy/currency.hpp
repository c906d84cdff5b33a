#pragma once

#include "engine/engine.hpp"
#include "gamedata/economy/currency_type.hpp"

/// A counted resource, kept in the save store. Every change is reported to analytics.
class Currency : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    CurrencyType Type() const { return type; }
    int Count() const;
    void SetCount(int value) { Store(value, true); }
    /// Without `raise` the counters keep showing the old count, until icons in flight have reached them.
    void Add(int value, bool raise = true);
    /// There is no lower bound: callers see to it that there is enough.
    void Sub(int value);
    /// Announces the count without changing it.
    void Raise() const { OnCountChanged.Raise(); }

    engine::Signal<> OnCountChanged;

protected:
    const std::string& SaveName() const { return saveName; }

private:
    void Store(long value, bool raise);

    std::string saveName;
    CurrencyType type = CurrencyType::None;
    int defaultCount = 0;
};
