#pragma once
// Cinematic sequences and cameras (flown by a model's first camera), and loading screens.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/m2/camera.hpp"

namespace korvath::formats {

struct CinematicSequenceRecord {
    std::vector<uint32_t> cameras;  // at most 8, none 0
    uint32_t sound_id = 0;
};

struct CinematicCameraRecord {
    std::string model;
    uint32_t id = 0;
    uint32_t sound_id = 0;
    std::array<float, 3> origin{};
    float facing = 0.0f;
};

struct CinematicCatalog {
    std::unordered_map<uint32_t, CinematicSequenceRecord> sequences;
    std::unordered_map<uint32_t, CinematicCameraRecord> cameras;
};

struct PlayableCinematicCamera {
    m2::M2Camera camera;
    float facing_sin = 0.0f;
    float facing_cos = 1.0f;
    uint32_t id = 0;
    uint32_t sound_id = 0;
    float fov = 0.0f;
    float near_clip = 0.0f;
    float far_clip = 0.0f;
    uint32_t length_ms = 0;
    uint32_t start_ms = 0;
    std::array<float, 3> origin{};
};

struct CinematicPose {
    std::array<float, 3> position{};
    std::array<float, 3> target{};
    float roll = 0.0f;
};

using LoadingScreenCatalog = std::unordered_map<uint32_t, std::string>;

Result<CinematicCatalog> cinematics_load(const GameData& data);
std::vector<const CinematicCameraRecord*> cinematic_sequence_cameras(const CinematicCatalog& c, uint32_t sequence);
std::string cinematic_camera_model_path(std::string_view model);
Result<PlayableCinematicCamera> cinematic_camera_load(const GameData& data, const CinematicCameraRecord& record);
// Error "model carries no camera record".
Result<PlayableCinematicCamera> cinematic_camera_from_model(std::span<const uint8_t> file,
                                                            const CinematicCameraRecord& record);
CinematicPose cinematic_camera_pose(const PlayableCinematicCamera& camera, uint32_t time_ms);
std::optional<std::array<float, 3>> camera_track_sample_vec3(const m2::M2AnimTrack<m2::M2SplineValue<m2::Vec3>>& track,
                                                             uint32_t time_ms);
std::optional<float> camera_track_sample_scalar(const m2::M2AnimTrack<m2::M2SplineValue<float>>& track,
                                                uint32_t time_ms);

Result<LoadingScreenCatalog> loading_screens_load(const GameData& data);
std::optional<std::string_view> loading_screen_file(const LoadingScreenCatalog& c, uint32_t id);

}  // namespace korvath::formats
