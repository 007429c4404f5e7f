#pragma once
// Rules shared by the model readers: the M2 name of a model path, camera summaries and the
// reduced camera records, and the static reading of M2 lights.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/m2/camera.hpp"

namespace korvath::formats {

// Lower-cased; a ".mdx" or ".mdl" ending becomes ".m2".
std::string model_path_to_m2(std::string_view path);

struct ModelCameraSummary {
    std::array<float, 3> lens{};  // field of view, far clip, near clip
    std::array<float, 3> position{};
    std::array<float, 3> target{};
    float roll = 0.0f;
};

std::optional<ModelCameraSummary> model_camera_summary(std::span<const uint8_t> file, size_t index);

struct CameraRecord {
    uint32_t kind = 0;
    std::array<float, 3> lens{};
    std::array<float, 3> position{};
    std::array<float, 3> target{};
    float roll = 0.0f;
    std::shared_ptr<const m2::M2Camera> animated;  // only when a track changes
};

std::vector<CameraRecord> camera_record_reduce(std::span<const m2::M2Camera> cameras);

// A camera at rest: its first keys added to its bases.
struct CameraPose {
    uint32_t kind = 0;
    std::array<float, 3> lens{};  // field of view, far clip, near clip
    std::array<float, 3> position{};
    std::array<float, 3> target{};
    float roll = 0.0f;
};
// None when the number is at or beyond the camera count.
std::optional<CameraPose> m2_camera_rest_pose(std::span<const uint8_t> file, size_t camera);

struct ModelLightRecord {
    std::array<float, 3> position{};
    std::array<float, 3> ambient_colour{1, 1, 1};
    float ambient_intensity = 0.0f;
    std::array<float, 3> diffuse_colour{1, 1, 1};
    float diffuse_intensity = 1.0f;
    float attenuation_start = 0.0f;
    float attenuation_end = 0.0f;
    std::array<float, 3> direction{0, 0, 1};
    uint32_t type_word = 0;  // type in the low 16 bits, bone in the high 16
    uint8_t hidden = 0;
};

std::vector<ModelLightRecord> model_lights_read(std::span<const uint8_t> file);

}  // namespace korvath::formats
