/*
 * Keeps one table of the types that data can name, filled as Registration objects are constructed
 * and searched by name or by C++ type. Both indexes and the returned lists point into the same
 * deque.
 */
#include "engine/data/registry.hpp"

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

/// Filled before `main`, and only read after.
struct Types {
    // Growing a deque at its end leaves earlier elements in place, which the pointers in both maps
    // rely on.
    std::deque<TypeInfo> all;
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> byEnding;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Types& KnownTypes() {
    static Types types;
    return types;
}

}  // namespace

void Registry::Add(TypeInfo info) {
    auto& types = KnownTypes();
    if (types.byType.contains(*info.type)) return;
    info.name = TypeName(*info.type);
    const TypeInfo& added = types.all.emplace_back(std::move(info));
    types.byType.emplace(*added.type, &added);
    // "PizzaDelivery.Manager" is filed whole and, its dot being at 13, again from 14 on as
    // "Manager".
    for (std::size_t start = 0;; ++start) {
        types.byEnding[added.name.substr(start)].push_back(&added);
        start = added.name.find('.', start);
        if (start == std::string::npos) break;
    }
}

std::vector<const TypeInfo*> Registry::Find(std::string_view name) {
    const auto& byEnding = KnownTypes().byEnding;
    const auto found = byEnding.find(name);
    if (found == byEnding.end()) return {};
    for (const TypeInfo* candidate : found->second)
        if (candidate->name == name) return {candidate};
    return found->second;
}

const TypeInfo* Registry::Find(const std::type_info& type) {
    const auto& byType = KnownTypes().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& info : KnownTypes().all) all.push_back(&info);
    return all;
}

}  // namespace engine
