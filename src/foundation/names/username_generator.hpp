#pragma once

#include <string>

#include "belko_assets/values/scriptable_value.hpp"

/// Makes plausible names for the simulated rivals of the events, such as "SpicySara07".
class UsernameGenerator : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;
    std::string Generate() const;
    /// Logs a sample, for whoever tunes the lists.
    void Test() const;

private:
    engine::Asset<BelkoAssets::ScriptableValue::ScriptableStringList> firstNames, adjectives;
    float adjectiveProbability = 0, numberProbability = 0;
    /// Both ends included.
    engine::Vec2 numberRange{0};
};
