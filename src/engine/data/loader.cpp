/*
 * Builds scenes, assets and templates from content nodes and shares those already built. Loads
 * nest: reading one asset's fields may load others, so Run counts the depth, and the outermost
 * call either finishes everything or discards it and throws the gathered faults. Entities are
 * recorded as built before their fields are read, so that a failure can find them, and addressed
 * ones can also be looked up by then, which lets references form cycles. All state lives in the
 * one Loader that Slot returns.
 */
#include "engine/data/loader.hpp"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/cost.hpp"
#include "engine/core/log.hpp"
#include "engine/core/slot.hpp"
#include "engine/data/assets.hpp"
#include "engine/data/content.hpp"
#include "engine/data/field_reader.hpp"
#include "engine/data/registry.hpp"
#include "engine/data/tree_builder.hpp"

namespace engine {
namespace {

/// An asset's type and the maps of fields that make it up, templates first.
struct AssetPlan {
    const TypeInfo* type = nullptr;
    std::vector<const Node*> layers;
    std::vector<NodePtr> expansions;

    void Add(const Node& node) {
        // A bare type name means an asset with default fields, so no layer is added.
        if (node.IsScalar()) {
            type = &TypeNamed(node.text, node.where);
            return;
        }
        // Each level of template adds one expansion, so a chain of 20 passes, and a template that
        // leads back to itself ends here instead of recursing forever.
        if (expansions.size() > 20) node.Fail("a template contains itself");
        // The recursion comes before this node's own fields, which puts the template's layers in
        // front. The layers point into the expanded nodes, so expansions has to keep those alive
        // as long as the plan is used.
        if (node.Find("template")) Add(*expansions.emplace_back(ExpandTemplate(node)));
        for (auto& [key, fields] : node.AsMap()) {
            if (key == "template" || key == "with" || key == "params") continue;
            const TypeInfo* named = &TypeNamed(key, fields->where);
            if (type && type != named) fields->FailExpecting("only fields of " + type->name);
            type = named;
            layers.push_back(fields.get());
        }
    }
};

// Tells {Type: {fields}} from a bare map of fields where the type is already expected. A single
// key counts as a type when it starts with a capital and is registered, so a lone field such as
// damage is still taken as a field.
bool NamesItsType(const Node& node) {
    if (!node.IsMap() || node.entries.empty()) return false;
    const std::string& key = node.entries[0].key;
    return node.Find("template") || (node.entries.size() == 1 && std::isupper(static_cast<unsigned char>(key[0])) &&
                                     !Registry::Find(key).empty());
}

// File and line alone are not enough, since two nodes can start on one line; kind, text and
// entries, in order, must match as well.
bool AreAlike(const Node& one, const Node& other) {
    return &one == &other ||
           (one.where.file == other.where.file && one.where.line == other.where.line && one.kind == other.kind &&
            one.text == other.text && std::ranges::equal(one.entries, other.entries, [](auto& a, auto& b) {
                return a.key == b.key && AreAlike(*a.value, *b.value);
            }));
}

std::string LastPiece(std::string_view address) {
    // "weapons/sword" gives "sword". Without a slash, rfind returns npos, which plus 1 wraps to 0,
    // so the whole address is kept.
    return std::string(address.substr(address.rfind('/') + 1));
}

}  // namespace

void Loader::Run(const std::function<void(Loader&)>& load) {
    auto& loader = Slot<Loader>();
    ++loader.depth;
    try {
        load(loader);
    } catch (const ContentError& error) {
        // An inner load passes the fault on to the load around it; the outermost one records it
        // and goes on to the common error exit below, where the depth is lowered.
        if (loader.depth > 1) {
            --loader.depth;
            throw;
        }
        loader.errors.emplace_back(error.what());
    } catch (...) {
        if (--loader.depth == 0) loader.GiveUp();
        throw;
    }
    if (--loader.depth > 0) return;

    if (!loader.errors.empty()) {
        // Moved out first, because GiveUp clears the list.
        const auto errors = std::exchange(loader.errors, {});
        loader.GiveUp();
        throw ContentError(fmt::to_string(fmt::join(errors, "\n")));
    }
    // Both lists are emptied before OnCreate runs, because at depth 0 an OnCreate that loads
    // something starts a new outermost load, which must not find these entries.
    const auto finished = std::exchange(loader.unfinished, {});
    auto built = std::exchange(loader.built, {});
    if (loader.attempts > 0) loader.attempted.insert(loader.attempted.end(), built.begin(), built.end());
    for (DataAsset* asset : finished) Guarded(asset, [&] { asset->OnCreate(); });
}

void Loader::GiveUp() {
    errors.clear();
    unfinished.clear();
    // The list is emptied before Discard begins, so nothing that runs during it finds the doomed
    // entities there.
    Assets::Discard(std::exchange(built, {}));
}

void Loader::Attempt(const std::function<void()>& work) {
    auto& loader = Slot<Loader>();
    // Marks where this attempt's share begins. If an outer attempt holds 3 entities and an inner
    // one adds 2 and then throws, those 2 are discarded and the 3 stay with the outer one.
    const std::size_t before = loader.attempted.size();
    ++loader.attempts;
    try {
        work();
    } catch (...) {
        --loader.attempts;
        std::vector<Entity*> made(loader.attempted.begin() + std::ptrdiff_t(before), loader.attempted.end());
        loader.attempted.resize(before);
        Assets::Discard(made);
        throw;
    }
    // The entries of an inner attempt that succeeds are kept, as the outer one may still fail; the
    // outermost success lets them go.
    if (--loader.attempts == 0) loader.attempted.clear();
}

std::unique_ptr<Object> Loader::LoadScene(std::string_view name) {
    auto scene = std::make_unique<Object>(std::string(name));
    Run([&](Loader& loader) {
        const NodePtr file = Content::Find(fmt::format("scenes/{}", name));
        if (!file) throw ContentError({}, fmt::format("unknown scene '{}'", name));
        TreeBuilder builder(loader.errors);
        builder.Build(*scene, *file);
        builder.ReadComponents();
    });
    // Set after the file is read, so these values win over whatever the file gave the root.
    scene->SetName(std::string(name));
    scene->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    return scene;
}

DataAsset& Loader::LoadAsset(std::string_view address, SourceLocation usedAt) {
    const auto& known = Slot<Assets>().assets;
    if (const auto found = known.find(address); found != known.end()) {
        // The asset found may still be in the middle of being read, when a reference leads back to
        // it.
        Assets::Reached(*found->second);
        return *found->second;
    }
    const Cost cost("loading assets");
    DataAsset* asset = nullptr;
    Run([&](Loader& loader) {
        const Node* entry = Content::FindEntry("assets", address);
        if (!entry) throw ContentError(usedAt, fmt::format("unknown asset '{}'", address));
        asset = &loader.BuildAsset(*entry, nullptr, address);
    });
    // Set whenever Run returns. In an inner load, gathered faults do not throw yet, so the
    // outermost load may still discard this asset.
    return *asset;
}

Object& Loader::LoadTemplate(std::string_view address, SourceLocation usedAt) {
    const auto& known = Slot<Assets>().templates;
    if (const auto found = known.find(address); found != known.end()) {
        Assets::Reached(*found->second);
        return *found->second;
    }
    const Cost cost("loading templates");
    Object* original = nullptr;
    Run([&](Loader& loader) {
        const Node* entry = Content::FindEntry("templates", address);
        if (!entry) throw ContentError(usedAt, fmt::format("unknown template '{}'", address));
        // The filled node is a temporary that lives until the end of this statement, and so
        // through the whole build.
        original = &loader.BuildTemplate(*FillTemplate(*entry, nullptr), address);
    });
    return *original;
}

// Does not go through Run, so it has to be called during a load: the Run around it calls OnCreate
// and reports the faults.
DataAsset& Loader::LoadAssetInPlace(const Node& node, const std::type_info& expected) {
    auto& loader = Slot<Loader>();
    return static_cast<DataAsset&>(
        loader.Shared(node, [&]() -> Entity& { return loader.BuildAsset(node, &expected, {}); }));
}

Object& Loader::LoadTemplateInPlace(const Node& node) {
    auto& loader = Slot<Loader>();
    return static_cast<Object&>(loader.Shared(node, [&]() -> Entity& { return loader.BuildTemplate(node, {}); }));
}

bool Loader::IsLoading() {
    return Slot<Loader>().depth > 0;
}

void Loader::Forget(const std::function<bool(const Entity*)>& isGone) {
    auto& loader = Slot<Loader>();
    // Without this, Shared would hand out a pointer to a destroyed entity the next time a like
    // node is loaded.
    std::erase_if(loader.inPlace, [&](auto& entry) { return isGone(entry.second); });
    std::erase_if(loader.built, isGone);
    std::erase_if(loader.attempted, isGone);
}

Entity& Loader::Shared(const Node& node, const std::function<Entity&()>& build) {
    // An asset file is read once a run, so what it writes in place is its own.
    if (node.where.file && node.where.file->starts_with("assets/")) return build();
    for (auto& [earlier, entity] : inPlace)
        if (AreAlike(earlier, node)) return *entity;
    Entity& built = build();
    // Stored after build returns, so a build that throws leaves no entry. The node is kept as a
    // copy for later comparisons.
    inPlace.emplace_back(node, &built);
    return built;
}

DataAsset& Loader::BuildAsset(const Node& node, const std::type_info* expected, std::string_view address) {
    AssetPlan plan;
    // Where the type is expected and the node names none, the node itself is the single layer of
    // fields.
    if (expected && !NamesItsType(node))
        plan = {Registry::Find(*expected), {&node}, {}};
    else
        plan.Add(node);
    auto entity = plan.type ? plan.type->create() : nullptr;
    // Also catches an empty map, which yields no type and thus a null entity. The check precedes
    // Keep, so nothing of the wrong type is registered.
    if (!dynamic_cast<DataAsset*>(entity.get())) node.FailExpecting("an asset, as {Type: {fields}}");

    // It is known before it is read, so that what it refers to may refer back.
    DataAsset& asset = Assets::Keep(std::unique_ptr<DataAsset>(static_cast<DataAsset*>(entity.release())),
                                    LastPiece(address), address);
    built.push_back(&asset);
    asset.SetOrigin(node.where);
    FieldReader(nullptr, errors).ReadEntity(asset, plan.layers);
    // Added after the fields are read, so assets first built while reading them come earlier in
    // the list and get OnCreate first.
    unfinished.push_back(&asset);
    return asset;
}

Object& Loader::BuildTemplate(const Node& node, std::string_view address) {
    auto& assets = Slot<Assets>();
    auto& original = static_cast<Object&>(Assets::Own(std::make_unique<Object>(LastPiece(address))));
    built.push_back(&original);
    TreeBuilder builder(errors);
    builder.Build(original, node);
    // The address is registered once the tree stands but before the components are read, so that a
    // field may refer back to this template. One written in place has no address and is not
    // listed.
    if (!address.empty()) assets.templates.emplace(address, &original);
    builder.ReadComponents();
    return original;
}

}  // namespace engine
