#pragma once
// Client message writers: casting, spell targets, action buttons and talents.

#include <cstdint>
#include <optional>
#include <variant>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the spells rows of the table.
#define KORVATH_WRITERS_SPELLS
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SPELLS

// Spell targets.
enum class CorpseSide : uint8_t { Ally = 0, Enemy = 1 };
struct TargetSelf {};
struct TargetUnit {
    Guid guid = 0;
};
struct TargetObject {
    Guid guid = 0;
};
struct TargetDest {
    Vector3 point;
};
struct TargetItem {
    Guid guid = 0;
};
struct TargetSource {
    Vector3 point;
};
struct TargetCorpse {
    CorpseSide side = CorpseSide::Ally;
    Guid guid = 0;
};
using SpellTarget =
    std::variant<TargetSelf, TargetUnit, TargetObject, TargetDest, TargetItem, TargetSource, TargetCorpse>;

Result<void> send_cast_spell(WorldWriter& w, uint32_t spell_id, std::optional<Guid> target);
Result<void> send_cast_spell_item(WorldWriter& w, uint32_t spell_id, Guid item_guid);
Result<void> send_cast_spell_game_object(WorldWriter& w, uint32_t spell_id, Guid go_guid);
Result<void> send_cast_spell_corpse(WorldWriter& w, uint32_t spell_id, CorpseSide target, Guid corpse_guid);
Result<void> send_cast_spell_at_dest(WorldWriter& w, uint32_t spell_id, Vector3 dest);
Result<void> send_cast_spell_at_source(WorldWriter& w, uint32_t spell_id, Vector3 src);
Result<void> send_use_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t spell_index,
                           const SpellTarget& target);

}  // namespace korvath::protocol
