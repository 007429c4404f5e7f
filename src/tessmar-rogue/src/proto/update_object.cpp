#include "tessmar/rogue/proto/update_object.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "korvath/protocol/messages/update_fields.hpp"
#include "korvath/protocol/opcodes.hpp"

namespace tessmar::rogue::proto {
namespace {

namespace kp = korvath::protocol;

// The widest object type's field count bounds every index a block can carry.
constexpr uint16_t kFieldLimit = *std::max_element(std::begin(kp::OBJECT_TYPE_FIELD_COUNTS),
                                                   std::end(kp::OBJECT_TYPE_FIELD_COUNTS));

constexpr uint8_t kUpdateValues = 0;
constexpr uint8_t kUpdateCreate = 2;
constexpr uint8_t kUpdateCreateLiving = 3;
constexpr uint8_t kUpdateOutOfRange = 4;

constexpr uint8_t kObjectTypeItem = 1;
constexpr uint8_t kFlagAll = 0x10;
constexpr uint8_t kFlagLiving = 0x20;
constexpr uint8_t kFlagHasPosition = 0x40;

void check_index(uint32_t index) {
    if (index >= kFieldLimit) {
        std::fprintf(stderr, "update field index %u is beyond the last field %u of any object\n", index,
                     kFieldLimit - 1u);
        std::abort();
    }
}

BodyWriter writer_over(UpdateBatch& batch) {
    BodyWriter w;
    w.bytes() = std::move(batch.body);
    return w;
}

void close_block(UpdateBatch& batch, BodyWriter& w) {
    batch.body = std::move(w.bytes());
    batch.count += 1;
}

}  // namespace

void update_fields_set(FieldValues& fields, uint16_t index, uint32_t value) {
    check_index(index);
    fields.values[index] = value;
}

void update_fields_set_u64(FieldValues& fields, uint16_t index, uint64_t value) {
    check_index(index + 1u);
    fields.values[index] = static_cast<uint32_t>(value);
    fields.values[static_cast<uint16_t>(index + 1)] = static_cast<uint32_t>(value >> 32);
}

void update_values_write(const FieldValues& fields, std::vector<uint8_t>& out) {
    if (fields.values.empty()) {
        out.push_back(0);
        return;
    }
    size_t words = fields.values.rbegin()->first / 32u + 1;
    std::vector<uint32_t> mask(words, 0);
    for (const auto& [index, value] : fields.values) mask[index / 32u] |= 1u << (index % 32u);
    BodyWriter w;
    w.bytes() = std::move(out);
    w.u8(static_cast<uint8_t>(words));
    for (uint32_t m : mask) w.u32(m);
    for (const auto& [index, value] : fields.values) w.u32(value);
    out = std::move(w.bytes());
}

void update_values_block(UpdateBatch& batch, Guid guid, const FieldValues& fields) {
    auto w = writer_over(batch);
    w.u8(kUpdateValues).packed_guid(guid);
    update_values_write(fields, w.bytes());
    close_block(batch, w);
}

void update_create_item(UpdateBatch& batch, Guid guid, const FieldValues& fields) {
    auto w = writer_over(batch);
    w.u8(kUpdateCreate).packed_guid(guid).u8(kObjectTypeItem).u8(kFlagAll).u32(1);
    update_values_write(fields, w.bytes());
    close_block(batch, w);
}

void update_create_unit(UpdateBatch& batch, Guid guid, uint8_t object_type, uint8_t update_flags,
                        Position position, const Speeds& speeds, float orientation,
                        const FieldValues& fields) {
    auto w = writer_over(batch);
    w.u8(kUpdateCreateLiving).packed_guid(guid).u8(object_type);
    w.u8(update_flags | kFlagAll | kFlagLiving | kFlagHasPosition);
    w.u32(0).u32(0);  // movement flags, time
    server_write_vec3(w, position).f32(orientation);
    w.u32(0);  // fall time
    for (float s : speeds) w.f32(s);
    w.u32(1);
    update_values_write(fields, w.bytes());
    close_block(batch, w);
}

void update_create_gameobject(UpdateBatch& batch, Guid guid, uint8_t object_type, Position position,
                              float orientation, const FieldValues& fields) {
    auto w = writer_over(batch);
    w.u8(kUpdateCreate).packed_guid(guid).u8(object_type).u8(kFlagAll | kFlagHasPosition);
    server_write_vec3(w, position).f32(orientation);
    w.u32(1);
    update_values_write(fields, w.bytes());
    close_block(batch, w);
}

void update_out_of_range(UpdateBatch& batch, std::span<const Guid> guids) {
    if (guids.empty()) return;
    auto w = writer_over(batch);
    w.u8(kUpdateOutOfRange).u32(static_cast<uint32_t>(guids.size()));
    for (Guid g : guids) w.packed_guid(g);
    close_block(batch, w);
}

WorldPacket update_batch_finish(const UpdateBatch& batch) {
    BodyWriter w(5 + batch.body.size());
    w.u32(batch.count).u8(0);
    w.bytes().insert(w.bytes().end(), batch.body.begin(), batch.body.end());
    return {kp::SMSG_UPDATE_OBJECT, std::move(w.bytes())};
}

BodyWriter& server_write_vec3(BodyWriter& w, Position position) {
    return w.f32(position.x).f32(position.y).f32(position.z);
}

}  // namespace tessmar::rogue::proto
