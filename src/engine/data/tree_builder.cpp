/*
 * Builds a tree of objects from parsed nodes in two stages. Build first applies the nodes,
 * creating objects, setting their fields and only planning their components; once templates,
 * removals, replacements and overrides have all had their say, AttachComponents creates what is
 * still planned. ReadComponents then fills the attached components from the layers of nodes
 * gathered for each. Plans hold plain pointers to nodes, so the source nodes and `expansions` must
 * outlive them. Faults caught along the way are gathered in `errors`.
 */
#include "engine/data/tree_builder.hpp"

#include <fmt/core.h>

#include <cctype>

#include "engine/data/content_limits.hpp"
#include "engine/data/field_reader.hpp"
#include "engine/data/parameters.hpp"
#include "engine/data/registry.hpp"

namespace engine {
namespace {

// Apply takes any key that is not listed here for a component or a field.
constexpr std::string_view structuralKeys[] = {"template", "with",     "params", "remove",   "replace",
                                               "slot",     "children", "repeat", "insertAt", "overrides"};

// The node has no file, so a text that it is spliced into keeps its own location.
NodePtr Number(int value) {
    return std::make_shared<Node>(Node{.kind = Node::Kind::scalar, .text = std::to_string(value)});
}

}  // namespace

// What follows a '#' only tells apart components of one type: "Sound#2" looks up "Sound".
const TypeInfo& TypeNamed(std::string_view key, SourceLocation where) {
    const std::string_view name = key.substr(0, key.find('#'));
    const auto types = Registry::Find(name);
    if (types.empty()) throw ContentError(where, fmt::format("unknown type '{}'", name));
    if (types.size() > 1)
        throw ContentError(where, fmt::format("'{}' could be {} or {}", name, types[0]->name, types[1]->name));
    return *types[0];
}

// Records a ContentError and carries on, so that one run can report several faults. What the step
// did before it failed stays done.
template <class Step>
void TreeBuilder::Try(Step step) {
    try {
        step();
    } catch (const ContentError& error) {
        errors.emplace_back(error.what());
    }
}

void TreeBuilder::Build(Object& root, const Node& node) {
    // A slot marked outside any template ends up here and is not used.
    Object* slot = nullptr;
    root.SetOrigin(node.where);
    if (node.IsList())
        AddChildren(root, node, slot);
    else
        Apply(root, node, slot);
    AttachComponents(root);
}

// Fields and components go to `object`, but children go to the returned holder, which differs when
// a template puts its slot elsewhere. The template is applied first, so the user's own keys become
// later layers on top of it. `slot` is passed up to the nearest enclosing ApplyTemplate.
Object& TreeBuilder::Apply(Object& object, const Node& node, Object*& slot) {
    Object& holder = node.Find("template") ? ApplyTemplate(object, node) : object;
    if (const Node* keys = node.Find("remove")) RemoveComponents(object, *keys);
    if (const Node* types = node.Find("replace")) ReplaceComponents(object, *types);
    for (auto& [key, value] : node.AsMap())
        if (std::ranges::find(structuralKeys, key) == std::end(structuralKeys))
            Try([&] { ApplyKey(object, key, *value); });
    if (const Node* isSlot = node.Find("slot"); isSlot && isSlot->AsBool()) slot = &holder;

    // Overrides come first, so that they find the template's objects rather than the user's own.
    if (const Node* overrides = node.Find("overrides")) {
        for (auto& [path, changes] : overrides->AsMap())
            Try([&] {
                Object* target = object.Search(path);
                if (!target) changes->Fail(fmt::format("'{}' has no '{}' to override", object.Name(), path));
                if (changes->Find("template") && target->ChildCount() > 0)
                    changes->Fail(fmt::format("'{}' has children already, so a template would add to them", path));
                Apply(*target, *changes, slot);
            });
    }
    if (const Node* children = node.Find("children")) AddChildren(holder, *children, slot);
    return holder;
}

Object& TreeBuilder::ApplyTemplate(Object& object, const Node& node) {
    if (nesting >= ContentLimits::deepestTemplates) node.Fail("a template contains itself");
    // Kept alive here because the plans will point at nodes within it.
    const Node& expanded = *expansions.emplace_back(ExpandTemplate(node));
    if (object.Name().empty()) {
        const std::string& address = node.Find("template")->text;
        // "ui/shop/row" gives "row"; without a slash, rfind's npos plus one wraps to 0 and the
        // whole address is used.
        object.SetName(address.substr(address.rfind('/') + 1));
    }
    // A fresh slot keeps marks inside this template from reaching the one around it. If applying
    // fails, children still go to `object`.
    Object *slot = nullptr, *holder = &object;
    ++nesting;
    Try([&] { holder = &Apply(object, expanded, slot); });
    --nesting;
    return slot ? *slot : *holder;
}

void TreeBuilder::ApplyKey(Object& object, const std::string& key, const Node& value) {
    // A capital first letter means a component, anything else a field of the object itself.
    if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) {
        auto& plan = plans[&object];
        auto& index = planIndex[&object];
        if (const auto known = index.find(key); known != index.end()) {
            // The component is planned already, perhaps by a template, so this only adds a layer
            // to it.
            plan[known->second].layers.push_back(&value);
        } else {
            plan.push_back({key, &TypeNamed(key, value.where), {&value}});
            index.emplace(key, plan.size() - 1);
        }
        return;
    }
    const Schema schema(object);
    const FieldInfo* field = schema.FindField(key);
    if (!field) value.Fail(fmt::format("unknown field '{}'", key));
    if (!value.IsNull()) FieldReader(&object, errors).ReadValue(field->value, *field->type, value, field->range);
}

void TreeBuilder::RemoveComponents(Object& object, const Node& keys) {
    for (auto& entry : keys.entries) RemoveComponents(object, *entry.value);
    // Erasing moves later plans forward, so the positions in the index must be rebuilt afterwards.
    if (keys.IsScalar() && std::erase_if(plans[&object], [&](auto& planned) { return planned.key == keys.text; }) == 0)
        keys.Fail(fmt::format("there is no {} to remove", keys.text));
    IndexPlan(object);
}

void TreeBuilder::IndexPlan(Object& object) {
    auto& index = planIndex[&object];
    index.clear();
    const auto& plan = plans[&object];
    for (std::size_t i = 0; i < plan.size(); ++i) index.emplace(plan[i].key, i);
}

void TreeBuilder::ReplaceComponents(Object& object, const Node& types) {
    auto& planned = plans[&object];
    try {
        for (auto& [key, type] : types.AsMap()) {
            // The plan keeps its place and its layers, so values given for the old type are read
            // into the new one.
            const auto old = std::ranges::find(planned, key, &Planned::key);
            if (old == planned.end()) type->Fail(fmt::format("there is no {} to replace", key));
            old->key = type->AsText();
            old->type = &TypeNamed(old->key, type->where);
        }
    } catch (const ContentError&) {
        IndexPlan(object);  // for those renamed before the fault
        throw;
    }
    IndexPlan(object);
}

void TreeBuilder::AddChildren(Object& parent, const Node& list, Object*& slot) {
    for (auto& [key, child] : list.AsList()) {
        Try([&] {
            // Nested lists are flattened and empty items dropped, so a parameter may stand for
            // several children or none: [a, [b, c], ~] adds a, b and c.
            if (child->IsList() || child->IsNull()) return AddChildren(parent, *child, slot);
            const Node* repeat = child->Find("repeat");
            if (!repeat) return AddChild(parent, *child, slot);
            // A repeat of 3 gives `$index` 0, 1, 2 and `$number` 1, 2, 3. Each copy still holds
            // its "repeat", so it goes straight to AddChild.
            for (int i = 0; i < repeat->AsInt() && !isFull; ++i) {
                expansions.push_back(Substitute(child, {{"index", Number(i)}, {"number", Number(i + 1)}}));
                AddChild(parent, *expansions.back(), slot);
            }
        });
    }
}

void TreeBuilder::AddChild(Object& parent, const Node& node, Object*& slot) {
    if (!HasRoomFor(node)) return;
    Object& child = parent.Adopt(std::make_unique<Object>(""));
    child.SetOrigin(node.where);
    Apply(child, node, slot);
    if (const Node* index = node.Find("insertAt")) child.SetSiblingIndex(index->AsInt());
}

// Counts the object if it fits. The limit is reported once, and `isFull` then ends any running
// repeat.
bool TreeBuilder::HasRoomFor(const Node& node) {
    if (built < ContentLimits::mostObjects) return ++built, true;
    if (!isFull)
        errors.emplace_back(
            ContentError(node.where, fmt::format("builds more than {} objects", ContentLimits::mostObjects)).what());
    isFull = true;
    return false;
}

void TreeBuilder::AttachComponents(Object& object) {
    if (const auto plan = plans.find(&object); plan != plans.end()) {
        for (Planned& planned : plan->second)
            Try([&] {
                auto entity = planned.type->create();
                // This check is what makes the static_cast below valid.
                if (!dynamic_cast<Component*>(entity.get()))
                    planned.layers[0]->Fail(planned.key + " is not a component");
                entity->SetOrigin(planned.layers.back()->where);
                planned.component = &object.Attach(
                    std::unique_ptr<Component>(static_cast<Component*>(entity.release())), planned.type->callbacks);
                // Points into the plan itself, so no plan may change between here and
                // ReadComponents.
                attached.push_back(&planned);
            });
    }
    for (auto& child : object.Children()) AttachComponents(*child);
}

// Layers are passed in the order they were applied, a template's before its user's.
void TreeBuilder::ReadComponents() {
    for (const Planned* planned : attached)
        FieldReader(&planned->component->Owner(), errors).ReadEntity(*planned->component, planned->layers);
}

}  // namespace engine
