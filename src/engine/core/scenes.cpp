/*
 * Holds one root object for the running scene and one for what outlives it, and swaps the first at
 * a single point. Activate only stores a built scene in `next`; SwitchIfAsked later retires the
 * old root, puts the new one in its place, sizes it and runs it, raising `unloaded` before that
 * run and `loaded` after it. Tag searches try the scene's root before the kept one.
 */
#include "engine/core/scenes.hpp"

#include "engine/core/cost.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/slot.hpp"
#include "engine/data/loader.hpp"
#include "engine/text/localization.hpp"

namespace engine {
namespace {

Object* FindTagged(Object& object, std::string_view tag) {
    // An inactive object hides its whole subtree from the search.
    if (!object.IsActive()) return nullptr;
    if (object.Tag() == tag) return &object;
    for (auto& child : object.Children())
        if (Object* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

}  // namespace

Scenes::Scenes() : current(std::make_unique<Object>("")), kept(std::make_unique<Object>("Kept")) {
    // What follows the reading direction is placed anew in the new one, before anyone looks.
    Localization::Changed().Add(&Scenes::FollowLanguage);
    FitToScreen();
    // Slots records a value only once its constructor has returned, so this must work on its own
    // members: Current() here would start building another Scenes.
    Slot<Lifecycle>().Run(*current);
    Slot<Lifecycle>().Run(*kept);
}

PreparedScene Scenes::Prepare(std::string_view name) {
    return Loader::LoadScene(name);
}

void Scenes::Activate(PreparedScene scene) {
    Slot<Scenes>().next = std::move(scene);
}

Object& Scenes::Current() {
    return *Slot<Scenes>().current;
}

Object& Scenes::Kept() {
    return *Slot<Scenes>().kept;
}

Signal<const std::string&>& Scenes::Loaded() {
    return Slot<Scenes>().loaded;
}

Signal<const std::string&>& Scenes::Unloaded() {
    return Slot<Scenes>().unloaded;
}

void Scenes::SwitchIfAsked() {
    if (!next) return;
    const Cost cost("changing scenes");
    // Emptying `next` first lets a listener or callback below call Activate again; that scene then
    // waits for the next call.
    PreparedScene arriving = std::move(next);
    // Copied, since the old root is destroyed before `unloaded` is raised.
    const std::string left = current->Name();
    Slot<Lifecycle>().Retire(*current);
    current = std::move(arriving);
    FitToScreen();
    if (!left.empty()) Guarded(nullptr, [&] { unloaded.Raise(left); });
    Slot<Lifecycle>().Run(*current);
    Guarded(nullptr, [&] { loaded.Raise(current->Name()); });
}

void Scenes::FollowLanguage() {
    Scenes& scenes = Slot<Scenes>();
    for (Object* root : {scenes.current.get(), scenes.kept.get(), scenes.next.get()})
        if (root) root->InvalidatePlacement();
}

void Scenes::FitToScreen() {
    current->SetSize(Screen::Area().Size());
    kept->SetSize(Screen::Area().Size());
}

void Scenes::DestroyAll() {
    Slot<Lifecycle>().Retire(*current);
    Slot<Lifecycle>().Retire(*kept);
    next.reset();
    current = std::make_unique<Object>("");
    kept = std::make_unique<Object>("");
}

Object* FindWithTag(std::string_view tag) {
    Object* found = FindTagged(Scenes::Current(), tag);
    return found ? found : FindTagged(Scenes::Kept(), tag);
}

}  // namespace engine
