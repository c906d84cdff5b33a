/*
 * Keeps listeners in a shared list that is never altered: adding or removing copies it, changes
 * the copy and swaps the pointer. Appending also drops the listeners whose owners have lapsed.
 */
#include "engine/core/signal.hpp"

#include <algorithm>

namespace engine {

bool AnySignal::IsEmpty() const {
    return !listeners || std::ranges::all_of(*listeners, [](auto& listener) { return listener.owner.HasLapsed(); });
}

void AnySignal::Append(Listener listener) {
    auto next = listeners ? *listeners : std::vector<Listener>();
    std::erase_if(next, [](auto& old) { return old.owner.HasLapsed(); });
    next.push_back(std::move(listener));
    listeners = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void AnySignal::RemoveLast(const Watch& owner, AnyMethod method) {
    if (!listeners) return;
    auto next = *listeners;
    const auto last = std::find_if(next.rbegin(), next.rend(), [&](auto& listener) {
        return listener.owner == owner && listener.method == method;
    });
    if (last == next.rend()) return;
    // A reverse iterator's base() lies one past its element, so stepping once further gives the
    // element itself.
    next.erase(std::next(last).base());
    listeners = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void AnySignal::RemoveAll(const Trackable* owner) {
    if (!listeners) return;
    auto next = *listeners;
    std::erase_if(next, [&](auto& listener) { return listener.owner.Target() == owner; });
    listeners = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void AnySignal::CallAll(void* arguments) const {
    // This copy keeps the list alive while listeners change the signal: one added now waits for
    // the next raise, and one removed is still called unless its owner has lapsed.
    const auto atStart = listeners;
    if (!atStart) return;
    for (const Listener& listener : *atStart)
        if (!listener.owner.HasLapsed()) listener.call(listener, arguments);
}

}  // namespace engine
