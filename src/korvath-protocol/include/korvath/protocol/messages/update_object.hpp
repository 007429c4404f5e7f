#pragma once
// The update-object body: create, values, movement and range blocks.

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "korvath/protocol/messages/types.hpp"
#include "korvath/protocol/messages/update_fields.hpp"

namespace korvath::protocol {

class Reader;

struct PositionOrientation {
    float x = 0, y = 0, z = 0, orientation = 0;
    friend bool operator==(const PositionOrientation&, const PositionOrientation&) = default;
};

struct TransportPosition {
    Guid transport = 0;
    float x = 0, y = 0, z = 0, orientation = 0;
    friend bool operator==(const TransportPosition&, const TransportPosition&) = default;
};

struct MovementSpline {
    std::vector<Vector3> points;  // without the first and the last
    uint32_t id = 0;
    uint32_t time_passed = 0;
    uint32_t duration = 0;
    bool flying = false;
    bool cyclic = false;
    bool run_mode = false;
    friend bool operator==(const MovementSpline&, const MovementSpline&) = default;
};

struct MovementBlock {
    std::optional<PositionOrientation> position;
    std::optional<uint32_t> movement_flags;
    float pitch = 0;
    std::optional<std::array<float, 6>> speeds;
    std::optional<TransportPosition> transport;
    std::optional<MovementSpline> spline;
    std::optional<uint32_t> transport_time;
    friend bool operator==(const MovementBlock&, const MovementBlock&) = default;
};

struct UpdateValues {
    Guid guid = 0;
    UpdateFields fields;
};
struct UpdateMovement {
    Guid guid = 0;
    MovementBlock movement;
};
struct UpdateCreate {
    Guid guid = 0;
    uint8_t object_type = 0;
    MovementBlock movement;
    UpdateFields fields;
};
struct UpdateOutOfRange {
    std::vector<Guid> guids;
};
struct UpdateNear {
    std::vector<Guid> guids;
};

using UpdateBlock = std::variant<UpdateValues, UpdateMovement, UpdateCreate, UpdateOutOfRange, UpdateNear>;

struct UpdateObject {
    static constexpr uint16_t INDEX = message_index::UpdateObject;
    std::vector<UpdateBlock> blocks;
};

// Readers of the body's parts; a failure is recorded in the reader.
std::vector<UpdateBlock> update_object_read_blocks(Reader& r);
UpdateFields update_read_values(Reader& r);
MovementBlock movement_block_read(Reader& r);
std::vector<Guid> update_read_guid_list(Reader& r);
MovementSpline movement_spline_from_points(std::vector<Vector3> points, uint32_t id, uint32_t time_passed,
                                           uint32_t duration, uint32_t spline_flags);

// The ceiling of an inflated body, whatever its size word says.
inline constexpr size_t MAX_INFLATED_BODY = 4 * 1024 * 1024;

}  // namespace korvath::protocol
