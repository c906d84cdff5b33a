#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.hpp"
#include "engine/core/entity.hpp"

namespace engine {

class Animator;
struct TypeInfo;

/// Code that runs when an animator enters a state. Register it like a component and list its type name under the
/// state's `behaviours`. Each animator makes its own, and makes them anew when it is rebound.
class StateBehaviour : public Entity {
public:
    /// `stateHash` is `Animator::Hash` of the state's name.
    virtual void OnStateEnter(Animator& animator, int stateHash) = 0;
};

/// The ways out of a state, first match first. In data: `{Hide: Closing, end and Mood < 0: Fume, not IsOpen: Shut}`.
struct Transitions {
    struct Condition {
        enum class Test { equal, notEqual, less, greater, ended };

        std::string parameter;
        Test test = Test::notEqual;
        float operand = 0;
    };
    struct Transition {
        std::vector<Condition> conditions;
        std::string target;
        SourceLocation where;
    };

    std::vector<Transition> list;

    void Read(const Node& node);
};

/// The states of an `Animator`, and what leads from one to another.
class AnimatorController : public DataAsset {
public:
    struct BehaviourType {
        const TypeInfo* type = nullptr;

        void Read(const Node& node);
    };
    struct State {
        Clip clip;
        Transitions on;
        float speed = 1;
        /// A float parameter that multiplies the speed once it has been set.
        std::string speedParameter;
        std::vector<BehaviourType> behaviours;

        void Describe(Schema& schema);
    };
    using NamedState = std::pair<const std::string, State>;

    void Describe(Schema& schema) override;
    /// Throws `ContentError` when a state is named that does not exist.
    void OnCreate() override;

    const NamedState* FindState(std::string_view name) const;

    /// Without one, the animator rests until something happens.
    std::string start;
    std::map<std::string, State> states;
    /// From any state, and tried first. Only a trigger starts the present state anew.
    Transitions on;
    /// For every state.
    std::vector<BehaviourType> behaviours;
};

}  // namespace engine
