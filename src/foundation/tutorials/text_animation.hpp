#pragma once

#include "engine/engine.hpp"

/// Types in the text of its object, in reading order, on the real clock.
class TextAnimation : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void Animate();

    engine::Signal<> animationFinishedEvent;

private:
    engine::Routine Type();

    float timeBetweenChars = 0.02f;
};
