/*
 * Declares two small components that act on their own object: one deactivates it on request, the
 * other spins it.
 */
#pragma once

#include "engine/engine.hpp"

class SelfDisabler : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void DisableSelf() { Owner().SetActive(false); }
};

class ObjectSpinner : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFrame() override;

    float Rotation() const { return rotation; }
    void SetRotation(float degreesPerSecond) { rotation = degreesPerSecond; }

private:
    float rotation = 0;  // degrees a second, counter-clockwise
    // When true, the spin follows real time instead of game time.
    bool useUnscaledTime = false;
};
