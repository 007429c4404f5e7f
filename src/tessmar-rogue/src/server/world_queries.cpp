#include "server/world_queries.hpp"

#include <array>

#include "korvath/protocol/opcodes.hpp"
#include "server/client_bodies.hpp"
#include "server/world_framing.hpp"
#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/game/world_objects.hpp"
#include "tessmar/rogue/proto/objects.hpp"
#include "tessmar/rogue/proto/queries.hpp"
#include "tessmar/rogue/proto/spells.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

constexpr uint32_t ORB_ENTRY = 9001, TOTEM_ENTRY = 9500;
constexpr uint32_t BOSS_RANK = 3;

// The run's marker objects 9005 to 9013, then every other game object.
constexpr uint32_t FIRST_MARKER = 9005;
constexpr std::array<uint32_t, 9> MARKER_TYPES{3, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr std::array<uint32_t, 9> MARKER_DISPLAYS{259, 5931, 5995, 5991, 342, 3271, 2232, 6671, 4831};
constexpr uint32_t OTHER_OBJECT_TYPE = 5, OTHER_OBJECT_DISPLAY = 2614;

constexpr uint8_t DESTROY_REFUSED = 24, MOVE_REFUSED = 21;
constexpr uint8_t CAST_REFUSED = 23;

const content::Translate& translate(const RogueServer& server) {
    static const content::Translate english;
    return server.run ? server.run->translate : english;
}

// The enemy kind or boss that carries a creature entry, with its zone.
WorldPacket creature_answer(const RogueServer& server, uint32_t entry) {
    const auto& t = translate(server);
    if (entry == ORB_ENTRY) return proto::build_creature_query_response(entry, "Experience", "", 10, 0, 1825);
    if (entry == TOTEM_ENTRY) return proto::build_creature_query_response(entry, "Totem", "", 11, 0, 4589);
    for (const auto& zone : content::zone_table()) {
        for (const auto& kind : zone.enemies)
            if (kind.entry == entry)
                return proto::build_creature_query_response(
                    entry, content::enemy_kind_display_name(kind, t), content::zone_subtitle(zone, t),
                    kind.creature_type, kind.elite ? 1 : 0, kind.display);
        for (const auto& boss : zone.bosses)
            if (boss.entry == entry)
                return proto::build_creature_query_response(entry, content::boss_display_name(boss, t),
                                                            "", boss.creature_type, BOSS_RANK,
                                                            boss.display);
    }
    return proto::build_creature_query_not_found(entry);
}

}  // namespace

void answer_creature_query(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    connection_send(server.world_connections, index, creature_answer(server, body_u32(body, 0)));
}

void answer_gameobject_query(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    const uint32_t entry = body_u32(body, 0);
    const bool marker = entry >= FIRST_MARKER && entry - FIRST_MARKER < MARKER_TYPES.size();
    const uint32_t type = marker ? MARKER_TYPES[entry - FIRST_MARKER] : OTHER_OBJECT_TYPE;
    const uint32_t display = marker ? MARKER_DISPLAYS[entry - FIRST_MARKER] : OTHER_OBJECT_DISPLAY;
    connection_send(server.world_connections, index,
                    proto::build_gameobject_query_response(
                        entry, type, display, content::object_display_name(entry, translate(server))));
}

void answer_item_query(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    // The item records join here with the gear tables; until then every item is unknown.
    connection_send(server.world_connections, index, proto::build_item_query_not_found(body_u32(body, 0)));
}

void refuse_item_move(RogueServer& server, size_t index, uint32_t opcode, std::span<const uint8_t> body) {
    const size_t slot_at = opcode == protocol::CMSG_SWAP_INV_ITEM ? 0 : 1;
    const uint8_t slot = slot_at < body.size() ? body[slot_at] : 0;
    const proto::Guid item = slot < game::EQUIPMENT_SLOTS ? game::EQUIPMENT_ITEM_GUID_BASE + slot : 0;
    const uint8_t error = opcode == protocol::CMSG_DESTROYITEM ? DESTROY_REFUSED : MOVE_REFUSED;
    connection_send(server.world_connections, index, proto::build_inventory_change_failure(error, item));
}

void refuse_cast(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    connection_send(server.world_connections, index, proto::build_cast_result(body_u32(body, 0), CAST_REFUSED));
}

}  // namespace tessmar::rogue::server
