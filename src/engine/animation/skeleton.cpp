/*
 * Loads a rig and turns the names in it into indices, so that posing needs no search by name.
 * `OnCreate` does this in a fixed order: skins give the list of parts, then bones, slots and
 * animations are matched against what is known by then. The motions point at tracks inside
 * `animations`, which therefore has to stay as it is once they are made. `Motion::Apply` and
 * `Pose::BlendTowards` are the two steps from which a player builds a pose.
 */
#include "engine/animation/skeleton.hpp"

#include "engine/data/registry.hpp"
#include "engine/data/schema.hpp"

namespace engine {
namespace {

const Registration<Skeleton> registration;

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

void Skeleton::Bone::Describe(Schema& schema) {
    schema.Required("name", name);
    schema.Field("parent", parent);
    schema.Field("at", at);
    schema.Field("rotation", rotation);
    schema.Field("scale", scale);
}

void Skeleton::Slot::Describe(Schema& schema) {
    schema.Required("name", name);
    schema.Required("bone", bone);
    schema.Field("show", show);
}

// Both poses must come from the same rig, since `other` is read with the sizes of this one.
void Skeleton::Pose::BlendTowards(const Pose& other, float weight) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].offset = Lerp(bones[i].offset, other.bones[i].offset, weight);
        bones[i].scale = Lerp(bones[i].scale, other.bones[i].scale, weight);
        // Degrees are mixed as plain numbers: half way from 350 to 10 is 180, not 0.
        bones[i].rotation = Lerp(bones[i].rotation, other.bones[i].rotation, weight);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (weight >= 0.5f) slots[i].part = other.slots[i].part;
        slots[i].alpha = Lerp(slots[i].alpha, other.slots[i].alpha, weight);
    }
}

void Skeleton::Motion::Apply(float time, Pose& pose) const {
    using enum Channel::Property;
    // Only what has a channel is written. The rest of `pose` keeps its values, which lets one
    // motion lie over another.
    for (const auto& [track, property, index, keyParts] : channels) {
        switch (property) {
            case offset: pose.bones[index].offset = Vec2(track->ValueAt(time)); break;
            case rotation: pose.bones[index].rotation = track->ValueAt(time).x; break;
            case scale: pose.bones[index].scale = Vec2(track->ValueAt(time)); break;
            // `KeyAt` refers into `keys`, so the difference of the addresses is the key's index,
            // and `keyParts` has one entry for each key in the same order.
            case show: pose.slots[index].part = keyParts[&track->KeyAt(time) - track->keys.data()]; break;
            case alpha: pose.slots[index].alpha = Clamp01(track->ValueAt(time).x); break;
        }
    }
}

void Skeleton::Describe(Schema& schema) {
    schema.Required("bones", bones);
    schema.Required("slots", slots);
    schema.Required("skins", skins);
    schema.Field("animations", animations);
}

void Skeleton::OnCreate() {
    // Sized first, so that a rig with a fault in it can still be drawn.
    setupPose.bones.resize(bones.size());
    setupPose.slots.resize(slots.size());
    // Must run before the slots and animations below, as both look up parts in the list that it
    // fills.
    ResolveSkins();

    for (int i = 0; Bone & bone : bones) {
        const int parent = FindBone(bone.parent);
        // Placements are worked out in one pass from front to back, so a parent has to be ready
        // before its child. This also refuses a bone that names itself.
        if (!bone.parent.empty() && (parent < 0 || parent >= i))
            throw ContentError(Origin(), "the parent of the bone \"" + bone.name + "\" must be listed before it");
        bone.parentIndex = parent;
        ++i;
    }
    for (int i = 0; Slot & slot : slots) {
        slot.boneIndex = FindBone(slot.bone);
        if (slot.boneIndex < 0) throw ContentError(Origin(), "unknown bone \"" + slot.bone + "\"");
        // An index of -1, from `none`, leaves the slot without a picture.
        setupPose.slots[i++].part = PartIndex(slot.show.empty() ? slot.name : slot.show, Origin());
    }

    for (const auto& [name, clip] : animations) {
        if (!clip) continue;
        if (!clip->events.empty()) throw ContentError(clip->events[0].where, "a skeleton's animation has no events");
        // `FindMotion` gives out pointers into `motions`, so the list must not grow after this
        // loop.
        Motion& motion = motions.emplace_back(Motion{name, clip->length, {}});
        for (const ClipTrack& track : clip->tracks) motion.channels.push_back(Resolve(track));
    }
}

int Skeleton::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

const Skeleton::Motion* Skeleton::FindMotion(std::string_view name) const {
    const int index = IndexOf(motions, name);
    return index < 0 ? nullptr : &motions[index];
}

const std::vector<Sprite>* Skeleton::FindSkin(std::string_view name) const {
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

int Skeleton::PartIndex(const std::string& name, SourceLocation where) const {
    if (name == "none") return -1;
    const auto found = std::ranges::find(parts, name);
    if (found == parts.end()) throw ContentError(where, "no skin has a part \"" + name + "\"");
    return int(found - parts.begin());
}

void Skeleton::ResolveSkins() {
    // Creates an empty skin when the rig has no "default", so that the reference holds and that
    // name can be found.
    const auto& fallback = skins["default"];
    // All skins share one list of parts, so an index means the same part in each and a skin can be
    // swapped without touching the pose.
    for (const auto& [name, skin] : skins)
        for (const auto& [part, sprite] : skin)
            if (std::ranges::count(parts, part) == 0) parts.push_back(part);

    for (const auto& [name, skin] : skins) {
        std::vector<Sprite>& sprites = pictures[name];
        sprites.resize(parts.size());
        // The fallback goes first and the skin overwrites it. If "default" has a head and a hat
        // and "red" only a hat, "red" ends up with the default head and its own hat. A part in
        // neither stays null.
        for (const auto* source : {&fallback, &skin})
            for (const auto& [part, sprite] : *source) sprites.at(PartIndex(part, Origin())) = sprite;
    }
}

Skeleton::Motion::Channel Skeleton::Resolve(const ClipTrack& track) const {
    using Property = Motion::Channel::Property;
    // Relies on `alpha` being the last property; one added after it would not be found.
    for (int value = 0; value <= int(Property::alpha); ++value) {
        const auto property = Property(value);
        if (EnumName(property) != track.property) continue;

        // `show` and `alpha` aim at slots and the others at bones, so a slot and a bone may share
        // a name.
        const bool isOfSlot = property == Property::show || property == Property::alpha;
        Motion::Channel channel{&track, property, isOfSlot ? IndexOf(slots, track.target) : FindBone(track.target), {}};
        if (channel.index < 0)
            throw ContentError(track.where, (isOfSlot ? "unknown slot \"" : "unknown bone \"") + track.target + "\"");
        if (property == Property::show)
            for (const auto& key : track.keys) channel.parts.push_back(PartIndex(key.name, track.where));
        return channel;
    }
    throw ContentError(track.where, "expected offset, rotation, scale, show or alpha, not \"" + track.property + "\"");
}

}  // namespace engine
