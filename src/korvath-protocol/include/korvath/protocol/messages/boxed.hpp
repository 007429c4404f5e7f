#pragma once
// An owning pointer to a large optional record of a message that copies its record with it,
// so that a message (and the session event carrying it) can be copied completely.

#include <memory>
#include <utility>

namespace korvath::protocol {

template <typename T>
class Boxed : public std::unique_ptr<T> {
    using Base = std::unique_ptr<T>;

public:
    Boxed() = default;
    Boxed(Base&& p) noexcept : Base(std::move(p)) {}  // NOLINT: takes over a made record
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(Boxed&&) noexcept = default;
    Boxed(const Boxed& other) : Base(other ? std::make_unique<T>(*other) : nullptr) {}
    Boxed& operator=(const Boxed& other) {
        if (this != &other) Base::operator=(other ? std::make_unique<T>(*other) : nullptr);
        return *this;
    }
    Boxed& operator=(Base&& p) noexcept {
        Base::operator=(std::move(p));
        return *this;
    }
};

}  // namespace korvath::protocol
