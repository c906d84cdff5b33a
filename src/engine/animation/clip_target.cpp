/*
 * Finds what the text in a clip refers to: the object a path means, and the action an event calls.
 * BindEvent splits the event's text, looks for a matching action and only then reads the argument,
 * because the action decides its type. Both lookups widen from the animated object towards its
 * ancestors, so the nearest match wins.
 */
#include "engine/animation/clip_target.hpp"

#include <algorithm>
#include <cctype>

#include "engine/data/assets.hpp"
#include "engine/data/node.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

using Call = AuthoredActions::Call;

/// `Target:Component.Method(argument)`, of which only the method is needed.
struct ActionText {
    // These are views into the event's text, which must outlive them.
    std::string_view target, component, method;
    std::optional<std::string_view> argument;

    explicit ActionText(std::string_view text) {
        // The argument is cut off before the dot is sought, so that in "Lid.Fade(0.5)" the dot of
        // the number does not count. Empty parentheses mean no argument.
        if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
            if (open + 2 < text.size()) argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        const std::size_t dot = text.rfind('.');
        method = text.substr(dot == text.npos ? 0 : dot + 1);
        if (dot == text.npos) return;
        target = text.substr(0, dot);
        if (const std::size_t colon = target.find(':'); colon != target.npos) {
            component = target.substr(colon + 1);
            target = target.substr(0, colon);
        }
    }
};

std::optional<Call> CallOn(Entity& entity, std::string_view method) {
    const Schema schema(entity);
    const ActionInfo* action = schema.FindAction(method);
    if (!action) return std::nullopt;
    return Call{entity, *action, nullptr};
}

// Without a component name the object's own actions come first, then those of its components in
// order. With one, the object itself is passed over.
std::optional<Call> CallOn(Object& object, const ActionText& text) {
    if (text.component.empty())
        if (auto call = CallOn(object, text.method)) return call;
    for (const auto& component : object.Components())
        if (IsOfType(*component, text.component))
            if (auto call = CallOn(*component, text.method)) return call;
    return std::nullopt;
}

std::optional<Call> FindCall(const ActionText& text, Object& root) {
    // An event without a target climbs from the root until some object has the action. A named
    // target gets no such climb: if it lacks the action, nothing is found.
    if (text.target.empty()) {
        for (Object* object = &root; object; object = object->Parent())
            if (auto call = CallOn(*object, text)) return call;
        return std::nullopt;
    }
    // A target that begins with a small letter is loaded as an asset, not sought among the
    // objects. The cast is needed because islower is undefined for negative characters.
    if (std::islower(static_cast<unsigned char>(text.target.front())))
        return CallOn(Assets::LoadAny(text.target), text.method);
    Object* target = FindClipTarget(root, text.target);
    return target ? CallOn(*target, text) : std::nullopt;
}

std::shared_ptr<void> ReadArgument(const FieldType& type, std::string_view text, SourceLocation where) {
    Node node;
    node.kind = Node::Kind::scalar;
    node.text = text;
    node.where = where;

    // The value is made by the type itself, and each cast below relies on kind naming what make
    // has created.
    std::shared_ptr<void> value = type.make();
    switch (type.kind) {
        case FieldType::Kind::boolean: *static_cast<bool*>(value.get()) = node.AsBool(); break;
        case FieldType::Kind::integer: *static_cast<int*>(value.get()) = node.AsInt(); break;
        case FieldType::Kind::real: *static_cast<float*>(value.get()) = node.AsFloat(); break;
        case FieldType::Kind::text: *static_cast<std::string*>(value.get()) = node.text; break;
        case FieldType::Kind::custom: type.read(value.get(), node); break;
        default: node.Fail("a clip's event can only pass a flag, a number or a name");
    }
    return value;
}

}  // namespace

Object* FindClipTarget(Object& root, std::string_view path) {
    if (path.empty()) return &root;
    if (path.starts_with('.') || path.starts_with('/')) return root.Find(path);
    // For a Lid inside a Box inside a Room, this searches from Lid, then from Box, then from Room,
    // each time handing on the scope just searched so that it need not be searched again.
    const Object* searched = nullptr;
    for (Object* scope = &root; scope; searched = scope, scope = scope->Parent())
        if (Object* found = scope->Search(path, searched)) return found;
    return nullptr;
}

bool IsOfType(const Component& component, std::string_view typeName) {
    // Compares the exact type, so the name of a base class does not fit a component derived from
    // it. One name may stand for several registered types.
    return typeName.empty() || std::ranges::any_of(Registry::Find(typeName), [&](const TypeInfo* info) {
               return *info->type == typeid(component);
           });
}

std::optional<Call> BindEvent(const ClipEvent& event, Object& root) {
    const ActionText text(event.action);
    std::optional<Call> call = FindCall(text, root);
    if (!call) {
        if (event.isOptional) return std::nullopt;
        throw ContentError(event.where, "the event \"" + event.action + "\" finds no action from " + root.Path());
    }
    // Being optional excuses only a missing action. Once one is found, an argument too many or too
    // few is an error either way.
    if (text.argument.has_value() != (call->action.parameter != nullptr))
        throw ContentError(event.where, "\"" + std::string(text.method) + "\" takes " +
                                            (text.argument ? "no argument" : "an argument"));
    if (text.argument) call->argument = ReadArgument(*call->action.parameter, *text.argument, event.where);
    return call;
}

}  // namespace engine
