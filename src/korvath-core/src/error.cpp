#include "korvath/core/error.hpp"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

namespace korvath {

namespace {

constexpr int kMaxFrames = 32;

#ifdef NDEBUG
constinit std::atomic<bool> g_backtraces{false};
#else
constinit std::atomic<bool> g_backtraces{true};
#endif

std::vector<void*> take_backtrace() {
    std::array<void*, kMaxFrames> frames{};
    const int count = ::backtrace(frames.data(), kMaxFrames);
    return std::vector<void*>(frames.begin(), frames.begin() + std::max(count, 0));
}

}  // namespace

void set_error_backtraces(bool on) { g_backtraces.store(on, std::memory_order_relaxed); }
bool error_backtraces() { return g_backtraces.load(std::memory_order_relaxed); }

struct Error::Impl {
    ErrorKind kind;
    std::string root;
    std::vector<std::string> contexts;  // innermost first, as added
    std::vector<void*> frames;          // empty: no backtrace taken
};

Error::Error(std::string message, ErrorKind kind) : impl_(std::make_unique<Impl>()) {
    impl_->kind = kind;
    impl_->root = std::move(message);
    if (error_backtraces()) impl_->frames = take_backtrace();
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

Error& Error::capture_backtrace() & {
    impl_->frames = take_backtrace();
    return *this;
}

Error&& Error::capture_backtrace() && {
    impl_->frames = take_backtrace();
    return std::move(*this);
}

bool Error::has_backtrace() const { return !impl_->frames.empty(); }

std::string Error::backtrace() const {
    std::string out;
    if (impl_->frames.empty()) return out;
    const int count = static_cast<int>(impl_->frames.size());
    char** symbols = ::backtrace_symbols(impl_->frames.data(), count);
    if (!symbols) return out;
    for (int i = 0; i < count; ++i) {
        out += symbols[i];
        out += '\n';
    }
    std::free(symbols);
    return out;
}

}  // namespace korvath
