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
/// finishes the assets and throws a `ContentError` with every fault found on the way. A load that fails leaves none
/// of what it built behind, half made, for the next one to find.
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
    /// Runs `work`; when it throws, whatever the loads within it built is taken away again, those that succeeded too.
    static void Attempt(const std::function<void()>& work);

private:
    static void Run(const std::function<void(Loader&)>& load);
    Entity& Shared(const Node& node, const std::function<Entity&()>& build);
    DataAsset& BuildAsset(const Node& node, const std::type_info* expected, std::string_view address);
    Object& BuildTemplate(const Node& node, std::string_view address);
    /// Takes away what the outermost load has built so far.
    void GiveUp();

    int depth = 0;
    std::vector<std::string> errors;
    std::vector<DataAsset*> unfinished;
    /// By the outermost load that runs, and by the loads that succeeded within the attempts that run, in order.
    std::vector<Entity*> built, attempted;
    int attempts = 0;
    /// What was written out in place, so that loading a scene again makes none of it anew.
    std::vector<std::pair<Node, Entity*>> inPlace;
};

}  // namespace engine
