// Client message writers: casting, spell targets, action buttons and talents.

#include "korvath/protocol/writers/spells.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the spells rows of the table.
#define KORVATH_WRITERS_SPELLS
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SPELLS

namespace {

void write_target(BodyWriter& b, const SpellTarget& target) {
    struct Visitor {
        BodyWriter& b;
        void operator()(const TargetSelf&) { b.u16(0x0000); }
        void operator()(const TargetUnit& t) { b.u16(0x0002).packed_guid(t.guid); }
        void operator()(const TargetObject& t) { b.u16(0x0800).packed_guid(t.guid); }
        void operator()(const TargetDest& t) { b.u16(0x0040).f32(t.point.x).f32(t.point.y).f32(t.point.z); }
        void operator()(const TargetItem& t) { b.u16(0x0010).packed_guid(t.guid); }
        void operator()(const TargetSource& t) { b.u16(0x0020).f32(t.point.x).f32(t.point.y).f32(t.point.z); }
        void operator()(const TargetCorpse& t) {
            b.u16(t.side == CorpseSide::Enemy ? 0x0200 : 0x8000).packed_guid(t.guid);
        }
    };
    std::visit(Visitor{b}, target);
}

Result<void> cast(WorldWriter& w, uint32_t spell_id, const SpellTarget& target) {
    BodyWriter b(18);
    b.u32(spell_id);
    write_target(b, target);
    return b.send(w, CMSG_CAST_SPELL);
}

}  // namespace

Result<void> send_cast_spell(WorldWriter& w, uint32_t spell_id, std::optional<Guid> target) {
    if (target) return cast(w, spell_id, TargetUnit{*target});
    return cast(w, spell_id, TargetSelf{});
}

Result<void> send_cast_spell_item(WorldWriter& w, uint32_t spell_id, Guid item_guid) {
    return cast(w, spell_id, TargetItem{item_guid});
}

Result<void> send_cast_spell_game_object(WorldWriter& w, uint32_t spell_id, Guid go_guid) {
    return cast(w, spell_id, TargetObject{go_guid});
}

Result<void> send_cast_spell_corpse(WorldWriter& w, uint32_t spell_id, CorpseSide target, Guid corpse_guid) {
    return cast(w, spell_id, TargetCorpse{target, corpse_guid});
}

Result<void> send_cast_spell_at_dest(WorldWriter& w, uint32_t spell_id, Vector3 dest) {
    return cast(w, spell_id, TargetDest{dest});
}

Result<void> send_cast_spell_at_source(WorldWriter& w, uint32_t spell_id, Vector3 src) {
    return cast(w, spell_id, TargetSource{src});
}

Result<void> send_use_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t spell_index,
                           const SpellTarget& target) {
    BodyWriter b(17);
    b.u8(bag_index).u8(slot).u8(spell_index);
    write_target(b, target);
    return b.send(w, CMSG_USE_ITEM);
}

}  // namespace korvath::protocol
