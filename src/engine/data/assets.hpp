#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"

namespace engine {

struct Node;

/// The run's data assets and templates, each loaded on first use. All loading throws `ContentError`.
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

    /// An asset that no file describes, with its defaults.
    template <class T>
    static T& Create(std::string name = {}) {
        auto& asset = static_cast<T&>(Keep(std::make_unique<T>(), std::move(name), {}));
        static_cast<DataAsset&>(asset).OnCreate();
        return asset;
    }

    /// The address of every asset in the content.
    static std::vector<std::string> Addresses();
    /// The assets and templates loaded so far, those written out in place included.
    static std::vector<Entity*> Loaded();

private:
    friend class Loader;
    static DataAsset& Keep(std::unique_ptr<DataAsset> asset, std::string name, std::string_view address);
    [[noreturn]] static void ThrowWrongType(std::string_view address, const std::type_info& type);

    std::vector<std::unique_ptr<Entity>> owned;
    std::map<std::string, DataAsset*, std::less<>> assets;
    std::map<std::string, Object*, std::less<>> templates;
};

/// The address of an asset that is loaded only when it is asked for.
struct AnyAssetReference {
    std::string address;

    void Read(const Node& node);
    explicit operator bool() const { return !address.empty(); }
};

template <class T>
struct AssetReference : AnyAssetReference {
    T& Load() const { return Assets::Load<T>(address); }
};

/// The name of a scene below content/scenes/.
struct SceneReference {
    std::string name;

    void Read(const Node& node);
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace engine
