/*
 * Turns changes in the tree into component callbacks. A walk first settles the active flags and
 * records the objects concerned, then visits that record, so callbacks may change the tree
 * meanwhile. A component is created once, goes live and back as its flags change, and waits for
 * its first frame before it gets the regular ones. Destruction runs the farewell callbacks first,
 * then cuts the raw pointers held here, and frees last.
 */
#include "engine/core/lifecycle.hpp"

#include "engine/core/log.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/slot.hpp"
#include "engine/draw/graphic.hpp"

namespace engine {
namespace {

void Call(Component& component, void (Component::*callback)()) {
    Guarded(&component, [&] { (component.*callback)(); });
}

void Blank(std::vector<Component*>& list, Component& component) {
    std::ranges::replace(list, &component, nullptr);
}

}  // namespace

template <class Visit>
void Lifecycle::VisitSnapshot(std::size_t start, Visit visit) {
    // The end is fixed beforehand and entries are read by index: a nested walk may grow the vector
    // and move its storage, but it shrinks it back to its own start.
    for (std::size_t i = start, end = snapshots.size(); i < end; ++i) visit(*snapshots[i]);
    snapshots.resize(start);
}

void Lifecycle::Run(Object& root) {
    root.isRunningRoot = true;
    Refresh(root);
}

void Lifecycle::SetFlags(Object& object, bool isParentActive) {
    const bool isActive = isParentActive && object.isActiveSelf;
    // Flags below depend on this one alone, so an unchanged flag lets the whole branch be skipped.
    if (object.isActive == isActive) return;
    object.isActive = isActive;
    if (!object.components.empty()) snapshots.push_back(&object);
    // Delayed calls outlive a deactivation; Forget stops those too.
    if (!isActive)
        for (auto& component : object.components)
            if (component->routineCount > 0)
                Slot<RoutineScheduler>().StopWhere(*component, [](auto& run) { return !run.isDelayedCall; });
    for (auto& child : object.children) SetFlags(*child, isActive);
}

void Lifecycle::Collect(Object& object) {
    snapshots.push_back(&object);
    for (auto& child : object.children) Collect(*child);
}

void Lifecycle::Refresh(Object& object) {
    const std::size_t start = snapshots.size();
    SetFlags(object, object.parent ? object.parent->isActive : object.isRunningRoot);
    VisitSnapshot(start, [this](Object& changed) {
        // Every component of the object is created before the first is activated, so OnActivate
        // can rely on its neighbours. The size is read anew because a callback may attach more.
        for (std::size_t i = 0; i < changed.components.size(); ++i) Create(*changed.components[i]);
        for (std::size_t i = 0; i < changed.components.size(); ++i) Refresh(*changed.components[i]);
    });
}

void Lifecycle::Create(Component& component) {
    if (component.isCreated || !component.owner->isActive) return;
    // Set before the call, so that a Refresh from within OnCreate does not create it again.
    component.isCreated = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    // Judged after Create, whose callback may have disabled the component.
    const bool shouldLive = component.isEnabled && component.owner->isActive;
    if (component.isLive == shouldLive) return;
    component.isLive = shouldLive;
    if (shouldLive) {
        if (!component.hasHadFirstFrame) awaitingFirstFrame.push_back(&component);
        if (component.callbacks.frame) framed.push_back(&component);
        if (component.callbacks.lateFrame) lateFramed.push_back(&component);
    } else {
        Unlist(component);
    }
    Call(component, shouldLive ? &Component::OnActivate : &Component::OnDeactivate);
}

void Lifecycle::Unlist(Component& component) {
    if (!component.hasHadFirstFrame) Blank(awaitingFirstFrame, component);
    if (component.callbacks.frame) Blank(framed, component);
    if (component.callbacks.lateFrame) Blank(lateFramed, component);
}

void Lifecycle::RunFirstFrames() {
    // The size is read anew, so a component activated by one of these callbacks still gets its
    // first frame in this pass.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i];
        if (!component) continue;
        component->hasHadFirstFrame = true;
        Call(*component, &Component::OnFirstFrame);
    }
    awaitingFirstFrame.clear();
}

void Lifecycle::RunEach(std::vector<Component*>& list, void (Component::*callback)()) {
    std::erase(list, nullptr);
    // The count is fixed: what joins during the walk waits for the next one, and what leaves is
    // null by its turn.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (list[i] && list[i]->hasHadFirstFrame) Call(*list[i], callback);
}

void Lifecycle::Broadcast(Object& root, const std::function<void(Component&)>& call) {
    const std::size_t start = snapshots.size();
    Collect(root);
    VisitSnapshot(start, [&](Object& object) {
        // Liveness is tested at the visit, since an earlier call may have switched this component
        // off.
        for (std::size_t i = 0; i < object.components.size(); ++i)
            if (Component& component = *object.components[i]; component.isLive)
                Guarded(&component, [&] { call(component); });
    });
}

void Lifecycle::DestroyDoomed() {
    // Callbacks may doom more while this runs; those are handled in the same pass.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (auto* component = doomed[i].As<Component>()) {
            Destroy(*component);
        } else if (auto* object = doomed[i].As<Object>(); object && object->parent) {
            Retire(*object);
            // The returned owner is dropped here, which frees the branch, so Retire must come
            // first.
            object->Detach();
        }
    }
    doomed.clear();
}

void Lifecycle::Destroy(Component& component) {
    component.SetEnabled(false);
    if (component.isCreated) Call(component, &Component::OnDestroy);
    Forget(component);
    // Taken while the component still exists: the last line frees it, after its graphics entry is
    // gone.
    Object& owner = *component.owner;
    std::erase(owner.graphics, &component);
    std::erase_if(owner.components, [&](auto& owned) { return owned.get() == &component; });
}

void Lifecycle::Retire(Object& object) {
    object.isActiveSelf = false;
    Refresh(object);
    const std::size_t start = snapshots.size();
    Collect(object);
    VisitSnapshot(start, [](Object& retired) {
        for (std::size_t i = 0; i < retired.components.size(); ++i)
            if (retired.components[i]->isCreated) Call(*retired.components[i], &Component::OnDestroy);
    });
}

void Lifecycle::Forget(Component& component) {
    if (component.routineCount > 0) Slot<RoutineScheduler>().StopWhere(component, [](auto&) { return true; });
    if (component.isLive) Slot<Lifecycle>().Unlist(component);
}

}  // namespace engine
