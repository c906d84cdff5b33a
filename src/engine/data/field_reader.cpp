/*
 * Turns YAML nodes into C++ values through the type descriptions that a `Schema` holds.
 * `ReadFields` pairs the values of all layers with their fields, and `ReadValue` then switches on
 * the kind and recurses into whatever holds further values. References and action targets are
 * resolved during reading, so the objects they name must already be in the tree. Helpers throw
 * `ContentError`, which `ReadFields` catches for one field at a time and turns into a line of
 * `errors`.
 */
#include "engine/data/field_reader.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cstring>

#include "engine/data/loader.hpp"
#include "engine/data/registry.hpp"

namespace engine {
namespace {

using Kind = FieldType::Kind;

bool IsReference(Kind kind) {
    return kind == Kind::reference || kind == Kind::assetReference || kind == Kind::templateReference;
}

void ReadEnumeration(void* value, const FieldType& type, const Node& node) {
    const auto found = std::ranges::find(type.names, node.text);
    // The table has empty names for values without an enumerator, so an empty text would match one
    // of those if it were not refused first.
    if (node.text.empty() || found == type.names.end()) {
        std::vector<std::string_view> names(type.names.begin(), type.names.end());
        std::erase(names, "");
        node.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    // The table starts at `lowestNamedValue`, which is -2, so a name at index 5 stands for the
    // value 3.
    const int number = int(found - type.names.begin()) + lowestNamedValue;
    std::memcpy(value, &number, sizeof number);
}

template <class Number>
Number InRange(Number number, const Node& node, Range range) {
    if (range == Range::notNegative && number < 0) node.FailExpecting("a number of 0 or more");
    if (range == Range::aboveZero && number <= 0) node.FailExpecting("a number above 0");
    return number;
}

/// An entity and, for an object, its components.
std::vector<Entity*> Candidates(Entity& entity) {
    std::vector<Entity*> candidates{&entity};
    if (auto* object = dynamic_cast<Object*>(&entity))
        for (auto& component : object->Components()) candidates.push_back(component.get());
    return candidates;
}

// Compares exact types, so a component of a derived class is not found by its base's name. The
// first match in component order is taken.
Component& ComponentNamed(const Node& node, Object& object, std::string_view typeName) {
    for (const TypeInfo* info : Registry::Find(typeName))
        for (auto& owned : object.Components())
            if (Component& component = *owned; typeid(component) == *info->type) return component;
    node.Fail(fmt::format("'{}' has no {}", object.Name(), typeName));
}

/// The one candidate that has the action; no target when none has.
AuthoredActions::Call ActionOn(const Node& node, Entity& entity, std::string_view name) {
    AuthoredActions::Call call;
    for (Entity* candidate : Candidates(entity)) {
        const Schema schema(*candidate);
        const ActionInfo* action = schema.FindAction(name);
        if (!action) continue;
        // The object is a candidate too, so an action that it shares with one of its components is
        // as ambiguous as one shared by two components.
        if (call.target) node.Fail(fmt::format("several components have '{0}': write Object:Type.{0}", name));
        call = {candidate, *action, {}};
    }
    return call;
}

}  // namespace

void FieldReader::ReadEntity(Entity& entity, std::span<const Node* const> layers) {
    const Schema schema(entity);
    // Decides how a bare list is read. With a context, or when the first field is itself a list,
    // the whole list is the value of the first field; otherwise its items fill the fields by
    // position.
    const bool startsWithList = !schema.Fields().empty() && schema.Fields()[0].type->kind == Kind::list;
    ReadFields(schema, layers, entity.Origin(), context || startsWithList);
}

// Works in two passes: the first collects values in layer order, the second goes through the
// fields in schema order. Splitting them lets a field see its values from every layer at once.
void FieldReader::ReadFields(const Schema& schema, std::span<const Node* const> layers, SourceLocation where,
                             bool listIsOneValue) {
    const auto& fields = schema.Fields();
    std::vector<std::pair<const FieldInfo*, const Node*>> given;
    // An unknown field is noted without throwing, so the rest of the layer is still read. A null
    // value is skipped, which leaves an earlier layer's value, or what the field already held, in
    // place.
    const auto give = [&](const FieldInfo* field, const Node& value, std::string_view label) {
        if (!field)
            errors.emplace_back(ContentError(value.where, fmt::format("unknown field '{}'", label)).what());
        else if (!value.IsNull())
            given.emplace_back(field, &value);
    };
    // A list longer than the fields gets a null field here, which `give` reports as unknown.
    const auto fieldAt = [&](std::size_t index) { return index < fields.size() ? &fields[index] : nullptr; };
    for (const Node* layer : layers) {
        if (layer->IsMap()) {
            // By position, [4, 7] sets the first field to 4 and the second to 7. A type with a
            // single field takes the whole list as that field's value instead.
            for (auto& [key, value] : layer->entries) give(schema.FindField(key), *value, key);
        } else if (layer->IsList() && !listIsOneValue && fields.size() != 1) {
            for (std::size_t i = 0; i < layer->entries.size(); ++i) give(fieldAt(i), layer->Item(i), "past the last");
        } else if (!layer->IsNull()) {
            // A scalar, or a list that counts as one value, is shorthand for the first field.
            give(fieldAt(0), *layer, layer->text);
        }
    }

    std::vector<const Node*> values;
    for (const FieldInfo& field : fields) {
        values.clear();
        for (auto& [owner, value] : given)
            if (owner == &field) values.push_back(value);
        try {
            // Records merge across layers: {x: 1} under {y: 2} sets both x and y. For other kinds
            // the last layer's value replaces the earlier ones whole, so lists and maps are not
            // joined.
            if (!values.empty() && field.type->kind == Kind::record)
                ReadFields(Schema(field.value, *field.type), values, values.back()->where, false);
            else if (!values.empty())
                ReadValue(field.value, *field.type, *values.back(), field.range);
            // A reference written as "none" has a value in the file but still points at nothing,
            // so it does not satisfy a required field.
            const bool isEmpty =
                values.empty() || (IsReference(field.type->kind) && !*static_cast<AnyRef*>(field.value));
            if (field.isRequired && isEmpty) throw ContentError(where, fmt::format("'{}' is required", field.name));
        } catch (const ContentError& error) {
            errors.emplace_back(error.what());
        }
    }
}

void FieldReader::ReadValue(void* value, const FieldType& type, const Node& node, Range range) {
    switch (type.kind) {
        case Kind::boolean: *static_cast<bool*>(value) = node.AsBool(); break;
        case Kind::integer: *static_cast<int*>(value) = InRange(node.AsInt(), node, range); break;
        case Kind::longInteger: *static_cast<long*>(value) = InRange(node.AsLong(), node, range); break;
        case Kind::real: *static_cast<float*>(value) = InRange(node.AsFloat(), node, range); break;
        case Kind::longReal: *static_cast<double*>(value) = InRange(node.AsDouble(), node, range); break;
        case Kind::text: *static_cast<std::string*>(value) = node.AsText(); break;
        case Kind::vector: *static_cast<Vec2*>(value) = node.AsVec2(); break;
        case Kind::color: *static_cast<Color*>(value) = node.AsColor(); break;
        case Kind::edges: *static_cast<Edges*>(value) = node.AsEdges(); break;
        case Kind::enumeration: ReadEnumeration(value, type, node); break;
        case Kind::custom: type.read(value, node); break;
        case Kind::reference:
        case Kind::assetReference:
        case Kind::templateReference: *static_cast<AnyRef*>(value) = ReadReference(type, node); break;
        case Kind::actions: ReadActions(type.actions(value), type, node); break;
        case Kind::list: ReadList(value, type, node, range); break;
        case Kind::optional:
            // `reset` with 1 creates a default value first, as `at` needs one to point to.
            type.reset(value, 1);
            ReadValue(type.at(value, 0), type.element(), node, range);
            break;
        case Kind::map:
            // Starts from an empty map, so entries that were there before do not survive. An entry
            // with a null value is left out instead of being added with a default.
            type.reset(value, 0);
            for (auto& entry : node.AsMap())
                if (!entry.value->IsNull())
                    ReadValue(type.atKey(value, entry.key), type.element(), *entry.value, range);
            break;
        // `ReadFields` catches the errors of the record's own fields, so a bad one does not stop
        // the list or map around it.
        case Kind::record: ReadFields(Schema(value, type), std::array{&node}, node.where, false); break;
    }
}

void FieldReader::ReadList(void* list, const FieldType& type, const Node& node, Range range) {
    std::vector<const Node*> items;
    // A single value counts as a list of one. Null items are dropped before the size is known, so
    // [a, null, b] makes two elements.
    if (!node.IsList()) items.push_back(&node);
    for (std::size_t i = 0; node.IsList() && i < node.entries.size(); ++i)
        if (!node.Item(i).IsNull()) items.push_back(&node.Item(i));
    // The list gets its full size before any element is read, so it does not grow while an
    // element's address is in use.
    type.reset(list, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(type.at(list, i), type.element(), *items[i], range);
}

AnyRef FieldReader::ReadReference(const FieldType& type, const Node& node) {
    if (node.IsScalar() && node.text == "none") return {};
    Entity* found = nullptr;
    if (node.IsScalar())
        found = &Resolve(node, node.text, type.kind);
    else if (type.kind == Kind::templateReference)
        found = &Loader::LoadTemplateInPlace(node);
    else
        found = &Loader::LoadAssetInPlace(node, *type.target);

    // The entity itself is tried before its components, so a reference to an object may end up at
    // a component of the wanted type. Entity and cast pointer are kept together, as the two
    // addresses can differ.
    for (Entity* candidate : Candidates(*found))
        if (void* pointer = type.cast(*candidate)) return {*candidate, pointer};
    node.FailExpecting("a " + TypeName(*type.target));
}

// Splits "Path:Type" at the first colon. With a context, "ui/button" is an address because it
// starts in lower case and has a slash, while "Panel/Title" is looked up in the object tree.
// Without a context every path is an address, so `FindObject` is reached only when `context` is
// set.
Entity& FieldReader::Resolve(const Node& node, std::string_view text, Kind kind) {
    const std::size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    if (path.empty()) node.FailExpecting("a reference");
    // `islower` is undefined for a negative char, which bytes beyond ASCII can be; hence the cast.
    const bool startsLow = std::islower(static_cast<unsigned char>(path[0]));
    const bool isAddress = !context || (startsLow && path.find('/') != std::string_view::npos);

    Object* object = nullptr;
    if (kind == Kind::templateReference && (isAddress || startsLow))
        object = &Loader::LoadTemplate(FullAddress(node, path, "templates"), node.where);
    else if (kind == Kind::assetReference || isAddress)
        return Loader::LoadAsset(FullAddress(node, path, "assets"), node.where);
    else
        object = &FindObject(node, path);
    if (colon == std::string_view::npos) return *object;
    return ComponentNamed(node, *object, text.substr(colon + 1));
}

Object& FieldReader::FindObject(const Node& node, std::string_view path) const {
    Object* found = nullptr;
    if (path.starts_with('.')) {
        // Paths with a leading dot are handed on whole, to be followed from the context itself.
        found = context->Find(path);
    } else if (path.starts_with('/')) {
        // A leading slash starts at the topmost parent, and is cut off before the search.
        Object* top = context;
        while (top->Parent()) top = top->Parent();
        found = top->Find(path.substr(1));
    } else {
        // Climbs outward from the context, so the nearest scope with a match wins. A scope's own
        // name is tried only after the search in it, and `searched` tells `Search` which child was
        // covered in the round before.
        for (Object *scope = context, *searched = nullptr; scope && !found; searched = scope, scope = scope->Parent()) {
            found = scope->Search(path, searched);
            if (!found && scope->Name() == path) found = scope;
        }
    }
    if (!found) node.Fail(fmt::format("no object '{}' can be found from '{}'", path, context->Path()));
    return *found;
}

// Appends to `actions`; nested lists are flattened in the order they are written.
void FieldReader::ReadActions(AuthoredActions& actions, const FieldType& type, const Node& node) {
    if (node.IsNull() || node.text == "none") return;
    if (node.IsList()) {
        for (auto& entry : node.entries) ReadActions(actions, type, *entry.value);
        return;
    }
    const std::string_view text = node.AsText();
    // "Door.Open(3)" splits into the target "Door", the name "Open" and the argument "3". The dot
    // is sought before the parenthesis only, so an argument such as 1.5 is not cut, and the last
    // dot counts, so the target may contain dots.
    const std::size_t open = text.find('(');
    const std::string_view head = text.substr(0, open);
    const std::size_t dot = head.rfind('.');
    const bool isBare = dot == std::string_view::npos;
    auto call = FindAction(node, isBare ? "" : head.substr(0, dot), isBare ? head : head.substr(dot + 1));

    const FieldType* parameter = call.action.parameter;
    if (open != std::string_view::npos) {
        if (!text.ends_with(')')) node.FailExpecting("Target.Action(argument)");
        if (!parameter) node.Fail(fmt::format("'{}' takes no argument", call.action.name));
        const std::string argument(text.substr(open + 1, text.size() - open - 2));
        // The argument is made with its default value and then read like a scalar from the file.
        // It borrows the call's location, so that an error in it points to the right line.
        call.argument = parameter->make();
        ReadValue(call.argument.get(), *parameter, {.kind = Node::Kind::scalar, .text = argument, .where = node.where});
    } else if (parameter && (!type.element || &type.element() != parameter)) {
        node.Fail(fmt::format("'{}' needs an argument", call.action.name));
    }
    actions.calls.push_back(std::move(call));
}

AuthoredActions::Call FieldReader::FindAction(const Node& node, std::string_view target, std::string_view name) {
    AuthoredActions::Call call;
    // A named target must have the action itself. A bare name is tried on the context and then on
    // its parents, and the first that has it wins; without a context it fails as unknown.
    if (!target.empty()) call = ActionOn(node, Resolve(node, target, Kind::reference), name);
    for (Object* scope = context; target.empty() && scope && !call.target; scope = scope->Parent())
        call = ActionOn(node, *scope, name);
    if (!call.target) node.Fail(fmt::format("unknown action '{}'", node.text));
    return call;
}

}  // namespace engine
