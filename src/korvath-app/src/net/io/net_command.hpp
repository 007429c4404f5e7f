#pragma once
// What the client asks the world server to do: one `NetCommand` per client message. Systems
// of the main thread build a command and push it with `net_command_send`; the writer thread
// encodes it. The variants and their fields are the rows of net_command.def.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "korvath/protocol/messages/types.hpp"
#include "korvath/protocol/writers/movement.hpp"
#include "korvath/protocol/writers/rows.hpp"
#include "korvath/protocol/writers/social.hpp"
#include "korvath/protocol/writers/spells.hpp"
#include "korvath/protocol/writers/tickets.hpp"
#include "net/io/move_kind.hpp"

namespace korvath::app::net::io {

using protocol::CorpseSide;
using protocol::Guid;
using protocol::JumpInfo;
using protocol::MoveMode;
using protocol::SpeedKind;
using protocol::SpellTarget;
using protocol::TransportPose;
using protocol::WhoRequest;
using Vec3 = protocol::Vector3;

// The kind of an outgoing chat line, in the order the chat input numbers them.
enum class ChatKind : uint8_t {
    Say, Yell, Emote, Whisper, Party, Raid, RaidLeader, RaidWarning, Guild, Officer,
    Battleground, BattlegroundLeader, Afk, Dnd, Channel,
};
// Where an add-on message goes.
enum class AddonDistribution : uint8_t { Party, Raid, Guild, Battleground };
// The answer to a shared quest: one result code.
struct QuestShareMsg {
    uint8_t code = 0;
};

using OptText = std::optional<std::string>;
using OptU32 = std::optional<uint32_t>;
using OptGuid = std::optional<Guid>;
using OptJump = std::optional<JumpInfo>;
using OptTransport = std::optional<TransportPose>;
using U32List = std::vector<uint32_t>;
using PetActionList = std::vector<std::pair<uint32_t, uint32_t>>;
using SurveyAnswerList = std::vector<protocol::SurveyAnswer>;
using LfgSlots = std::array<uint32_t, 3>;
using EmblemDesign = std::array<uint32_t, 5>;

namespace command {
#define KORVATH_NET_COMMAND_MEMBER(type, name) type name{};
#define KORVATH_NET_COMMAND(variant, writer, ...) \
    struct variant {                              \
        KORVATH_ROW_EACH_FIELD(KORVATH_NET_COMMAND_MEMBER, __VA_ARGS__)  \
    };
#include "net/io/net_command.def"
#undef KORVATH_NET_COMMAND_MEMBER
}  // namespace command

// Each variant's tag: its row in the table.
enum class NetCommandTag : uint16_t {
#define KORVATH_NET_COMMAND(variant, writer, ...) variant,
#include "net/io/net_command.def"
};

inline constexpr size_t NET_COMMAND_COUNT = 0
#define KORVATH_NET_COMMAND(variant, writer, ...) +1
#include "net/io/net_command.def"
    ;

// The tag of each variant type.
template <typename T>
struct CommandTagOf;
#define KORVATH_NET_COMMAND(variant, writer, ...)                      \
    template <>                                                        \
    struct CommandTagOf<command::variant> {                            \
        static constexpr NetCommandTag value = NetCommandTag::variant; \
    };
#include "net/io/net_command.def"

template <typename T>
concept NetCommandVariant = requires { CommandTagOf<std::remove_cvref_t<T>>::value; };

// One outgoing command: a tag and the variant's fields. Storage for this many alternatives is
// kept by hand (copy, move and drop switch on the tag once, out of line) rather than as a
// std::variant, whose per-alternative machinery costs minutes of compile time at this size.
class NetCommand {
public:
    template <NetCommandVariant T>
    NetCommand(T&& variant)  // NOLINT: every variant converts to a command
        : tag_(CommandTagOf<std::remove_cvref_t<T>>::value) {
        new (storage_) std::remove_cvref_t<T>(std::forward<T>(variant));
    }
    NetCommand(const NetCommand& other);
    NetCommand(NetCommand&& other) noexcept;
    NetCommand& operator=(const NetCommand& other);
    NetCommand& operator=(NetCommand&& other) noexcept;
    ~NetCommand();

    uint16_t tag() const { return static_cast<uint16_t>(tag_); }
    NetCommandTag kind() const { return tag_; }

    template <NetCommandVariant T>
    const T* get_if() const {
        if (tag_ != CommandTagOf<T>::value) return nullptr;
        return std::launder(reinterpret_cast<const T*>(storage_));
    }
    template <NetCommandVariant T>
    T* get_if() {
        if (tag_ != CommandTagOf<T>::value) return nullptr;
        return std::launder(reinterpret_cast<T*>(storage_));
    }

private:
    static constexpr size_t SIZE = std::max({
#define KORVATH_NET_COMMAND(variant, writer, ...) sizeof(command::variant),
#include "net/io/net_command.def"
    });
    static constexpr size_t ALIGN = std::max({
#define KORVATH_NET_COMMAND(variant, writer, ...) alignof(command::variant),
#include "net/io/net_command.def"
    });
    void destroy();
    void copy_from(const NetCommand& other);
    void move_from(NetCommand&& other);

    NetCommandTag tag_;
    alignas(ALIGN) std::byte storage_[SIZE];
};

// "Variant { field: value, ... }", or the variant's name alone when it has no fields.
std::string command_debug_text(const NetCommand& command);
// The debug text with private texts withheld: chat, add-on messages, ticket texts and mail
// show "<withheld>", channel passwords "<redacted>".
std::string command_trace_text(const NetCommand& command);

}  // namespace korvath::app::net::io
