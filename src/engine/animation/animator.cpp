/*
 * Runs a state machine that plays the clip of its current state. Setting a parameter, entering a
 * state or reaching a clip's end only raises `mayTransition`; the transitions are judged at the
 * next frame or activation, and at most one is followed each time. `state` points into the
 * controller's own states, so a new controller has to come in through SetController, whose Rebind
 * drops the old pointer.
 */
#include "engine/animation/animator.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<Animator> registration;

/// A speed of 1 / duration is infinite when a booster makes the duration 0.
constexpr float fastestSpeed = 1000;

}  // namespace

int Animator::Hash(std::string_view stateName) {
    // std::hash promises equal results only within one run of the program, so this number must not
    // be stored.
    return int(std::hash<std::string_view>()(stateName));
}

void Animator::Describe(Schema& schema) {
    schema.Field("controller", controller);
    schema.Field("speed", speed);
    schema.Field("clock", clock);
    schema.Action("Play", &Animator::PlayNamed);
    schema.Action("SetTrigger", &Animator::SetTriggerNamed);
    schema.Action("Rebind", &Animator::Rebind);
}

void Animator::Check(std::vector<std::string>& problems) {
    if (!controller) return;
    for (const auto& [name, each] : controller->states) ClipPlayer::Check(each.clip, Owner(), problems);
}

void Animator::OnActivate() {
    // No state means a fresh start. Otherwise the component was merely disabled and goes on in the
    // state it had, replaying the clip only if the player no longer holds it.
    if (!state)
        Begin();
    else if (!player.Holds(state->second.clip))
        player.Play(state->second.clip, Owner());
    FollowTransitions();
}

void Animator::OnFrame() {
    FollowTransitions();
    // Behaviours wait for a frame step: on activation, the objects that they look for are not active yet.
    if (std::exchange(owesBehaviours, false)) {
        // `state` is set here, since Enter sets it together with `owesBehaviours`, and the places
        // that clear it clear both. The reference and the hash are taken first so that both calls
        // report the same state, even if a behaviour in the first one changes `state`.
        const NamedState& entered = *state;
        const int hash = Hash(entered.first);
        RunBehaviours(controller->behaviours, hash);
        RunBehaviours(entered.second.behaviours, hash);
    }

    if (!player.IsPlaying()) return;
    player.Advance(DeltaOf(clock) * StateSpeed());
    // Happens once per entry into a state; an `ended` condition is then judged at the next frame.
    if (!isAtEnd && NormalizedTime() >= 1) isAtEnd = mayTransition = true;
}

void Animator::OnDeactivate() {
    if (Owner().IsActive()) {
        // Merely disabled. A loop has no last pose worth keeping.
        if (player.IsLooping()) player.Stop();
        return;
    }
    // With its object inactive the animator forgets its state and unspent triggers, but other
    // parameters keep their values for the next activation.
    state = nullptr;
    owesBehaviours = false;
    player.Stop();
    for (Parameter& parameter : parameters)
        if (parameter.isTrigger) parameter.value = 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (const NamedState* next = controller ? controller->FindState(stateName) : nullptr)
        Enter(*next, normalizedTime);
    else
        Log::Warning("The animator of {} has no state \"{}\"", Owner().Path(), stateName);
}

void Animator::Rebind() {
    state = nullptr;
    owesBehaviours = false;
    player.Unbind();
    parameters.clear();
    behaviours.clear();
    if (Owner().IsActive()) Begin();
}

void Animator::SetController(Asset<AnimatorController> value) {
    controller = std::move(value);
    Rebind();
}

void Animator::Set(std::string_view name, float value, bool isTrigger) {
    auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    // A new parameter is added even when its value is 0. An unchanged value returns early and
    // causes no new look at the transitions.
    if (parameter == parameters.end())
        parameter = parameters.insert(parameter, {std::string(name)});
    else if (parameter->value == value)
        return;
    parameter->value = value;
    parameter->isTrigger = isTrigger;
    mayTransition = true;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    const auto parameter = std::ranges::find(parameters, name, &Parameter::name);
    return parameter == parameters.end() ? nullptr : &*parameter;
}

void Animator::Begin() {
    // Raised even without a start state, because the controller's own transitions can still lead
    // into one.
    mayTransition = true;
    if (const NamedState* start = controller ? controller->FindState(controller->start) : nullptr) Enter(*start);
}

void Animator::Enter(const NamedState& next, float normalizedTime) {
    const Clip& clip = next.second.clip;
    state = &next;
    // A state without a clip counts as ended at once, so an `ended` transition can leave it.
    isAtEnd = !clip;
    mayTransition = owesBehaviours = true;
    // `normalizedTime` is a share of the clip: 0.5 of a clip of length 2 starts at 1.
    player.Play(clip, Owner(), clip ? normalizedTime * clip->length : 0);
}

void Animator::FollowTransitions() {
    // The flag is lowered before the search because Enter raises it again; a chain of states
    // therefore moves on by one state per call.
    if (!std::exchange(mayTransition, false) || !controller) return;
    if (!TryFollow(controller->on, true) && state) TryFollow(state->second.on, false);
}

bool Animator::TryFollow(const Transitions& transitions, bool isFromAnyState) {
    for (const auto& [conditions, target, where] : transitions.list) {
        // The first transition in the list whose conditions all hold wins; one without conditions
        // always holds.
        if (!std::ranges::all_of(conditions, [&](const auto& condition) { return Holds(condition); })) continue;

        bool isTriggered = false;
        for (Parameter& parameter : parameters)
            if (parameter.isTrigger && parameter.value != 0 &&
                std::ranges::count(conditions, parameter.name, &Transitions::Condition::parameter) > 0) {
                // A trigger is spent only by a transition that goes on to Play, since
                // `isTriggered` rules out the skip below.
                parameter.value = 0;
                isTriggered = true;
            }
        // Without this, a controller transition whose condition stays true would enter its own
        // target again on every frame. A trigger may restart the current state.
        if (isFromAnyState && !isTriggered && target == StateName()) continue;
        Play(target);
        return true;
    }
    return false;
}

bool Animator::Holds(const Transitions::Condition& condition) const {
    using enum Transitions::Condition::Test;
    // A parameter that was never set reads as 0, so `equal` with an operand of 0 holds for it.
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
        case equal: return value == condition.operand;
        case notEqual: return value != condition.operand;
        case less: return value < condition.operand;
        case greater: return value > condition.operand;
        case ended: break;
    }
    return state && isAtEnd;
}

void Animator::RunBehaviours(const std::vector<AnimatorController::BehaviourType>& types, int stateHash) {
    for (const auto& source : types) {
        // Each entry in the controller gets one instance, known by the entry's address and reused
        // on later entries until Rebind clears them.
        auto known = std::ranges::find(behaviours, &source, &Behaviour::source);
        if (known == behaviours.end())
            known = behaviours.insert(
                known, {&source, std::static_pointer_cast<StateBehaviour>(std::shared_ptr(source.type->create()))});
        // Held for the call, which may rebind this animator.
        const std::shared_ptr<StateBehaviour> behaviour = known->instance;
        behaviour->OnStateEnter(*this, stateHash);
    }
}

float Animator::StateSpeed() const {
    const auto& [name, present] = *state;
    // FindParameter rather than GetFloat: a parameter not yet set must count as 1 here, where 0
    // would freeze the clip.
    const Parameter* parameter = present.speedParameter.empty() ? nullptr : FindParameter(present.speedParameter);
    const float product = speed * present.speed * (parameter ? parameter->value : 1);
    // An infinite product becomes 1000; zero, negative and NaN products fail the comparison and
    // give 0.
    return product > 0 ? std::min(product, fastestSpeed) : 0;
}

}  // namespace engine
