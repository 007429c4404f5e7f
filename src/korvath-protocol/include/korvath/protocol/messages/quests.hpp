#pragma once
// Gossip, NPC texts and the quest giver's dialogue.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct GossipItem {
    uint32_t id = 0;
    uint8_t icon = 0;
    bool coded = false;
    std::string message;
};
struct QuestMenuEntry {
    uint32_t quest = 0, icon = 0, level = 0;
    std::string title;
};
struct QuestItem {
    uint32_t item = 0, count = 0, display_id = 0;
};
struct QuestRewardItem {
    uint32_t item = 0, count = 0;
};
struct NpcTextOption {
    float probability = 0;
    std::string text_male, text_female;
};

struct GossipMessage {
    static constexpr uint16_t INDEX = message_index::GossipMessage;
    Guid npc = 0;
    uint32_t title_text_id = 0;
    std::vector<GossipItem> options;
    std::vector<QuestMenuEntry> quests;
};
struct GossipComplete {
    static constexpr uint16_t INDEX = message_index::GossipComplete;
};
struct NpcTextUpdate {
    static constexpr uint16_t INDEX = message_index::NpcTextUpdate;
    uint32_t text_id = 0;
    std::array<NpcTextOption, 8> options{};
};
struct QuestgiverStatus {
    static constexpr uint16_t INDEX = message_index::QuestgiverStatus;
    Guid guid = 0;
    uint32_t status = 0;
};
struct QuestgiverQuestList {
    static constexpr uint16_t INDEX = message_index::QuestgiverQuestList;
    Guid npc = 0;
    std::string title;
    uint32_t emote_delay = 0, emote = 0;
    std::vector<QuestMenuEntry> quests;
};
struct QuestgiverQuestDetails {
    static constexpr uint16_t INDEX = message_index::QuestgiverQuestDetails;
    Guid npc = 0;
    uint32_t quest = 0;
    std::string title, details, objectives;
    uint32_t auto_finish = 0;
    std::vector<QuestItem> choice_rewards, rewards;
    uint32_t money = 0, reward_spell = 0;
};
struct QuestgiverRequestItems {
    static constexpr uint16_t INDEX = message_index::QuestgiverRequestItems;
    Guid npc = 0;
    uint32_t quest = 0;
    std::string title, request_text;
    uint32_t emote = 0, auto_finish = 0, money = 0;
    std::vector<QuestItem> items;
    bool completable = false;
};
struct QuestgiverOfferReward {
    static constexpr uint16_t INDEX = message_index::QuestgiverOfferReward;
    Guid npc = 0;
    uint32_t quest = 0;
    std::string title, offer_text;
    uint32_t enable_next = 0;
    std::vector<QuestItem> choice_rewards, rewards;
    uint32_t money = 0, reward_spell = 0, reward_spell_cast = 0;
};
struct QuestgiverQuestInvalid {
    static constexpr uint16_t INDEX = message_index::QuestgiverQuestInvalid;
    uint32_t reason = 0;
};
struct QuestgiverQuestComplete {
    static constexpr uint16_t INDEX = message_index::QuestgiverQuestComplete;
    uint32_t quest = 0, experience = 0, money = 0;
    std::vector<QuestRewardItem> items;
};
struct QuestgiverQuestFailed {
    static constexpr uint16_t INDEX = message_index::QuestgiverQuestFailed;
    uint32_t quest = 0, reason = 0;
};
struct QuestlogFull {
    static constexpr uint16_t INDEX = message_index::QuestlogFull;
};
struct QuestupdateFailed {
    static constexpr uint16_t INDEX = message_index::QuestupdateFailed;
    uint32_t quest = 0;
};
struct QuestupdateFailedtimer {
    static constexpr uint16_t INDEX = message_index::QuestupdateFailedtimer;
    uint32_t quest = 0;
};
struct QuestupdateComplete {
    static constexpr uint16_t INDEX = message_index::QuestupdateComplete;
    uint32_t quest = 0;
};
struct QuestupdateAddKill {
    static constexpr uint16_t INDEX = message_index::QuestupdateAddKill;
    uint32_t quest = 0, creature = 0, kills = 0, required = 0;
    Guid guid = 0;
};
struct QuestupdateAddItem {
    static constexpr uint16_t INDEX = message_index::QuestupdateAddItem;
    uint32_t item = 0, count = 0;
};
struct QuestConfirmAccept {
    static constexpr uint16_t INDEX = message_index::QuestConfirmAccept;
    uint32_t quest = 0;
    std::string title;
    Guid guid = 0;
};
struct GossipPoi {
    static constexpr uint16_t INDEX = message_index::GossipPoi;
    uint32_t flags = 0;
    float x = 0, y = 0;
    uint32_t icon = 0, data = 0;
    std::string name;
};

// Loot roll and NPC text helpers.
struct LootRoll;
bool loot_roll_has_number(const LootRoll& roll);
std::optional<std::string> npc_text_pick(std::span<const NpcTextOption> options, bool female, float x);

}  // namespace korvath::protocol
