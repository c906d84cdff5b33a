#pragma once

#include "engine/engine.hpp"

class Chest_Remote;
class Currency;

/// The gems at the end of a chunk of levels.
class Chest : public engine::DataAsset {
public:
    void Describe(engine::Schema& schema) override;

    /// Grows with the player's level, up to a limit.
    int GetRewardCount() const;
    void AddReward();

private:
    engine::Asset<Chest_Remote> chest_Remote;
    engine::Asset<Currency> gem;
};
