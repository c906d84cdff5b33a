/*
 * Turns the data of an animator's states into structures that can be run, and refuses data that
 * names something unknown. A transition is a map entry whose key holds the conditions and whose
 * value names the target state; the key is split at each "and", and every clause becomes one test.
 * Targets stay plain text while they are read, so OnCreate can check them only once all states are
 * filled in.
 */
#include "engine/animation/animator_controller.hpp"

#include <charconv>
#include <sstream>

#include "engine/data/node.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<AnimatorController> registration;

using Condition = Transitions::Condition;
using Test = Condition::Test;

// A lone word keeps the defaults of Condition, so it holds while the parameter is not 0; "not
// Locked" becomes Locked equal to 0.
std::optional<Condition> ParseCondition(const std::vector<std::string>& words) {
    if (words.size() == 1) return words[0] == "end" ? Condition{{}, Test::ended} : Condition{words[0]};
    if (words.size() == 2 && words[0] == "not") return Condition{words[1], Test::equal};
    if (words.size() != 3) return std::nullopt;

    float operand = 0;
    const std::string_view number = words[2];
    // The number must take up the whole word: for "2x" the parse stops at the x, and the clause is
    // refused.
    if (std::from_chars(number.begin(), number.end(), operand).ptr != number.end()) return std::nullopt;
    constexpr std::pair<std::string_view, Test> signs[] = {
        {"==", Test::equal}, {"!=", Test::notEqual}, {"<", Test::less}, {">", Test::greater}};
    for (const auto& [sign, test] : signs)
        if (words[1] == sign) return Condition{words[0], test, operand};
    return std::nullopt;
}

std::vector<Condition> ParseConditions(const std::string& text, const Node& near) {
    // Starting with one empty clause makes an empty text, or an "and" with nothing after it, end
    // in a clause of no words, which ParseCondition refuses.
    std::vector<std::vector<std::string>> clauses(1);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "and")
            clauses.emplace_back();
        else
            clauses.back().push_back(word);
    }

    std::vector<Condition> conditions;
    for (const auto& clause : clauses) {
        const std::optional<Condition> condition = ParseCondition(clause);
        // Signs need spaces around them. "Mood<0" arrives as one word and would otherwise pass as
        // a parameter of that name.
        if (!condition || condition->parameter.find_first_of("=<>!") != std::string::npos)
            near.Fail("expected conditions such as \"end and not Locked and State == 2\", not \"" + text + "\"");
        conditions.push_back(*condition);
    }
    return conditions;
}

}  // namespace

void Transitions::Read(const Node& node) {
    list.clear();
    for (const auto& [conditions, target] : node.AsMap())
        if (!target->IsNull()) list.push_back({ParseConditions(conditions, *target), target->AsText(), target->where});
}

void AnimatorController::BehaviourType::Read(const Node& node) {
    const std::vector<const TypeInfo*> types = Registry::Find(node.AsText());
    // The name must fit exactly one registered type, and a throwaway instance is made to see
    // whether it is a StateBehaviour.
    if (types.size() != 1 || !dynamic_cast<StateBehaviour*>(types[0]->create().get()))
        node.Fail("unknown state behaviour \"" + node.text + "\"");
    type = types[0];
}

void AnimatorController::State::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("on", on);
    schema.Field("speed", speed);
    schema.Field("speedParameter", speedParameter);
    schema.Field("behaviours", behaviours);
}

void AnimatorController::Describe(Schema& schema) {
    schema.Required("states", states);
    schema.Field("start", start);
    schema.Field("on", on);
    schema.Field("behaviours", behaviours);
}

void AnimatorController::OnCreate() {
    const auto require = [&](const std::string& name, SourceLocation where) {
        if (!FindState(name)) throw ContentError(where, "unknown state \"" + name + "\"");
    };
    // An empty start is allowed. The name carries no location of its own, so the error points to
    // where the asset comes from.
    if (!start.empty()) require(start, Origin());
    for (const auto& transition : on.list) require(transition.target, transition.where);
    for (const auto& [name, state] : states)
        for (const auto& transition : state.on.list) require(transition.target, transition.where);
}

// The result points into the map itself, so it stays valid only as long as that state is not
// removed.
const AnimatorController::NamedState* AnimatorController::FindState(std::string_view name) const {
    for (const NamedState& state : states)
        if (state.first == name) return &state;
    return nullptr;
}

}  // namespace engine
