#pragma once
// One owned value of any type, with the identity of its type: the storage of decoded
// messages and session events, which move between threads as one pointer. A box moves
// cheaply; `clone` duplicates the held value (every owned text, list and nested box).

#include <memory>
#include <utility>

namespace korvath::protocol {

template <typename T>
const void* type_tag() {
    static const char tag = 0;
    return &tag;
}

class AnyBox {
public:
    template <typename T>
    static AnyBox make(T value) {
        AnyBox b;
        b.tag_ = type_tag<T>();
        b.ptr_ = Ptr(new T(std::move(value)), [](void* p) { delete static_cast<T*>(p); });
        b.clone_ = [](const void* p) { return AnyBox::make<T>(T(*static_cast<const T*>(p))); };
        return b;
    }

    // An independent box holding a copy of this one's value.
    AnyBox clone() const { return clone_ ? clone_(ptr_.get()) : AnyBox(); }

    template <typename T>
    bool holds() const {
        return tag_ == type_tag<T>();
    }
    template <typename T>
    T* get_if() const {
        return holds<T>() ? static_cast<T*>(ptr_.get()) : nullptr;
    }
    // The value as T; the caller knows the type.
    template <typename T>
    T& get() const {
        return *static_cast<T*>(ptr_.get());
    }

private:
    using Ptr = std::unique_ptr<void, void (*)(void*)>;
    AnyBox() : ptr_(nullptr, [](void*) {}) {}
    const void* tag_ = nullptr;
    Ptr ptr_;
    AnyBox (*clone_)(const void*) = nullptr;
};

}  // namespace korvath::protocol
