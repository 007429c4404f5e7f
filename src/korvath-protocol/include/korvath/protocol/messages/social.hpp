#pragma once
// Who, friend, ignore and group messages, and the party aura merge.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvath/protocol/messages/group.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct WhoEntry {
    std::string name, guild;
    uint32_t level = 0, char_class = 0, race = 0, zone = 0;
};
struct Who {
    static constexpr uint16_t INDEX = message_index::Who;
    uint32_t online_count = 0;
    std::vector<WhoEntry> players;
};
struct FriendEntry {
    Guid guid = 0;
    uint8_t status = 0;
    uint32_t zone = 0, level = 0, char_class = 0;
};
struct FriendList {
    static constexpr uint16_t INDEX = message_index::FriendList;
    std::vector<FriendEntry> friends;
};
struct FriendOnline {
    uint8_t status = 0;
    uint32_t zone = 0, level = 0, char_class = 0;
};
struct FriendStatus {
    static constexpr uint16_t INDEX = message_index::FriendStatus;
    uint8_t result = 0;
    Guid guid = 0;
    std::optional<FriendOnline> online;
};
struct IgnoreList {
    static constexpr uint16_t INDEX = message_index::IgnoreList;
    std::vector<Guid> guids;
};
struct GroupMember {
    std::string name;
    Guid guid = 0;
    uint8_t online = 0, flags = 0;
};
struct GroupLoot {
    uint8_t loot_method = 0;
    Guid master_looter = 0;
    uint8_t loot_threshold = 0;
};
struct GroupList {
    static constexpr uint16_t INDEX = message_index::GroupList;
    uint8_t group_type = 0, own_flags = 0;
    std::vector<GroupMember> members;
    Guid leader = 0;
    std::optional<GroupLoot> loot;
};
struct PartyCommandResult {
    static constexpr uint16_t INDEX = message_index::PartyCommandResult;
    uint32_t operation = 0;
    std::string member_name;
    uint32_t result = 0;
};
struct GroupInvite {
    static constexpr uint16_t INDEX = message_index::GroupInvite;
    std::string name;
};
struct GroupDecline {
    static constexpr uint16_t INDEX = message_index::GroupDecline;
    std::string name;
};
struct GroupUninvite {
    static constexpr uint16_t INDEX = message_index::GroupUninvite;
};
struct GroupSetLeader {
    static constexpr uint16_t INDEX = message_index::GroupSetLeader;
    std::string name;
};
struct GroupDestroyed {
    static constexpr uint16_t INDEX = message_index::GroupDestroyed;
};

// Applies aura updates (spell 0 removes) to a member's sorted aura list.
void party_auras_apply(std::optional<std::vector<PartyAura>>& list, std::span<const PartyAura> updates);

}  // namespace korvath::protocol
