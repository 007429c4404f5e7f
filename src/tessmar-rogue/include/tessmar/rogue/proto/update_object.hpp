#pragma once
// The server's writer of the update-object message: one object's field values, the create,
// values and out-of-range blocks, and the finished packet.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "korvath/protocol/writers/body.hpp"
#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

using korvath::protocol::BodyWriter;

// One object's update fields: index to 32-bit value, ordered by index. Indices stay below
// the widest object type's field count (a broken caller aborts with a message).
struct FieldValues {
    std::map<uint16_t, uint32_t> values;
    bool empty() const { return values.empty(); }
    friend bool operator==(const FieldValues&, const FieldValues&) = default;
};

// The six movement speeds: walk, run, run backwards, swim, swim backwards, turn rate.
using Speeds = std::array<float, 6>;

// An update-object message being built: the blocks' bytes and how many there are.
struct UpdateBatch {
    std::vector<uint8_t> body;
    uint32_t count = 0;
};

void update_fields_set(FieldValues& fields, uint16_t index, uint32_t value);
// The low word at `index`, the high word at `index + 1`.
void update_fields_set_u64(FieldValues& fields, uint16_t index, uint64_t value);

// The values block: a mask-word count byte, the mask words, then the values in index order.
void update_values_write(const FieldValues& fields, std::vector<uint8_t>& out);

void update_values_block(UpdateBatch& batch, Guid guid, const FieldValues& fields);
void update_create_item(UpdateBatch& batch, Guid guid, const FieldValues& fields);
void update_create_unit(UpdateBatch& batch, Guid guid, uint8_t object_type, uint8_t update_flags,
                        Position position, const Speeds& speeds, float orientation,
                        const FieldValues& fields);
void update_create_gameobject(UpdateBatch& batch, Guid guid, uint8_t object_type, Position position,
                              float orientation, const FieldValues& fields);
// An empty list appends nothing and does not count.
void update_out_of_range(UpdateBatch& batch, std::span<const Guid> guids);

// SMSG_UPDATE_OBJECT: the block count, no transport, then the blocks.
WorldPacket update_batch_finish(const UpdateBatch& batch);

BodyWriter& server_write_vec3(BodyWriter& w, Position position);

}  // namespace tessmar::rogue::proto
