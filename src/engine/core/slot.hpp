#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The per-run state of everything static: one default-made value of each type that was asked for.
class Slots {
public:
    /// Becomes this thread's current set.
    Slots();
    ~Slots();
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    static bool Exist() { return current != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t index = NextIndex();
        if (current && index < current->values.size() && current->values[index])
            return *static_cast<T*>(current->values[index]);
        return *static_cast<T*>(
            Make(index, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
    }

private:
    struct Owned {
        std::size_t index;
        void (*destroy)(void*);
    };

    static std::size_t NextIndex();
    static void* Make(std::size_t index, void* (*create)(), void (*destroy)(void*));

    static constinit inline thread_local Slots* current = nullptr;
    std::vector<void*> values;
    std::vector<Owned> creationOrder;
};

/// The running application's one `T`, made on first use and destroyed when the run ends.
/// Use it wherever a mutable `static` suggests itself.
template <class T>
T& Slot() {
    return Slots::Get<T>();
}

}  // namespace engine
