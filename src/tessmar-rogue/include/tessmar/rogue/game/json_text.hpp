#pragma once
// One-line JSON texts for the game screens: objects built member by member, every number
// written the one way the screens expect.

#include <cstdint>
#include <string>
#include <string_view>

namespace tessmar::rogue::game {

// "0" when not finite (and for −0); the integer digits for a whole value strictly within
// ±10^15; otherwise fixed notation with three decimals.
[[nodiscard]] std::string json_number_text(double v);

class JsonObject {
public:
    JsonObject& str(std::string_view key, std::string_view value);
    JsonObject& num(std::string_view key, double value);
    JsonObject& boolean(std::string_view key, bool value);
    JsonObject& raw(std::string_view key, std::string_view json);
    [[nodiscard]] std::string finish();  // the builder is spent afterwards

private:
    void key(std::string_view k);
    std::string text_ = "{";
};

class JsonArray {
public:
    JsonArray& push_raw(std::string_view json);
    [[nodiscard]] std::string finish();  // the builder is spent afterwards

private:
    std::string text_ = "[";
};

}  // namespace tessmar::rogue::game
