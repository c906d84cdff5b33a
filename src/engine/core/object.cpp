/*
 * Keeps the tree of objects: who owns whom, which components they carry and where they stand.
 * Parents own their children, and a move takes the owning pointer out with Detach and hands it to
 * Adopt, which refreshes the active flags. Placement is worked out lazily: changes mark a branch
 * as stale, and the getters recompute it from the parent down. Callbacks and deferred destruction
 * are left to the Lifecycle.
 */
#include "engine/core/object.hpp"

#include <fmt/core.h>

#include "engine/core/lifecycle.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/slot.hpp"
#include "engine/data/node.hpp"
#include "engine/data/schema.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/text/localization.hpp"

namespace engine {

void Anchors::Read(const Node& node) {
    if (node.IsList()) {
        // Four numbers are min x, min y, max x and max y; any other list is read as one point for
        // both corners.
        if (node.entries.size() == 4)
            *this = {{node.Item(0).AsFloat(), node.Item(1).AsFloat()},
                     {node.Item(2).AsFloat(), node.Item(3).AsFloat()}};
        else
            min = max = node.AsVec2();
        return;
    }
    static const std::pair<std::string_view, Anchors> presets[] = {
        {"center", {{.5, .5}, {.5, .5}}}, {"top", {{.5, 1}, {.5, 1}}},       {"bottom", {{.5, 0}, {.5, 0}}},
        {"left", {{0, .5}, {0, .5}}},     {"right", {{1, .5}, {1, .5}}},     {"top_left", {{0, 1}, {0, 1}}},
        {"top_right", {{1, 1}, {1, 1}}},  {"bottom_left", {{0, 0}, {0, 0}}}, {"bottom_right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},       {"fill_x", {{0, .5}, {1, .5}}},    {"fill_y", {{.5, 0}, {.5, 1}}},
        {"fill_top", {{0, 1}, {1, 1}}},   {"fill_bottom", {{0, 0}, {1, 0}}}, {"fill_left", {{0, 0}, {0, 1}}},
        {"fill_right", {{1, 0}, {1, 1}}},
    };
    const auto* preset = std::ranges::find(presets, node.AsText(), [](auto& entry) { return entry.first; });
    if (preset == std::end(presets)) node.FailExpecting("an anchor such as top_left, fill or [x, y]");
    *this = preset->second;
}

Object::~Object() {
    // The scheduler and the frame lists hold plain pointers to components, so these go before the
    // components are freed.
    for (auto& component : components) Lifecycle::Forget(*component);
    Lapse();
}

Object& Object::Create(std::string name, Object* parent) {
    return (parent ? *parent : Scenes::Current()).Adopt(std::make_unique<Object>(std::move(name)));
}

void Object::Describe(Schema& schema) {
    // The name stays first, as a lone value sets the first field.
    schema.Field("name", name);
    schema.Field("tag", tag);
    schema.Field("active", isActiveSelf);
    schema.Field("at", position);
    schema.Field("size", size);
    schema.Field("pivot", pivot);
    schema.Field("scale", scale);
    schema.Field("rotation", rotation);
    schema.Field("anchor", anchors);
    schema.Field("margin", margin);
    schema.Field("alpha", alpha);
    schema.Field("order", order);
    schema.Field("mirror", mirror);
    schema.Field("mask", isMask);
    schema.Field("tappable", isTappable);
    schema.Action("SetActive", &Object::SetActive);
    schema.Action("SetAsLastSibling", &Object::SetAsLastSibling);
    schema.Action("SetTappable", &Object::SetTappable);
    schema.Action("Destroy", &Object::Destroy);
}

std::string Object::Path() const {
    // The running root is left out: a Button in a Panel directly under it gives "Panel/Button".
    return parent && !parent->isRunningRoot ? parent->Path() + '/' + name : name;
}

void Object::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    NotifyParent();
    Slot<Lifecycle>().Refresh(*this);
}

void Object::Destroy() {
    Slot<Lifecycle>().DestroyLater(*this);
}

Object& Object::Root() {
    // Stops one level below the running root, so this is the top of the object's own branch.
    return parent && !parent->isRunningRoot ? parent->Root() : *this;
}

bool Object::IsUnder(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "a/b" the rest is "b". The min keeps a last step, which has no slash after it, from
    // starting past the end; its rest is empty and matches the child itself.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    for (auto& child : children)
        if (child->name == step)
            if (Object* found = child->Find(rest)) return found;
    return nullptr;
}

Object* Object::Search(std::string_view path, const Object* skipped) {
    // Breadth first, so a match from a nearer starting point wins. Childless objects are not
    // queued, as a path leading down finds nothing there.
    std::vector<Object*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Object* found = queue[i]->Find(path)) return found;
        for (auto& child : queue[i]->children)
            if (child.get() != skipped && !child->children.empty()) queue.push_back(child.get());
    }
    return nullptr;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.InvalidatePlacement();
    ++childrenRevision;
    // Either flag is reason enough: an active child must be switched off under an inactive parent.
    // Between two active parents the flag stays the same, and no callbacks run.
    if (isActive || adopted.isActive) Slot<Lifecycle>().Refresh(adopted);
    return adopted;
}

// Needs a parent. The caller becomes the owner, and dropping the result frees the branch. Active
// flags stay as they were until the object is adopted again.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    // Has to precede the clearing of the parent, or the revision would not move.
    NotifyParent();
    parent = nullptr;
    return self;
}

void Object::SetParent(Object* newParent, bool keepWorldPlacement) {
    if (!newParent) newParent = &Scenes::Current();
    // Moving an object below itself would cut the branch loose from the tree in a ring of owners.
    if (!parent || newParent == this || newParent->IsUnder(*this))
        throw std::logic_error(fmt::format("{} cannot be moved under {}", Path(), newParent->Path()));
    if (keepWorldPlacement) {
        // Taken before the move, while World still answers for the old place.
        const Matrix local = newParent->World().Inverse() * World();
        // A reflection is carried by the x scale alone. An x axis of (-1, 0) with y at (0, 1)
        // gives scale (-1, 1) and no rotation; without the flip it would read as a turn of 180
        // degrees.
        const float flip = local.Determinant() < 0 ? -1 : 1;
        scale = {glm::length(local.x) * flip, glm::length(local.y)};
        // As the new parent will place it: from the other side where it is mirrored.
        const bool isMirrored = newParent->IsMirrored();
        rotation = glm::degrees(std::atan2(local.x.y * flip, local.x.x * flip));
        if (isMirrored) rotation = -rotation;
        // Where the pivot falls between the anchors: anchors 0 and 1 with pivot 0.25 give 0.25, or
        // 0.75 across when mirrored.
        Vec2 pin = glm::mix(anchors.min, anchors.max, pivot);
        if (isMirrored) pin.x = 1 - pin.x;
        position = local.origin - newParent->Area().At(pin);
        if (isMirrored) position.x = -position.x;
    }
    newParent->Adopt(Detach());
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    // Kept because Detach clears the parent.
    Object& holder = *parent;
    auto self = Detach();
    parent = &holder;
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. Adopt
    // is not needed, since flags and placement depend on the parent, which stays the same.
    holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() {
    // One more than the last place once this object is taken out; the clamp brings it back.
    if (parent) SetSiblingIndex(parent->ChildCount());
}

Component& Object::Attach(std::unique_ptr<Component> component, FrameCallbacks callbacks) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.owner = this;
    attached.callbacks = callbacks;
    if (auto* graphic = dynamic_cast<Graphic*>(&attached)) graphics.push_back(graphic);
    // Comes last, as it may run callbacks at once, and these need the owner and the lists in
    // place.
    if (isActive) Slot<Lifecycle>().Refresh(attached);
    return attached;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

Vec2 Object::LocalPosition() const {
    if (!parent) return position;
    const Rect frame = parent->Area();
    const Anchors placed = Anchor();
    // The anchors span a part of the parent, the margin shrinks it, and the pivot picks a point in
    // it. With a span of 0 to 100, a left margin of 10, pivot 0.5 and position 5, x is 55 + 5 =
    // 60.
    return Position() + Mirrored(margin).Inside({frame.At(placed.min), frame.At(placed.max)}).At(Pivot());
}

void Object::SetLocalPosition(Vec2 value) {
    // The share of anchors and margin does not depend on the position, so the difference can
    // simply be added: at position 5 and local 60, asking for 70 sets 15.
    SetPosition(Position() + value - LocalPosition());
}

bool Object::IsMirrored() const {
    if (isPlacementStale) UpdatePlacement();
    return isMirrored;
}

bool Object::FollowsReading() const {
    if (isPlacementStale) UpdatePlacement();
    return followsReading;
}

Anchors Object::Mirrored(const Anchors& value) const {
    if (!IsPlacedMirrored()) return value;
    // The corners swap roles so that min stays the lower: 0.1 to 0.3 becomes 0.7 to 0.9.
    return {{1 - value.max.x, value.min.y}, {1 - value.min.x, value.max.y}};
}

Edges Object::Mirrored(const Edges& value) const {
    return IsPlacedMirrored() ? Edges{value.right, value.top, value.left, value.bottom} : value;
}

void Object::SetWorldPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

Vec2 Object::Size() const {
    if (isPlacementStale) UpdatePlacement();
    return resolvedSize;
}

void Object::SetSize(Vec2 value) {
    if (value == Size()) return;
    // The bracket is what the parent and margin contribute, fresh from the Size call above. If
    // that is 80, asking for 150 stores 70.
    size = value - (resolvedSize - size);
    InvalidatePlacement();
    NotifyParent();
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    // Mirroring twice gives the value back, so what is stored here reads as the given anchors once
    // placed.
    anchors = Mirrored(Anchors{min, max});
    InvalidatePlacement();
}

void Object::SetMargin(Edges value) {
    margin = Mirrored(value);
    InvalidatePlacement();
}

const Matrix& Object::World() const {
    if (isPlacementStale) UpdatePlacement();
    return world;
}

// A fresh object always has fresh ancestors, so a stale one has only stale descendants.
void Object::InvalidatePlacement() {
    if (isPlacementStale) return;
    isPlacementStale = true;
    for (auto& child : children) child->InvalidatePlacement();
}

void Object::UpdatePlacement() const {
    // The argument is evaluated even when mirror is set, so the parent is always brought up to
    // date first.
    followsReading = mirror.value_or(parent && parent->FollowsReading());
    isMirrored = followsReading && Localization::IsRightToLeft();
    resolvedSize = size - margin.Total();
    world = Matrix::Placement(LocalPosition(), Rotation(), scale);
    if (parent) {
        // Anchors that lie apart stretch the object: size 20, margins of 10 and half of a parent
        // 200 wide give 20 - 10 + 100 = 110.
        resolvedSize += parent->Size() * (anchors.max - anchors.min);
        world = parent->World() * world;
    }
    // Cleared last, so nothing called above may ask this object for its own World or Size: that
    // would start the update again without end.
    isPlacementStale = false;
}

void Object::NotifyParent() {
    if (parent) ++parent->childrenRevision;
}

}  // namespace engine
