#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace engine {
class Text;
}

/// Puts the number of the level, and the stars that this attempt is for, on a popup.
class LevelHeading : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    /// Gets the parameter "Level".
    engine::Ref<engine::Text> title;
    /// As many are active as the level has once this attempt is won.
    std::vector<engine::Ref<engine::Object>> stars;
    /// An event's levels have no stars, and show the other group.
    engine::Ref<engine::Object> starGroup, eventGroup;
};
