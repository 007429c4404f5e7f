#include "korvath/formats/liquid/ocean_depth.hpp"

#include <cstdlib>
#include <string>

namespace korvath::formats {

float ocean_depth_divisor_parse(const char* text) {
    if (!text) return 255.0f;
    try {
        size_t used = 0;
        const std::string s(text);
        const float v = std::stof(s, &used);
        if (used == s.size() && v > 0) return v;
    } catch (...) {
    }
    return 255.0f;
}

float ocean_depth_divisor() {
    static const float divisor = ocean_depth_divisor_parse(std::getenv("ZAT_OCEAN_DEPTH_DIV"));
    return divisor;
}

}  // namespace korvath::formats
