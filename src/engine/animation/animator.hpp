#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/clip_player.hpp"
#include "engine/animation/clock.hpp"
#include "engine/core/component.hpp"

namespace engine {

/// Runs a controller's states on its object. Disabling it pauses it; deactivating its object sends it back to the
/// start and drops its triggers. Parameters need no declaring, and may be set while it is inactive.
class Animator : public Component {
public:
    static int Hash(std::string_view stateName);

    void Describe(Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { Set(name, 1, true); }
    void ResetTrigger(std::string_view name) { Set(name, 0, true); }
    void SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f, false); }
    void SetInteger(std::string_view name, int value) { Set(name, float(value), false); }
    void SetFloat(std::string_view name, float value) { Set(name, value, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Enters a state at once, from its beginning even if it is the present one. An unknown state is a warning.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Forgets all parameters, looks its targets up anew, and goes back to the start.
    void Rebind();
    /// Also rebinds.
    void SetController(Asset<AnimatorController> value);
    void SetSpeed(float value) { speed = value; }
    void SetClock(MotionClock value) { clock = value; }

    /// Empty while it is in no state.
    std::string_view StateName() const { return state ? std::string_view(state->first) : std::string_view(); }
    /// How many times over the state's clip has played: 1 once it has ended, more only if it loops.
    float NormalizedTime() const { return player.NormalizedTime(); }

private:
    using NamedState = AnimatorController::NamedState;
    struct Parameter {
        std::string name;
        float value = 0;
        bool isTrigger = false;
    };
    struct Behaviour {
        const AnimatorController::BehaviourType* source;
        std::shared_ptr<StateBehaviour> instance;
    };

    void Set(std::string_view name, float value, bool isTrigger);
    const Parameter* FindParameter(std::string_view name) const;
    void Begin();
    void Enter(const NamedState& next, float normalizedTime = 0);
    void FollowTransitions();
    bool TryFollow(const Transitions& transitions, bool isFromAnyState);
    bool Holds(const Transitions::Condition& condition) const;
    void RunBehaviours(const std::vector<AnimatorController::BehaviourType>& types, int stateHash);
    float StateSpeed() const;
    void PlayNamed(const std::string& stateName) { Play(stateName); }
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }

    Asset<AnimatorController> controller;
    float speed = 1;
    MotionClock clock = MotionClock::real;

    const NamedState* state = nullptr;
    ClipPlayer player;
    std::vector<Parameter> parameters;
    std::vector<Behaviour> behaviours;
    /// Transitions are looked at only after something that they depend on has changed.
    bool mayTransition = false;
    bool isAtEnd = false, owesBehaviours = false;
};

}  // namespace engine
