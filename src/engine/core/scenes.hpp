#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"

namespace engine {

/// A scene that has been built but not started: none of its callbacks has run.
using PreparedScene = std::unique_ptr<Object>;

/// The one running scene, and the objects that outlive it.
class Scenes {
public:
    Scenes();

    /// Builds content/scenes/<name>.yaml. Throws `ContentError`.
    static PreparedScene Prepare(std::string_view name);
    /// Replaces the running scene before the next frame.
    static void Activate(PreparedScene scene);
    static void Load(std::string_view name) { Activate(Prepare(name)); }

    /// The screen-sized object that holds the running scene, and bears its name.
    static Object& Current();
    /// The screen-sized object that holds what is kept across scenes. It is drawn after the scene.
    static Object& Kept();
    static void KeepAcrossScenes(Object& object) { object.SetParent(&Kept()); }

    /// Raised with the scene's name, after its activation and before its first frame.
    static Signal<const std::string&>& Loaded();
    static Signal<const std::string&>& Unloaded();

private:
    friend class Application;
    void SwitchIfAsked();
    void FitToScreen();
    static void FollowLanguage();
    void DestroyAll();

    std::unique_ptr<Object> current, kept;
    PreparedScene next;
    Signal<const std::string&> loaded, unloaded;
};

/// These walk the whole scene: keep the answer rather than asking every frame.
template <class T>
T* FindFirst(bool includeInactive = false) {
    auto* found = Scenes::Current().GetInChildren<T>(includeInactive);
    return found ? found : Scenes::Kept().GetInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return Scenes::Kept().GetAllInChildren<T>(includeInactive, Scenes::Current().GetAllInChildren<T>(includeInactive));
}
/// The first active object with that tag, or null.
Object* FindWithTag(std::string_view tag);

/// Makes an object that is kept across scenes, with a `T` on it.
template <class T>
T& CreateKept(std::string name) {
    return Object::Create(std::move(name), &Scenes::Kept()).AddComponent<T>();
}

}  // namespace engine
