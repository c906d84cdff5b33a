#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Trackable;

/// Tells whether a `Trackable` is still there.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Trackable& target);
    Watch(const Watch& other) : cell(other.cell) {
        if (cell) ++cell->users;
    }
    Watch(Watch&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(cell, other.cell);
        return *this;
    }
    ~Watch() {
        if (cell && --cell->users == 0) delete cell;
    }

    Trackable* Target() const { return cell ? cell->target : nullptr; }
    /// True once there was a target and it is gone.
    bool HasLapsed() const { return cell && !cell->target; }
    bool operator==(const Watch&) const = default;

private:
    friend Trackable;
    struct Cell {
        Trackable* target;
        int users;
    };
    Cell* cell = nullptr;
};

/// Anything that a `Ref` can point at and that can own a `Signal` listener.
class Trackable {
public:
    Trackable() { self.cell = new Watch::Cell{this, 1}; }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { Lapse(); }

protected:
    /// Empties every reference to this, ahead of the destructor.
    void Lapse() { self.cell->target = nullptr; }

private:
    friend Watch;
    Watch self;
};

inline Watch::Watch(const Trackable& target) : Watch(target.self) {}

/// A type's full name with dots, as in "BelkoAssets.UiScreenSystem.UiScreen".
std::string TypeName(const std::type_info& type);

/// What every `Ref` is made of; the loader fills and remaps references through it.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Trackable& target, void* pointer) : watch(target), pointer(pointer) {}

    explicit operator bool() const { return watch.Target() != nullptr; }
    Trackable* Target() const { return watch.Target(); }
    /// True when it pointed at something that has since been destroyed.
    bool HasLapsed() const { return watch.HasLapsed(); }

protected:
    void* Pointer() const { return *this ? pointer : nullptr; }
    void* PointerOrThrow(const char* use) const {
        if (!*this) ThrowEmpty(use);
        return pointer;
    }

private:
    [[noreturn]] void ThrowEmpty(const char* use) const;

    Watch watch;
    void* pointer = nullptr;
};

/// A weak reference to an object, a component, an asset, or an interface that one of them implements.
/// It reads as empty once the target is destroyed; using an empty one throws.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(target ? Pointing(*target) : AnyRef()) {}
    Ref(T& target) : AnyRef(Pointing(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Pointer()); }
    T* operator->() const { return static_cast<T*>(PointerOrThrow(__PRETTY_FUNCTION__)); }
    T& operator*() const { return *operator->(); }

    /// The target as a `U`, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Target());
    }

    bool operator==(const AnyRef& other) const { return Target() == other.Target(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static AnyRef Pointing(T& target) {
        return {dynamic_cast<const Trackable&>(target), const_cast<std::remove_const_t<T>*>(&target)};
    }
};

/// A reference to a data asset. In data: its address, or the asset written out in place.
template <class T>
class Asset : public Ref<T> {
public:
    using Ref<T>::Ref;
};

/// A reference to something to copy with `Instantiate`. In data: a template's address, an object of the scene, or
/// an object written out in place.
template <class T>
class Template : public Ref<T> {
public:
    using Ref<T>::Ref;
};

}  // namespace engine
