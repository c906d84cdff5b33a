#include "engine/data/assets.hpp"

#include <fmt/core.h>

#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"
#include "engine/data/loader.hpp"

namespace engine {

DataAsset& Assets::LoadAny(std::string_view address) {
    return Loader::LoadAsset(address, {});
}

Object& Assets::LoadTemplate(std::string_view address) {
    return Loader::LoadTemplate(address, {});
}

std::vector<std::string> Assets::Addresses() {
    constexpr std::string_view folder = "assets";
    std::vector<std::string> addresses;
    for (auto& file : Content::List(folder))
        for (auto& entry : Content::Find(file)->AsMap())
            if (!entry.key.starts_with('_')) addresses.push_back(file.substr(folder.size() + 1) + '/' + entry.key);
    return addresses;
}

std::vector<Entity*> Assets::Loaded() {
    std::vector<Entity*> loaded;
    for (auto& entity : Slot<Assets>().owned) loaded.push_back(entity.get());
    return loaded;
}

DataAsset& Assets::Keep(std::unique_ptr<DataAsset> asset, std::string name, std::string_view address) {
    auto& all = Slot<Assets>();
    DataAsset& kept = *asset;
    kept.name = std::move(name);
    all.owned.push_back(std::move(asset));
    if (!address.empty()) all.assets.emplace(address, &kept);
    return kept;
}

void Assets::ThrowWrongType(std::string_view address, const std::type_info& type) {
    throw ContentError(LoadAny(address).Origin(), fmt::format("expected '{}' to be a {}", address, TypeName(type)));
}

void AnyAssetReference::Read(const Node& node) {
    address = FullAddress(node, node.AsText(), "assets");
    if (!Content::FindEntry("assets", address)) node.Fail(fmt::format("unknown asset '{}'", address));
}

void SceneReference::Read(const Node& node) {
    name = node.AsText();
    if (!Content::Has("scenes/" + name)) node.Fail(fmt::format("unknown scene '{}'", name));
}

}  // namespace engine
