#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/clip.hpp"
#include "engine/core/object.hpp"
#include "engine/data/action_list.hpp"

namespace engine {

/// The object that a clip playing on `root` means by `path`, under the rules for references in data; or null.
Object* FindClipTarget(Object& root, std::string_view path);

/// Whether data could call the component's type `typeName`. An empty name fits every component.
bool IsOfType(const Component& component, std::string_view typeName);

/// The call that an event stands for. Throws `ContentError` when there is none, unless the event is optional.
std::optional<AuthoredActions::Call> BindEvent(const ClipEvent& event, Object& root);

}  // namespace engine
