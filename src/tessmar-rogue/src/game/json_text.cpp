#include "tessmar/rogue/game/json_text.hpp"

#include <cmath>

#include <fmt/format.h>

#include "tessmar/rogue/proto/json_quote.hpp"

namespace tessmar::rogue::game {

std::string json_number_text(double v) {
    if (!std::isfinite(v) || v == 0) return "0";
    if (v == std::trunc(v) && v > -1e15 && v < 1e15) return fmt::format("{}", static_cast<int64_t>(v));
    return fmt::format("{:.3f}", v);
}

void JsonObject::key(std::string_view k) {
    if (text_.size() > 1) text_ += ',';
    text_ += proto::json_quote(k);
    text_ += ':';
}

JsonObject& JsonObject::str(std::string_view k, std::string_view value) {
    key(k);
    text_ += proto::json_quote(value);
    return *this;
}

JsonObject& JsonObject::num(std::string_view k, double value) {
    key(k);
    text_ += json_number_text(value);
    return *this;
}

JsonObject& JsonObject::boolean(std::string_view k, bool value) {
    key(k);
    text_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::raw(std::string_view k, std::string_view json) {
    key(k);
    text_ += json;
    return *this;
}

std::string JsonObject::finish() {
    text_ += '}';
    return std::move(text_);
}

JsonArray& JsonArray::push_raw(std::string_view json) {
    if (text_.size() > 1) text_ += ',';
    text_ += json;
    return *this;
}

std::string JsonArray::finish() {
    text_ += ']';
    return std::move(text_);
}

}  // namespace tessmar::rogue::game
