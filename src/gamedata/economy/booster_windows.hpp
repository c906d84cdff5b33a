#pragma once

#include <string>

#include "engine/core/signal.hpp"

class Booster;

/// The windows that explain and sell a booster. They belong to the shop, which lives in a higher layer.
class IBoosterWindows {
public:
    virtual void OpenDescriptionWindow(Booster& booster) = 0;
    /// `reason` goes to analytics.
    virtual void OpenPurchaseWindow(Booster& booster, const std::string& reason) = 0;
    virtual void ShowLockedToast(const Booster& booster) = 0;

    /// Raised when the purchase window has sold its booster.
    engine::Signal<const Booster&> Purchased;

protected:
    ~IBoosterWindows() = default;
};
