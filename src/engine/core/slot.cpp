#include "engine/core/slot.hpp"

#include <atomic>
#include <stdexcept>

namespace engine {

Slots::Slots() {
    if (current) throw std::logic_error("this thread already has a running application");
    current = this;
}

Slots::~Slots() {
    // A value's destructor may still ask for another, even one that is already gone and must be made again.
    while (!creationOrder.empty()) {
        const Owned last = creationOrder.back();
        creationOrder.pop_back();
        last.destroy(values[last.index]);
        values[last.index] = nullptr;
    }
    current = nullptr;
}

std::size_t Slots::NextIndex() {
    static std::atomic<std::size_t> next;
    return next++;
}

void* Slots::Make(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    if (!current) throw std::logic_error("no application is running on this thread");
    void* value = create();
    if (index >= current->values.size()) current->values.resize(index + 1);
    current->values[index] = value;
    current->creationOrder.push_back({index, destroy});
    return value;
}

}  // namespace engine
