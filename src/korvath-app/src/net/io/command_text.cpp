// The one-line texts of outgoing commands: the debug text ("Variant { field: value }") and
// the trace text, which keeps private texts out of the trace file.

#include <string>

#include <fmt/format.h>

#include "net/io/net_command.hpp"

namespace korvath::app::net::io {
namespace {

void put(std::string& out, uint8_t v) { out += fmt::format("{}", v); }
void put(std::string& out, uint32_t v) { out += fmt::format("{}", v); }
void put(std::string& out, int32_t v) { out += fmt::format("{}", v); }
void put(std::string& out, uint64_t v) { out += fmt::format("{}", v); }
void put(std::string& out, bool v) { out += v ? "true" : "false"; }

// Shortest round-trip digits; a whole number keeps a ".0" so it still reads as a float.
void put(std::string& out, float v) {
    auto text = fmt::format("{}", v);
    if (text.find_first_of(".eEna") == std::string::npos) text += ".0";
    out += text;
}

void put(std::string& out, const std::string& v) {
    out += '"';
    for (unsigned char ch : v) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (ch < 0x20 || ch == 0x7F) out += fmt::format("\\u{{{:x}}}", ch);
                else out += static_cast<char>(ch);
        }
    }
    out += '"';
}

void put(std::string& out, const Vec3& v) {
    out += '[';
    put(out, v.x);
    out += ", ";
    put(out, v.y);
    out += ", ";
    put(out, v.z);
    out += ']';
}

template <typename T, size_t N>
void put(std::string& out, const std::array<T, N>& values);
template <typename T>
void put(std::string& out, const std::vector<T>& values);
template <typename A, typename B>
void put(std::string& out, const std::pair<A, B>& v);
template <typename T>
void put(std::string& out, const std::optional<T>& v);

void put(std::string& out, const JumpInfo& v) {
    out += "JumpInfo { zspeed: ";
    put(out, v.zspeed);
    out += ", cos_angle: ";
    put(out, v.cos_angle);
    out += ", sin_angle: ";
    put(out, v.sin_angle);
    out += ", xy_speed: ";
    put(out, v.xy_speed);
    out += " }";
}

void put(std::string& out, const TransportPose& v) {
    out += "TransportPose { guid: ";
    put(out, v.guid);
    out += ", pos: ";
    put(out, v.pos);
    out += ", orientation: ";
    put(out, v.orientation);
    out += " }";
}

void put(std::string& out, const protocol::SurveyAnswer& v) {
    out += '(';
    put(out, v.question);
    out += ", ";
    put(out, v.answer);
    out += ", ";
    put(out, v.comment);
    out += ')';
}

void put(std::string& out, const WhoRequest& v) {
    out += "WhoRequest { level_min: ";
    put(out, v.level_min);
    out += ", level_max: ";
    put(out, v.level_max);
    out += ", player_name: ";
    put(out, v.player_name);
    out += ", guild_name: ";
    put(out, v.guild_name);
    out += ", race_mask: ";
    put(out, v.race_mask);
    out += ", class_mask: ";
    put(out, v.class_mask);
    out += ", zones: ";
    put(out, v.zones);
    out += ", search_terms: ";
    put(out, v.search_terms);
    out += " }";
}

void put(std::string& out, MoveKind v) { out += move_kind_row(v).name; }

template <size_t N>
void put_name(std::string& out, const std::array<const char*, N>& names, size_t index) {
    out += index < N ? names[index] : "?";
}

void put(std::string& out, SpeedKind v) {
    static constexpr std::array<const char*, 6> NAMES = {"Walk", "Run", "RunBack", "Swim", "SwimBack", "TurnRate"};
    put_name(out, NAMES, static_cast<size_t>(v));
}
void put(std::string& out, MoveMode v) {
    static constexpr std::array<const char*, 4> NAMES = {"Root", "WaterWalk", "FeatherFall", "Hover"};
    put_name(out, NAMES, static_cast<size_t>(v));
}
void put(std::string& out, CorpseSide v) { out += v == CorpseSide::Enemy ? "Enemy" : "Ally"; }
void put(std::string& out, ChatKind v) {
    static constexpr std::array<const char*, 15> NAMES = {
        "Say",   "Yell",    "Emote",        "Whisper",            "Party", "Raid", "RaidLeader", "RaidWarning",
        "Guild", "Officer", "Battleground", "BattlegroundLeader", "Afk",   "Dnd",  "Channel"};
    put_name(out, NAMES, static_cast<size_t>(v));
}
void put(std::string& out, AddonDistribution v) {
    static constexpr std::array<const char*, 4> NAMES = {"Party", "Raid", "Guild", "Battleground"};
    put_name(out, NAMES, static_cast<size_t>(v));
}
void put(std::string& out, QuestShareMsg v) {
    out += "QuestShareMsg(";
    put(out, v.code);
    out += ')';
}

struct SpellTargetText {
    std::string& out;
    void operator()(const protocol::TargetSelf&) { out += "SelfImplicit"; }
    void operator()(const protocol::TargetItem& t) { wrap("Item", t.guid); }
    void operator()(const protocol::TargetObject& t) { wrap("Object", t.guid); }
    void operator()(const protocol::TargetDest& t) { wrap("Dest", t.point); }
    void operator()(const protocol::TargetUnit& t) { wrap("Unit", t.guid); }
    void operator()(const protocol::TargetSource& t) { wrap("Source", t.point); }
    void operator()(const protocol::TargetCorpse& t) {
        out += "Corpse(";
        put(out, t.side);
        out += ", ";
        put(out, t.guid);
        out += ')';
    }
    template <typename V>
    void wrap(const char* name, const V& v) {
        out += name;
        out += '(';
        put(out, v);
        out += ')';
    }
};

void put(std::string& out, const SpellTarget& target) { std::visit(SpellTargetText{out}, target); }

template <typename T, size_t N>
void put(std::string& out, const std::array<T, N>& values) {
    out += '[';
    for (size_t i = 0; i < N; ++i) {
        if (i) out += ", ";
        put(out, values[i]);
    }
    out += ']';
}

template <typename T>
void put(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        put(out, values[i]);
    }
    out += ']';
}

template <typename A, typename B>
void put(std::string& out, const std::pair<A, B>& v) {
    out += '(';
    put(out, v.first);
    out += ", ";
    put(out, v.second);
    out += ')';
}

template <typename T>
void put(std::string& out, const std::optional<T>& v) {
    if (!v) {
        out += "None";
        return;
    }
    out += "Some(";
    put(out, *v);
    out += ')';
}

// Field printers: the first field opens the braces, the rest follow a comma.
struct FieldList {
    std::string& out;
    bool first = true;
    template <typename T>
    void field(const char* name, const T& value) {
        out += first ? " { " : ", ";
        first = false;
        out += name;
        out += ": ";
        put(out, value);
    }
    void close() {
        if (!first) out += " }";
    }
};

#define KORVATH_TEXT_FIELD(type, name) fields.field(#name, c.name);

}  // namespace

std::string command_debug_text(const NetCommand& command) {
    std::string out;
    switch (command.kind()) {
#define KORVATH_NET_COMMAND(variant, writer, ...)                                          \
    case NetCommandTag::variant: {                                  \
        [[maybe_unused]] const auto& c = *command.get_if<command::variant>(); \
        out += #variant;                                                                 \
        FieldList fields{out};                                                           \
        KORVATH_ROW_EACH_FIELD(KORVATH_TEXT_FIELD, __VA_ARGS__)                          \
        fields.close();                                                                  \
        break;                                                                           \
    }
#include "net/io/net_command.def"
    }
    return out;
}

std::string command_trace_text(const NetCommand& command) {
    // Commands whose texts are the player's own words or mail: only the name is shown.
    static constexpr std::array PRIVATE = {NetCommandTag::Chat, NetCommandTag::AddonMessage,
                                           NetCommandTag::GmTicketCreate, NetCommandTag::GmTicketUpdate,
                                           NetCommandTag::SendMail};
    for (auto tag : PRIVATE)
        if (command.tag() == static_cast<uint16_t>(tag)) {
            auto text = command_debug_text(command);
            return text.substr(0, text.find(' ')) + " { text: <withheld> }";
        }
    // Channel commands carrying a password: the name stays, the password does not.
    auto redacted = [](const char* variant, const std::string& name) {
        std::string out = variant;
        out += " { name: ";
        put(out, name);
        out += ", password: <redacted> }";
        return out;
    };
    if (auto* c = command.get_if<command::JoinChannel>()) return redacted("JoinChannel", c->name);
    if (auto* c = command.get_if<command::ChannelPassword>()) return redacted("ChannelPassword", c->name);
    return command_debug_text(command);
}

}  // namespace korvath::app::net::io
