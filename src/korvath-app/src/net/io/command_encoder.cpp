#include "net/io/command_encoder.hpp"

#include <array>

#include "korvath/protocol/writers.hpp"

namespace korvath::app::net::io {

using protocol::WorldWriter;

uint32_t chat_kind_wire_type(ChatKind kind) {
    // In the order of ChatKind.
    static constexpr std::array<uint8_t, 15> WIRE = {0, 5, 8, 6, 1, 2, 87, 88, 3, 4, 92, 93, 20, 21, 14};
    return WIRE[static_cast<size_t>(kind) % WIRE.size()];
}

uint32_t addon_distribution_wire_type(AddonDistribution distribution) {
    static constexpr std::array<uint8_t, 4> WIRE = {1, 2, 3, 92};
    return WIRE[static_cast<size_t>(distribution) % WIRE.size()];
}

namespace {

using namespace protocol;

// The writers of the rows whose wire value comes from a field.
Result<void> write_move(WorldWriter& w, MoveKind kind, uint32_t flags, Vec3 pos, float orientation, float pitch,
                        uint32_t fall_time, const OptJump& jump, const OptTransport& transport) {
    return send_move(w, move_kind_opcode(kind), flags, pos, orientation, pitch, fall_time, jump, transport);
}

Result<void> write_chat(WorldWriter& w, ChatKind kind, const OptText& target, const std::string& text,
                        OptU32 language) {
    std::optional<std::string_view> to;
    if (target) to = *target;
    return send_chat(w, chat_kind_wire_type(kind), language, to, text);
}

Result<void> write_addon_message(WorldWriter& w, AddonDistribution distribution, const std::string& text) {
    return send_addon_message(w, addon_distribution_wire_type(distribution), text);
}

Result<void> write_gossip_select_option(WorldWriter& w, Guid guid, uint32_t option) {
    return send_gossip_select_option(w, guid, option, std::nullopt);
}

Result<void> write_quest_push_result(WorldWriter& w, Guid sharer, QuestShareMsg msg) {
    return send_quest_push_result(w, sharer, msg.code);
}

#define KORVATH_ENCODE_ARG(type, name) , c.name

}  // namespace

Result<void> encode_command(WorldWriter& w, const NetCommand& command) {
    switch (command.kind()) {
#define KORVATH_NET_COMMAND(variant, writer, ...)                                                 \
    case NetCommandTag::variant: {                                       \
        [[maybe_unused]] const auto& c = *command.get_if<command::variant>();        \
        return writer(w KORVATH_ROW_EACH_FIELD(KORVATH_ENCODE_ARG, __VA_ARGS__));                \
    }
#include "net/io/net_command.def"
    }
    return fail(ErrorKind{"NetError"}, "no message for command tag {}", command.tag());
}

}  // namespace korvath::app::net::io
