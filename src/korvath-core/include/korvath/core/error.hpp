#pragma once
// The error value every reader returns: a message, a chain of context lines (the outer one
// first when shown), the reader's own error kind, and a backtrace where one was asked for.
//
// Errors also report ordinary misses (a file not in an archive), so a backtrace is taken only
// on request: for one error by capture_backtrace(), or for every error made while the
// process-wide switch set_error_backtraces() is on (on by default in debug builds only).
//
//   fmt::format("{}", e)   -> the outer message alone
//   fmt::format("{:#}", e) -> the whole chain joined by ": "

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace korvath {

// The kind names the reader that made the error ("MpqError", "DbcError", ...) and, within it,
// an optional code the reader defines. Kind names are string literals: compared by content.
struct ErrorKind {
    std::string_view name = "Error";
    int code = 0;
    friend bool operator==(const ErrorKind&, const ErrorKind&) = default;
};

class Error {
public:
    explicit Error(std::string message, ErrorKind kind = {});
    template <typename... Args>
    static Error make(ErrorKind kind, fmt::format_string<Args...> f, Args&&... args) {
        return Error(fmt::format(f, std::forward<Args>(args)...), kind);
    }

    Error(const Error& other);
    Error& operator=(const Error& other);
    Error(Error&&) noexcept;
    Error& operator=(Error&&) noexcept;
    ~Error();

    // Wraps the error in one more line of context; that line becomes the outer message.
    Error& context(std::string line) &;
    Error&& context(std::string line) &&;

    // The message the error was made with (the innermost line).
    const std::string& root_message() const;
    // The outermost line: the last context added, or the root message.
    const std::string& message() const;
    // All lines, the outer one first.
    std::vector<std::string> chain() const;
    // The chain joined by ": ".
    std::string full() const;

    const ErrorKind& kind() const;
    bool is(std::string_view kind_name) const { return kind().name == kind_name; }
    bool is(ErrorKind k) const { return kind() == k; }

    // Takes the backtrace here, in place of any taken before.
    Error& capture_backtrace() &;
    Error&& capture_backtrace() &&;
    bool has_backtrace() const;
    // The backtrace taken, symbolised now; one frame a line; empty when none was taken.
    std::string backtrace() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

template <typename T>
using Result = std::expected<T, Error>;

// Whether every error made from now on takes a backtrace where it is made. Process-wide; on
// by default in debug builds, off otherwise (the app may turn it on, e.g. from a flag).
void set_error_backtraces(bool on);
bool error_backtraces();

// `return fail(kind, "...{}...", x);` from a function returning Result<T>.
template <typename... Args>
std::unexpected<Error> fail(ErrorKind kind, fmt::format_string<Args...> f, Args&&... args) {
    return std::unexpected(Error(fmt::format(f, std::forward<Args>(args)...), kind));
}
inline std::unexpected<Error> fail(Error e) { return std::unexpected(std::move(e)); }

// Adds a context line to a failed result and passes a successful one through.
template <typename T>
Result<T> with_context(Result<T>&& r, std::string line) {
    if (!r) r.error().context(std::move(line));
    return std::move(r);
}

}  // namespace korvath

// Unwraps a Result inside a function that returns a Result, passing the error up.
// (A GNU statement expression; both compilers we build with have it.)
#define KORVATH_TRY(expr)                                              \
    ({                                                                 \
        auto korvath_try_result_ = (expr);                             \
        if (!korvath_try_result_)                                      \
            return std::unexpected(std::move(korvath_try_result_).error()); \
        std::move(korvath_try_result_).value();                        \
    })

// As KORVATH_TRY, adding a context line (a std::string) to the error on the way up.
#define KORVATH_TRY_CTX(expr, line)                                    \
    ({                                                                 \
        auto korvath_try_result_ = (expr);                             \
        if (!korvath_try_result_)                                      \
            return std::unexpected(std::move(korvath_try_result_).error().context(line)); \
        std::move(korvath_try_result_).value();                        \
    })

template <>
struct fmt::formatter<korvath::Error> {
    bool alternate = false;
    constexpr auto parse(format_parse_context& ctx) {
        auto it = ctx.begin();
        if (it != ctx.end() && *it == '#') {
            alternate = true;
            ++it;
        }
        if (it != ctx.end() && *it != '}') throw format_error("invalid format for korvath::Error");
        return it;
    }
    template <typename Ctx>
    auto format(const korvath::Error& e, Ctx& ctx) const {
        if (alternate) return fmt::format_to(ctx.out(), "{}", e.full());
        return fmt::format_to(ctx.out(), "{}", e.message());
    }
};
