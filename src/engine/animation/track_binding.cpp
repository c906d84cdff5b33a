/*
 * Ties one clip track to one property and moves it. The constructor resolves the track's target
 * and picks a property of the object, a component or a described field. After that, Capture must
 * note the resting value before Apply writes keyed values and Restore puts the rest back. Numbers,
 * vectors, colours and switches all pass through Read and Write as a four-part KeyValue, while
 * sprites take a path of their own. The value last written is kept, so that a change made by
 * something else can be told apart.
 */
#include "engine/animation/track_binding.hpp"

#include <glm/vector_relational.hpp>

#include "engine/data/field_reader.hpp"
#include "engine/data/schema.hpp"
#include "engine/ui/image.hpp"

namespace engine {
namespace {

// Fills all four parts by repeating the pair, so (3, 4) becomes (3, 4, 3, 4). Whole values can
// then be compared, and Vec2(value) takes back the first two.
KeyValue ToKeyValue(Vec2 vector) {
    return {vector, vector};
}

KeyValue ToKeyValue(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color ToColor(KeyValue value) {
    return {Clamp01(value.r), Clamp01(value.g), Clamp01(value.b), Clamp01(value.a)};
}

// The cast is unchecked: it relies on TryBind having tested the type before it chose the property
// kind.
template <class T>
T& As(const Ref<Component>& component) {
    return static_cast<T&>(*component);
}

// An empty target means the root itself. Any other is read as a scalar node, the way a reference
// field is, and carries the track's own place for the failure message. The list of errors is
// dropped, since a null target is what decides.
Entity& FindTarget(const ClipTrack& track, Object& root) {
    if (track.target.empty()) return root;
    Ref<Entity> target;
    std::vector<std::string> errors;
    const Node reference{.kind = Node::Kind::scalar, .text = track.target, .where = track.where};
    FieldReader(&root, errors).ReadValue(&target, FieldTypeOf<Ref<Entity>>(), reference);
    if (!target) reference.FailExpecting("an object");
    return *target;
}

}  // namespace

TrackBinding::TrackBinding(const ClipTrack& track, Object& root) : track(&track) {
    Entity& target = FindTarget(track, root);
    isOfRoot = &target == &root;
    // A component named as the target is tried alone, without a search of its siblings.
    if (auto* named = dynamic_cast<Component*>(&target); named && TryBind(*named)) return;

    object = dynamic_cast<Object*>(&target);
    if (object) {
        // Relies on the order of Property: everything up to `active` belongs to the object, and
        // what follows needs a component. The object's own names win, so a component's field
        // called "size" is reached only by a track that targets that component.
        for (int value = 0; value <= int(Property::active); ++value) {
            property = Property(value);
            if (EnumName(property) == track.property) return;
        }
        // The first component that fits is taken. `object` stays set beside it, so the binding
        // lapses when either of the two does.
        for (const auto& candidate : object->Components())
            if (TryBind(*candidate)) return;
    }
    throw ContentError(track.where, "a clip on " + root.Path() + " finds no \"" + track.property + "\" to move");
}

// Sets `property` and `component` only on success, so a failed candidate leaves the way open for
// the next one.
bool TrackBinding::TryBind(Component& candidate) {
    const auto bindIf = [&](bool fits, Property kind) {
        if (!fits) return false;
        property = kind;
        component = candidate;
        return true;
    };
    const std::string& name = track->property;
    if (name == "enabled") return bindIf(true, Property::enabled);
    // On a component that is no Graphic, "color" falls through to the described fields below,
    // whereas "sprite" and "fill" are refused at once on anything but an Image.
    if (name == "color" && dynamic_cast<Graphic*>(&candidate)) return bindIf(true, Property::color);
    if (name == "sprite") return bindIf(dynamic_cast<Image*>(&candidate), Property::sprite);
    if (name == "fill") return bindIf(dynamic_cast<Image*>(&candidate), Property::fill);

    const Schema schema(candidate);
    const FieldInfo* info = schema.FindField(name);
    if (!info) return false;
    // Points at the member inside the component, not into the local schema, so it is good for as
    // long as the component lives. That is why the public methods ask HasLapsed first.
    field = info->value;
    return bindIf(info->type->kind == FieldType::Kind::real, Property::realField) ||
           bindIf(info->type->kind == FieldType::Kind::vector, Property::vectorField) ||
           bindIf(info->type->kind == FieldType::Kind::color, Property::colorField);
}

// Rest and written start out equal, so a first Apply or an early Restore does not mistake the
// present value for a change from outside.
void TrackBinding::Capture() {
    if (HasLapsed()) return;
    if (property == Property::sprite)
        restSprite = writtenSprite = As<Image>(component).GetSprite();
    else
        rest = written = Read();
}

void TrackBinding::Apply(float time) {
    if (HasLapsed()) return;
    if (property == Property::sprite) {
        writtenSprite = track->KeyAt(time).sprite;
        As<Image>(component).SetSprite(writtenSprite);
        return;
    }

    KeyValue value = track->ValueAt(time);
    // A layout or the game may move an object in mid-clip; its offset then counts from the new place.
    if (property == Property::offset)
        if (const KeyValue present = Read(); present != written)
            rest = glm::mix(rest, present, glm::notEqual(present, written));
    // Offset and rotation are added to the rest, scale multiplies it, and other properties are
    // simply replaced. With a rest x of 100, a key of 5 writes 105; if the game then moves the
    // object to 200, the rest becomes 200 and a key of 6 writes 206. An axis that nobody touched
    // keeps its rest.
    if (property == Property::offset || property == Property::rotation) value += rest;
    if (property == Property::scale) value *= rest;
    Write(value);
    // Read back instead of keeping `value`, because writing can alter it: an alpha of 1.2 is
    // stored as 1. Compared with 1.2, it would look like someone else's change and Restore would
    // leave it.
    written = Read();
}

void TrackBinding::Restore() {
    if (HasLapsed()) return;
    if (property == Property::sprite) {
        if (As<Image>(component).GetSprite() == writtenSprite) As<Image>(component).SetSprite(restSprite);
        return;
    }
    // A clip that has switched its own object off must not switch it on again by stopping.
    if (property == Property::active && isOfRoot) return;
    // For an offset, the rest may be the newer place that Apply picked up, not the one first
    // captured.
    if (Read() == written) Write(rest);
}

KeyValue TrackBinding::Read() const {
    switch (property) {
        case Property::position:
        case Property::offset: return ToKeyValue(object->Position());
        case Property::scale: return ToKeyValue(object->Scale());
        case Property::rotation: return KeyValue(object->Rotation());
        case Property::alpha: return KeyValue(object->Alpha());
        case Property::size: return ToKeyValue(object->Size());
        case Property::active: return KeyValue(object->IsActiveSelf() ? 1 : 0);
        case Property::enabled: return KeyValue(component->IsEnabled() ? 1 : 0);
        case Property::color: return ToKeyValue(As<Graphic>(component).GetColor());
        case Property::fill: return KeyValue(As<Image>(component).FillAmount());
        case Property::realField: return KeyValue(*static_cast<float*>(field));
        case Property::vectorField: return ToKeyValue(*static_cast<Vec2*>(field));
        case Property::colorField: return ToKeyValue(*static_cast<Color*>(field));
        case Property::sprite: break;
    }
    return KeyValue(0);
}

// Single numbers use only the first part, and for the two switches anything other than zero means
// on, so 0.5 enables.
void TrackBinding::Write(KeyValue value) {
    switch (property) {
        case Property::position:
        case Property::offset: object->SetPosition(Vec2(value)); break;
        case Property::scale: object->SetScale(Vec2(value)); break;
        case Property::rotation: object->SetRotation(value.x); break;
        case Property::alpha: object->SetAlpha(Clamp01(value.x)); break;
        case Property::size: object->SetSize(Vec2(value)); break;
        case Property::active: object->SetActive(value.x != 0); break;
        case Property::enabled: component->SetEnabled(value.x != 0); break;
        case Property::color: As<Graphic>(component).SetColor(ToColor(value)); break;
        case Property::fill: As<Image>(component).SetFillAmount(value.x); break;
        case Property::realField: *static_cast<float*>(field) = value.x; break;
        case Property::vectorField: *static_cast<Vec2*>(field) = Vec2(value); break;
        case Property::colorField: *static_cast<Color*>(field) = ToColor(value); break;
        case Property::sprite: break;
    }
}

}  // namespace engine
