/*
 * Deep-copies an object with its components and children and puts the copy under a parent or in
 * the current scene. The work takes two passes: the first makes a blank entity for each original
 * and records the pair, the second copies field values from pair to pair. As all pairs exist by
 * then, a reference to something in the copied tree is redirected to its copy, wherever it sits,
 * while one that leads outside keeps its target.
 */
#include <unordered_map>

#include "engine/core/cost.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

using Kind = FieldType::Kind;

/// Copies a tree through its field lists. `Describe` hands out writable fields, but the originals are only read.
class Copier {
public:
    std::unique_ptr<Object> Copy(const Object& original) {
        auto copy = MakeBlank(original);
        for (auto& [from, to] : pairs) CopyFields(Schema(*from), Schema(*to));
        return copy;
    }

    // Throws std::out_of_range for an entity that was not part of the copied tree.
    Entity& CounterpartOf(const Entity& original) const { return *counterparts.at(&original); }

private:
    std::unique_ptr<Object> MakeBlank(const Object& original) {
        auto copy = std::make_unique<Object>("");
        Pair(original, *copy);
        for (auto& owned : original.Components()) {
            // Going through a reference makes typeid give the component's own class rather than
            // the base.
            const Component& component = *owned;
            const TypeInfo* type = Registry::Find(typeid(component));
            if (!type) throw std::logic_error(TypeName(typeid(component)) + " is not registered, so cannot be copied");
            std::unique_ptr<Component> blank(static_cast<Component*>(type->create().release()));
            Pair(component, copy->Attach(std::move(blank), type->callbacks));
        }
        for (auto& child : original.Children()) copy->Adopt(MakeBlank(*child));
        return copy;
    }

    void Pair(const Entity& original, Entity& copy) {
        copy.SetOrigin(original.Origin());
        pairs.emplace_back(const_cast<Entity*>(&original), &copy);
        counterparts.emplace(&original, &copy);
    }

    // Null both for an empty reference and for one that leads out of the tree; callers then keep
    // what was plainly assigned.
    Entity* Remapped(const AnyRef& reference) const {
        const auto found = counterparts.find(reference.Target());
        return found == counterparts.end() ? nullptr : found->second;
    }

    // Both schemas describe the same type, so index i means the same field in each.
    void CopyFields(const Schema& from, const Schema& to) {
        for (std::size_t i = 0; i < from.Fields().size(); ++i)
            CopyValue(from.Fields()[i].value, to.Fields().at(i).value, *from.Fields()[i].type);
    }

    void CopyValue(void* from, void* to, const FieldType& type) {
        switch (type.kind) {
            case Kind::record: CopyFields(Schema(from, type), Schema(to, type)); break;
            case Kind::actions: CopyActions(type.actions(from), type.actions(to)); break;
            case Kind::list:
            case Kind::optional:
                // Sized before the loop, so that each at(to, i) has an element to write into.
                type.reset(to, type.size(from));
                for (std::size_t i = 0; i < type.size(from); ++i)
                    CopyValue(type.at(from, i), type.at(to, i), type.element());
                break;
            case Kind::map:
                // Emptied first, because a blank's constructor may have filled in keys that the
                // original no longer has.
                type.reset(to, 0);
                type.forEach(from,
                             [&](auto& key, void* value) { CopyValue(value, type.atKey(to, key), type.element()); });
                break;
            default:
                type.assign(from, to);
                // The assignment above leaves a reference on its original target. A child that
                // refers to its parent is pointed here at the copied parent, with cast supplying
                // the pointer in the type that the field holds.
                if (Entity* inside = type.cast ? Remapped(*static_cast<AnyRef*>(from)) : nullptr)
                    *static_cast<AnyRef*>(to) = {*inside, type.cast(*inside)};
        }
    }

    void CopyActions(const AuthoredActions& from, AuthoredActions& to) {
        to.calls = from.calls;
        for (auto& call : to.calls) {
            if (Entity* inside = Remapped(call.target)) call.target = inside;
            if (!call.argument) continue;
            // The argument is rebuilt as a new value through CopyValue, so that references within
            // it are remapped as well.
            auto argument = call.action.parameter->make();
            CopyValue(call.argument.get(), argument.get(), *call.action.parameter);
            call.argument = std::move(argument);
        }
    }

    std::vector<std::pair<Entity*, Entity*>> pairs;
    std::unordered_map<const Trackable*, Entity*> counterparts;
};

// The copy is complete before Adopt receives it, so it joins the scene with its fields set, and
// copying an object into its own parent does not change the children while they are walked.
Entity& Place(const Object& original, const Entity& wanted, Object* parent) {
    const Cost cost("copying");
    Copier copier;
    (parent ? *parent : Scenes::Current()).Adopt(copier.Copy(original));
    return copier.CounterpartOf(wanted);
}

}  // namespace

Object& Instantiate(const Object& original, Object* parent) {
    return static_cast<Object&>(Place(original, original, parent));
}

Component& InstantiateComponent(const Component& original, Object* parent) {
    return static_cast<Component&>(Place(original.Owner(), original, parent));
}

}  // namespace engine
