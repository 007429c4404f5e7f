#include "korvath/binding/error.hpp"

namespace korvath::binding {

LuaError LuaError::syntax(std::string message, std::string raw_message, bool incomplete_input) {
    LuaError e;
    e.kind_ = Kind::Syntax;
    e.message_ = std::move(message);
    e.raw_ = std::move(raw_message);
    e.incomplete_ = incomplete_input;
    return e;
}

LuaError LuaError::runtime(std::string message) {
    LuaError e;
    e.kind_ = Kind::Runtime;
    e.message_ = std::move(message);
    return e;
}

LuaError LuaError::runtime_value(std::shared_ptr<StoredErrorKey> key, std::string message) {
    LuaError e;
    e.kind_ = Kind::RuntimeValue;
    e.key_ = std::move(key);
    e.message_ = std::move(message);
    return e;
}

LuaError LuaError::memory() {
    LuaError e;
    e.kind_ = Kind::Memory;
    e.message_ = "not enough memory";
    return e;
}

LuaError LuaError::stack() {
    LuaError e;
    e.kind_ = Kind::Stack;
    return e;
}

LuaError LuaError::bad_argument(uint64_t position, LuaError cause,
                                std::optional<std::string> function_name,
                                std::optional<std::string> parameter_name) {
    LuaError e;
    e.kind_ = Kind::BadArgument;
    e.position_ = position;
    e.cause_ = std::make_shared<const LuaError>(std::move(cause));
    e.function_name_ = std::move(function_name);
    e.parameter_name_ = std::move(parameter_name);
    return e;
}

LuaError LuaError::into_script(std::string_view to, std::string from, std::optional<std::string> message) {
    LuaError e;
    e.kind_ = Kind::IntoScript;
    e.to_ = std::string(to);
    e.from_ = std::move(from);
    e.detail_ = std::move(message);
    return e;
}

LuaError LuaError::from_script(std::string_view from, std::string to, std::optional<std::string> message) {
    LuaError e;
    e.kind_ = Kind::FromScript;
    e.from_ = std::string(from);
    e.to_ = std::move(to);
    e.detail_ = std::move(message);
    return e;
}

LuaError LuaError::callback(LuaError cause, std::string traceback) {
    LuaError e;
    e.kind_ = Kind::Callback;
    e.cause_ = std::make_shared<const LuaError>(std::move(cause));
    e.message_ = std::move(traceback);
    return e;
}

LuaError LuaError::context(LuaError cause, std::string context) {
    LuaError e;
    e.kind_ = Kind::Context;
    e.cause_ = std::make_shared<const LuaError>(std::move(cause));
    e.message_ = std::move(context);
    return e;
}

LuaError LuaError::external(std::shared_ptr<const std::string> text) {
    LuaError e;
    e.kind_ = Kind::External;
    e.external_ = std::move(text);
    return e;
}

std::string LuaError::text() const {
    switch (kind_) {
        case Kind::Syntax: return "syntax error: " + message_;
        case Kind::Runtime:
        case Kind::RuntimeValue: return "runtime error: " + message_;
        case Kind::Memory: return "memory error: " + message_;
        case Kind::Stack:
            return "out of Lua stack, too many arguments to a Lua function or too many return "
                   "values from a callback";
        case Kind::BadArgument: {
            std::string out = "bad argument ";
            if (parameter_name_) out += "`" + *parameter_name_ + "`";
            else out += "#" + std::to_string(position_);
            if (function_name_) out += " to `" + *function_name_ + "`";
            return out + ": " + cause_->text();
        }
        case Kind::IntoScript: {
            std::string out = "error converting " + from_ + " to Lua " + to_;
            if (detail_) out += " (" + *detail_ + ")";
            return out;
        }
        case Kind::FromScript: {
            std::string out = "error converting Lua " + from_ + " to " + to_;
            if (detail_) out += " (" + *detail_ + ")";
            return out;
        }
        case Kind::Callback: return cause_->text() + "\n" + message_;
        case Kind::Context: return message_ + "\n" + cause_->text();
        case Kind::External: return external_ ? *external_ : std::string();
    }
    return {};
}

std::string LuaError::message() const {
    const LuaError* e = this;
    while (e->kind_ == Kind::Callback || e->kind_ == Kind::Context) e = e->cause_.get();
    if (e->kind_ == Kind::Syntax || e->kind_ == Kind::Runtime || e->kind_ == Kind::RuntimeValue) {
        return e->message_;
    }
    return e->text();
}

}  // namespace korvath::binding
