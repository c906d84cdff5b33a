/*
 * Gathers the fields and actions that an entity describes, so that they can be found by name, and
 * runs authored calls. The pointers found lead into the Schema's own lists and last no longer than
 * it does.
 */
#include "engine/data/schema.hpp"

#include "engine/core/component.hpp"

namespace engine {

Schema::Schema(Entity& entity) {
    fields.reserve(16);
    entity.Describe(*this);
    if (auto* component = dynamic_cast<Component*>(&entity)) {
        Field("enabled", component->isEnabled);
        Action("SetEnabled", &Component::SetEnabled);
    }
}

const FieldInfo* Schema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const ActionInfo* Schema::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &ActionInfo::name);
    return found == actions.end() ? nullptr : &*found;
}

void AuthoredActions::RunCalls(void* value) const {
    // A call without a target is skipped; an argument of its own goes before the value passed in.
    for (const Call& call : calls)
        if (call.target)
            call.action.call(call.action.method, *call.target, call.argument ? call.argument.get() : value);
}

}  // namespace engine
