#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/data/parameters.hpp"

namespace engine {

/// Turns content into objects and assets. One load leads to others, which may lead back to it; the outermost one
/// finishes the assets and throws a `ContentError` with every fault found on the way.
class Loader {
public:
    static std::unique_ptr<Object> LoadScene(std::string_view name);
    /// `usedAt` is whom to blame for an unknown address.
    static DataAsset& LoadAsset(std::string_view address, SourceLocation usedAt);
    static Object& LoadTemplate(std::string_view address, SourceLocation usedAt);
    /// `expected` is the type to make when the node names none.
    static DataAsset& LoadAssetInPlace(const Node& node, const std::type_info& expected);
    static Object& LoadTemplateInPlace(const Node& node);
    static bool IsLoading();
    /// Drops what is about to be destroyed from what the loader shares.
    static void Forget(const std::function<bool(const Entity*)>& isGone);

private:
    static void Run(const std::function<void(Loader&)>& load);
    Entity& Shared(const Node& node, const std::function<Entity&()>& build);
    DataAsset& BuildAsset(const Node& node, const std::type_info* expected, std::string_view address);
    Object& BuildTemplate(const Node& node, std::string_view address);

    int depth = 0;
    std::vector<std::string> errors;
    std::vector<DataAsset*> unfinished;
    /// What was written out in place, so that loading a scene again makes none of it anew.
    std::vector<std::pair<Node, Entity*>> inPlace;
};

}  // namespace engine
