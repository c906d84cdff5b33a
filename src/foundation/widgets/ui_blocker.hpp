#pragma once

#include "engine/engine.hpp"

/// Switches the `TapBlocker` of its object, which catches every tap on its rectangle.
class UiBlocker : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { SetBlocking(enabledByDefault); }

    bool IsBlocking() const;
    void SetBlocking(bool blocking);
    void Enable() { SetBlocking(true); }
    void Disable() { SetBlocking(false); }

private:
    bool enabledByDefault = false;
};
