#pragma once

#include "engine/engine.hpp"

/// Base of a component of which one exists for the whole run. The first to be created takes its object out of the
/// scene; a later one removes its own object.
template <class Self>
class RunLong : public engine::Component {
public:
    /// Null until one has been created.
    static Self* Instance() { return static_cast<Self*>(engine::Slot<First>().instance.Get()); }

    void OnCreate() override {
        if (Instance()) {
            SetEnabled(false);
            Owner().Destroy();
            return;
        }
        engine::Slot<First>().instance = this;
        if (Owner().Parent() != &engine::Scenes::Kept()) engine::Scenes::KeepAcrossScenes(Owner());
    }

private:
    RunLong() = default;
    friend Self;

    struct First {
        engine::Ref<engine::Component> instance;
    };
};
