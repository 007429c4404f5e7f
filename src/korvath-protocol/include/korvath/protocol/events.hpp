#pragma once
// Session events: what the client's handlers receive. Each decoded server message becomes
// zero or more events; an event's kind (0..280, `EventKind`) keys the handler table. Most
// events carry their message's record unchanged (the message type itself is the payload);
// the events below reshape a message or are built by the session loop.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/any_box.hpp"
#include "korvath/protocol/event_kinds.hpp"
#include "korvath/protocol/server_message.hpp"
#include "korvath/protocol/world/session.hpp"

namespace korvath::protocol {

class SessionEvent {
public:
    template <typename T>
    SessionEvent(EventKind kind, T payload) : kind_(static_cast<uint16_t>(kind)), box_(AnyBox::make(std::move(payload))) {}
    SessionEvent(uint16_t kind, AnyBox box) : kind_(kind), box_(std::move(box)) {}

    SessionEvent(SessionEvent&&) noexcept = default;
    SessionEvent& operator=(SessionEvent&&) noexcept = default;

    // A complete copy: same kind, every owned text, list and boxed payload duplicated.
    SessionEvent copy() const { return SessionEvent(kind_, box_.clone()); }

    uint16_t kind() const { return kind_; }
    template <typename T>
    const T* get_if() const {
        return box_.get_if<T>();
    }
    template <typename T>
    T* get_if() {
        return box_.get_if<T>();
    }

private:
    uint16_t kind_;
    AnyBox box_;
};

inline uint16_t session_event_kind(const SessionEvent& e) { return e.kind(); }

// Payloads built by the session loop.
struct LoginStateEvent {
    uint8_t state = 0;
};
struct RealmEntry {
    std::string name, address;
    uint32_t realm_type = 0, flags = 0, population = 0;
};
struct RealmListEvent {
    std::vector<RealmEntry> realms;
    uint32_t first = 0, second = 0;
};
struct LoginContextEvent {
    std::string account, realm;
    uint32_t a = 0, b = 0, c = 0;
    uint64_t x = 0, y = 0;
};
struct AddonInfoListEvent {
    std::vector<NamedAddonInfo> addons;
};
struct LoginValueEvent {
    uint64_t value = 0;
};
struct LogonProgressEvent {
    std::optional<std::string> text;
    uint32_t a = 0, b = 0;
};
struct LogonErrorEvent {
    std::string error;
    uint32_t code = 0;
};
struct CharacterResultEvent {
    uint16_t value = 0;
};
struct CharacterRenamedEvent {
    Guid guid = 0;
    std::optional<std::string> name;
    uint8_t result = 0;
};
struct WorldConnectedEvent {
    LoginContextEvent context;
    // The character that entered the world (its name empty when the list did not hold it),
    // the optional text world entry carries, the add-on reply list and the account values.
    Guid guid = 0;
    std::string name;
    std::optional<std::string> text;
    std::vector<NamedAddonInfo> addons;
    uint64_t billing_value = 0;
    uint32_t billing_word = 0;
};
struct SessionEndedEvent {
    std::string reason;
    uint8_t flag = 0;
};

// Payloads that reshape a message.
struct CharEnumEvent {
    std::vector<CharEnumEntry> characters;
    std::optional<LoginContextEvent> context;
    bool from_session = false;
};
// action: 0 unroot, 1 root, 2 other, 3 heartbeat, 4 teleport.
struct MoveRelayEvent {
    Guid guid = 0;
    MovementInfo movement;
    uint8_t action = 2;
};
struct WorldportEvent {
    uint32_t map = 0;
    Vector3 position;
    float orientation = 0;
    bool new_world = false;
};
struct TransferPendingEvent {
    bool has_transport = false;
    uint32_t transport_entry = 0;
    uint32_t map = 0;
};
struct BindpointEvent {
    uint32_t area = 0;
};
struct CreatureQueryEvent {
    uint32_t entry = 0;
    bool found = false;
    std::optional<std::string> name, sub_name;
    uint32_t type_flags = 0, creature_type = 0, creature_family = 0, creature_rank = 0, display_id = 0;
    bool civilian = false, racial_leader = false;
};
struct GameobjectQueryEvent {
    uint32_t entry = 0;
    GameObjectInfo info;
};
struct GameobjectUnknownEvent {
    uint32_t entry = 0;
};
struct InitialSpellsEvent {
    std::vector<uint32_t> spells;
    std::vector<InitialSpellCooldown> cooldowns;
};
struct SupercededSpellEvent {
    uint32_t old_spell = 0, new_spell = 0;
};
struct CastResultEvent {
    uint32_t spell = 0;
    bool failed = false;
    uint8_t reason = 0;
    std::optional<uint32_t> extra;
    bool succeeded = true;
};
struct PetCastFailedEvent {
    uint32_t spell = 0;
    bool failed = false;
    uint8_t reason = 0;
};
struct SpellStartEvent {
    std::optional<Guid> unit_target;
    std::optional<uint32_t> ammo_display_id;
    Guid caster = 0;
    uint32_t spell = 0, cast_time = 0;
    uint16_t cast_flags = 0;
};
struct SpellGoEvent {
    std::optional<Guid> unit_target, object_target;
    bool item_cast = false;
    Guid cast_item = 0;
    std::vector<Guid> hits;
    std::vector<SpellMiss> misses;
    std::optional<Vector3> destination;
    std::optional<uint32_t> ammo_display_id;
    Guid caster = 0;
    uint32_t spell = 0;
    uint16_t cast_flags = 0;
};
struct QuestupdateAddKillEvent {
    uint32_t quest = 0, creature = 0, kills = 0, required = 0;
};
struct QuestupdateFailedEvent {
    uint32_t quest = 0;
    bool timer = false;
};
struct SetSpeedEvent {
    Guid guid = 0;
    float speed = 0;
    SpeedKind kind = SpeedKind::Walk;
};
struct PacketDroppedEvent {
    uint16_t opcode = 0;
    bool decode_failed = false;
};
struct ShowtaxinodesEvent {
    Guid guid = 0;
    uint32_t current_node = 0;
    std::array<uint32_t, 8> known_mask{};
};
struct WorldStatesEvent {
    std::vector<WorldStateValue> states;
    std::optional<std::pair<uint32_t, uint32_t>> zone;  // map, area
};

// Update-object events.
struct ObjectCreateEvent {
    Guid guid = 0;
    uint8_t object_kind = 0;  // 0 player, 1 unit, 2 game object, 3 dynamic object, 4 corpse, 5 object
    PositionOrientation position;
    std::optional<uint32_t> movement_flags;
    float pitch = 0;
    std::optional<std::array<float, 6>> speeds;
    std::optional<TransportPosition> transport;
    std::optional<MovementSpline> spline;
    std::optional<uint32_t> transport_time;
    UpdateFields fields;
    std::optional<uint32_t> display_id;
    float scale = 1.0f;
};
struct ItemCreateEvent {
    Guid guid = 0;
    UpdateFields fields;
    bool is_container = false;
};
struct ObjectMovedEvent {
    Guid guid = 0;
    PositionOrientation position;
};
struct ObjectValuesEvent {
    Guid guid = 0;
    UpdateFields fields;
};
struct ObjectsOutOfRangeEvent {
    std::vector<Guid> guids;
};

std::vector<SessionEvent> server_message_to_events(ServerMessage message);
std::vector<SessionEvent> compressed_moves_to_events(std::vector<ServerMessage> messages);
std::vector<SessionEvent> update_blocks_to_events(std::vector<UpdateBlock> blocks);

}  // namespace korvath::protocol
