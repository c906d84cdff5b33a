#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

struct Node;
template <class T>
class AssetHandle;

/// The run's data assets and templates, each loaded on first use. All loading throws `ContentError`.
///
/// What `Load` brings in stays for the run. What `Hold` brings in is given back once its last holder has released
/// it, unless something else has reached it meanwhile by loading its address: that keeps it for the run too.
class Assets {
public:
    /// The asset at an address such as "events/start_game": the key "start_game" of content/assets/events.yaml.
    template <class T>
    static T& Load(std::string_view address) {
        if (auto* asset = dynamic_cast<T*>(&LoadAny(address))) return *asset;
        ThrowWrongType(address, typeid(T));
    }
    static DataAsset& LoadAny(std::string_view address);
    /// The never-active original of an entry below content/templates/, for `Instantiate`.
    static Object& LoadTemplate(std::string_view address);

    /// The asset at an address, kept until the handle and any other holds on it have been released.
    template <class T>
    static AssetHandle<T> Hold(std::string_view address);

    /// Runs `use`, and then gives back what it loaded, unless something else has reached it meanwhile: for content that
    /// is only to be looked at. Within another load, what it loads stays with that load.
    static void Trial(const std::function<void()>& use);

    /// An asset that no file describes, with its defaults.
    template <class T>
    static T& Create(std::string name = {}) {
        auto& asset = static_cast<T&>(Keep(std::make_unique<T>(), std::move(name), {}));
        static_cast<DataAsset&>(asset).OnCreate();
        return asset;
    }

    /// Runs `work`, which loads; when it throws, what its loads built is taken away again, so that a second try starts
    /// from what there was before, and not from a half of what the first one read.
    static void Attempt(const std::function<void()>& work);

    /// The address of every asset in the content.
    static std::vector<std::string> Addresses();
    /// The assets and templates loaded so far, those written out in place included.
    static std::vector<Entity*> Loaded();

private:
    friend class Loader;
    template <class T>
    friend class AssetHandle;

    /// What one load through `Hold` brought in, and how many handles hold it.
    struct HeldLoad {
        int holders = 0;
        std::vector<std::unique_ptr<Entity>> owned;
    };

    static DataAsset& Keep(std::unique_ptr<DataAsset> asset, std::string name, std::string_view address);
    static Entity& Own(std::unique_ptr<Entity> entity);
    /// Gives the hold's number, 0 when what the address names stays for the run.
    static int HoldAny(std::string_view address, DataAsset*& asset);
    static void Release(int hold);
    /// Frees what a load built and must not keep, newest first.
    static void Discard(const std::vector<Entity*>& entities);
    /// Something has been loaded that leads to `entity`, so the load that brought it in stays for the run.
    static void Reached(const Entity& entity);
    static void KeepForTheRun(int hold);
    [[noreturn]] static void ThrowWrongType(std::string_view address, const std::type_info& type);

    std::vector<std::unique_ptr<Entity>> owned;
    std::map<std::string, DataAsset*, std::less<>> assets;
    std::map<std::string, Object*, std::less<>> templates;
    std::map<int, HeldLoad> held;
    std::map<const Entity*, int> heldBy;
    /// The hold whose load is running, which owns what is built meanwhile.
    int loadingHold = 0;
    int lastHold = 0;
};

/// One hold on a loaded asset, released at the latest when the handle goes. It is moved, not copied, so that each
/// hold is released once.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(AssetHandle&& other) noexcept : asset(std::move(other.asset)), hold(std::exchange(other.hold, 0)) {
        other.asset = nullptr;
    }
    AssetHandle& operator=(AssetHandle&& other) noexcept {
        if (this == &other) return *this;
        Release();
        asset = std::exchange(other.asset, nullptr);
        hold = std::exchange(other.hold, 0);
        return *this;
    }
    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;
    ~AssetHandle() { Release(); }

    /// Until it is released, or what it held has been freed.
    bool IsValid() const { return bool(asset); }
    /// Throws when it is not valid.
    T& Result() const { return *asset; }
    /// Gives the hold back; a second call does nothing.
    void Release() {
        asset = nullptr;
        if (const int given = std::exchange(hold, 0)) Assets::Release(given);
    }

private:
    friend class Assets;
    AssetHandle(T& asset, int hold) : asset(asset), hold(hold) {}

    Ref<T> asset;
    int hold = 0;
};

template <class T>
AssetHandle<T> Assets::Hold(std::string_view address) {
    DataAsset* any = nullptr;
    const int hold = HoldAny(address, any);
    if (auto* asset = dynamic_cast<T*>(any)) return AssetHandle<T>(*asset, hold);
    if (hold) Release(hold);
    ThrowWrongType(address, typeid(T));
}

/// The address of an asset that is loaded only when it is asked for.
struct AnyAssetReference {
    std::string address;

    void Read(const Node& node);
    explicit operator bool() const { return !address.empty(); }
};

template <class T>
struct AssetReference : AnyAssetReference {
    T& Load() const { return Assets::Load<T>(address); }
    AssetHandle<T> Hold() const { return Assets::Hold<T>(address); }
};

/// The name of a scene below content/scenes/.
struct SceneReference {
    std::string name;

    void Read(const Node& node);
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
