#include "korvath/formats/terrain/ocean_depth.hpp"

#include <string>

namespace korvath::formats {

float ocean_depth_divisor_parse(const char* text) {
    if (!text) return kOceanDepthDivisorDefault;
    try {
        size_t used = 0;
        const std::string s(text);
        const float v = std::stof(s, &used);
        if (used == s.size() && v > 0) return v;
    } catch (...) {
    }
    return kOceanDepthDivisorDefault;
}

}  // namespace korvath::formats
