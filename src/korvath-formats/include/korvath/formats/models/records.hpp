#pragma once
// Small records the model asset loaders read beside the render batches: the lights of a WMO
// root, the size figures and cameras of an M2 model. Only the metrics can fail (a file that is
// not an M2 model); short or odd data gives fewer entries or the stated fallbacks.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/models/model_files.hpp"

namespace korvath::formats {

struct WmoLight {
    std::array<float, 3> colour{};  // R, G, B in 0..1
    std::array<float, 3> position{};
    float intensity = 0.0f;
    float attenuation_start = 0.0f;
    float attenuation_end = 0.0f;
    uint8_t light_type = 0;
    bool use_attenuation = false;
};

// One light per whole 48-byte entry of the root's MOLT chunk that lies inside the file.
std::vector<WmoLight> wmo_read_lights(std::span<const uint8_t> root);

struct ModelMetrics {
    std::optional<float> attachment_z;
    float sphere_radius = 0.0f;
    std::array<float, 3> bounds_min{};
    std::array<float, 3> bounds_max{};
    float vertex_radius = 0.0f;
    float scale_figure = 1.2f;
    float height = 0.0f;
    float lowering = 0.0f;
};

// Error "parsing M2: {}" when the file does not parse.
Result<ModelMetrics> m2_model_metrics(std::span<const uint8_t> file);
// The rest pose of the camera named by the camera lookup's first entry.
std::optional<CameraPose> m2_portrait_camera(std::span<const uint8_t> file);
// Every camera of the file, reduced, in file order.
std::vector<CameraRecord> m2_cameras(std::span<const uint8_t> file);

// 4 up to 4, 12 up to 12, else 32 (also for NaN).
float step_4_12_32(float x);

}  // namespace korvath::formats
