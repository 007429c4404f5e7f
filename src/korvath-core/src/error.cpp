#include "korvath/core/error.hpp"

#include <execinfo.h>

#include <array>
#include <cstdlib>

namespace korvath {

namespace {
constexpr int kMaxFrames = 32;
}

struct Error::Impl {
    ErrorKind kind;
    std::string root;
    std::vector<std::string> contexts;  // innermost first, as added
    std::array<void*, kMaxFrames> frames{};
    int frame_count = 0;
};

Error::Error(std::string message, ErrorKind kind) : impl_(std::make_unique<Impl>()) {
    impl_->kind = kind;
    impl_->root = std::move(message);
    impl_->frame_count = ::backtrace(impl_->frames.data(), kMaxFrames);
}

Error::Error(const Error& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

Error& Error::operator=(const Error& other) {
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}

Error::Error(Error&&) noexcept = default;
Error& Error::operator=(Error&&) noexcept = default;
Error::~Error() = default;

Error& Error::context(std::string line) & {
    impl_->contexts.push_back(std::move(line));
    return *this;
}

Error&& Error::context(std::string line) && {
    impl_->contexts.push_back(std::move(line));
    return std::move(*this);
}

const std::string& Error::root_message() const { return impl_->root; }

const std::string& Error::message() const {
    return impl_->contexts.empty() ? impl_->root : impl_->contexts.back();
}

std::vector<std::string> Error::chain() const {
    std::vector<std::string> lines(impl_->contexts.rbegin(), impl_->contexts.rend());
    lines.push_back(impl_->root);
    return lines;
}

std::string Error::full() const {
    std::string out;
    for (auto it = impl_->contexts.rbegin(); it != impl_->contexts.rend(); ++it) {
        out += *it;
        out += ": ";
    }
    out += impl_->root;
    return out;
}

const ErrorKind& Error::kind() const { return impl_->kind; }

std::string Error::backtrace() const {
    std::string out;
    char** symbols = ::backtrace_symbols(impl_->frames.data(), impl_->frame_count);
    if (!symbols) return out;
    for (int i = 0; i < impl_->frame_count; ++i) {
        out += symbols[i];
        out += '\n';
    }
    std::free(symbols);
    return out;
}

}  // namespace korvath
