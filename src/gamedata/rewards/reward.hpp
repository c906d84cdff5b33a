#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace InGameEvent {

/// One thing that an event gives. A screen can show and grant it without knowing what it is.
class IRewardItem {
public:
    virtual engine::Sprite Icon() const = 0;
    virtual std::string Label() const = 0;
    /// Grants it. `position` is where its icon is shown, in world space, and where any flights start.
    virtual void Apply(engine::Vec2 position) = 0;

protected:
    ~IRewardItem() = default;
};

class IReward {
public:
    virtual std::vector<IRewardItem*> GetRewardItems() = 0;

protected:
    ~IReward() = default;
};

}  // namespace InGameEvent
