// The checked handle through which display objects are held.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

// False once the object is removed. Using it then is an error, never a dangling access.
template <class T>
class Ref {
public:
    Ref() = default;

    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& object) : object_(object) {}  // NOLINT(google-explicit-constructor)

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : object_(other.object_) {}  // NOLINT(google-explicit-constructor)

    // The object, or null when it is gone.
    T* get() const {
        const auto object = object_.lock();
        return object && !object->isRemoved() ? object.get() : nullptr;
    }

    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        T* object = get();
        if (object == nullptr) throw std::logic_error("use of a display object that was removed");
        return *object;
    }
    T* operator->() const { return &**this; }

    // Removes the object unless it is gone already.
    void remove() const {
        if (T* object = get()) object->removeSelf();
    }

private:
    template <class>
    friend class Ref;

    std::weak_ptr<T> object_;
};

// A handle that keeps the object's type. Not to be used in that object's constructor.
template <class T>
Ref<T> refTo(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace engine
