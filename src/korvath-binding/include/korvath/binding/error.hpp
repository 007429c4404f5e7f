#pragma once
// LuaError: the one error type of the binding layer. Eleven kinds with fixed texts; a script
// error that reaches program code keeps the thrown value (a per-thread store) so that it can be
// raised again unchanged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace korvath::binding {

struct StoredErrorKey;  // removes its stored value when the last copy goes

class LuaError {
public:
    enum class Kind : uint8_t {
        Syntax,
        Runtime,
        RuntimeValue,
        Memory,
        Stack,
        BadArgument,
        IntoScript,
        FromScript,
        Callback,
        Context,
        External,
    };

    static LuaError syntax(std::string message, std::string raw_message, bool incomplete_input);
    static LuaError runtime(std::string message);
    static LuaError runtime_value(std::shared_ptr<StoredErrorKey> key, std::string message);
    static LuaError memory();  // "not enough memory"
    static LuaError stack();
    static LuaError bad_argument(uint64_t position, LuaError cause,
                                 std::optional<std::string> function_name = std::nullopt,
                                 std::optional<std::string> parameter_name = std::nullopt);
    static LuaError into_script(std::string_view to, std::string from,
                                std::optional<std::string> message = std::nullopt);
    static LuaError from_script(std::string_view from, std::string to,
                                std::optional<std::string> message = std::nullopt);
    static LuaError callback(LuaError cause, std::string traceback);
    static LuaError context(LuaError cause, std::string context);
    // An error object of the program with a text form.
    static LuaError external(std::shared_ptr<const std::string> text);

    Kind kind() const { return kind_; }
    bool incomplete_input() const { return incomplete_; }
    uint64_t position() const { return position_; }
    // Syntax/Runtime/RuntimeValue/Memory message; the "to" name of conversions.
    const std::string& message_field() const { return message_; }
    const std::string& raw_message() const { return raw_; }
    const std::optional<std::string>& detail() const { return detail_; }
    const std::string& from() const { return from_; }
    const std::string& to() const { return to_; }
    const LuaError* cause() const { return cause_.get(); }
    const std::shared_ptr<StoredErrorKey>& key() const { return key_; }

    // The error's text ("runtime error: ...", "bad argument #2: ...").
    std::string text() const;
    // The message of the root cause (without the kind's prefix for message kinds).
    std::string message() const;
    LuaError clone() const { return *this; }

private:
    Kind kind_ = Kind::Runtime;
    bool incomplete_ = false;
    uint64_t position_ = 0;
    std::string message_;   // message / context / traceback
    std::string raw_;       // syntax raw bytes
    std::string from_;      // conversions
    std::string to_;        // conversions
    std::optional<std::string> detail_;  // conversion message
    std::optional<std::string> function_name_;
    std::optional<std::string> parameter_name_;
    std::shared_ptr<const LuaError> cause_;
    std::shared_ptr<StoredErrorKey> key_;
    std::shared_ptr<const std::string> external_;
};

}  // namespace korvath::binding

template <>
struct fmt::formatter<korvath::binding::LuaError> : fmt::formatter<std::string_view> {
    template <typename Ctx>
    auto format(const korvath::binding::LuaError& e, Ctx& ctx) const {
        const std::string t = e.text();
        return fmt::formatter<std::string_view>::format(t, ctx);
    }
};
