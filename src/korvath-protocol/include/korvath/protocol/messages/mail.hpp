#pragma once
// Mail, auction, stable and loot-roll messages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct SendMailResult {
    static constexpr uint16_t INDEX = message_index::SendMailResult;
    uint32_t mail_id = 0, action = 0, result = 0;
    std::optional<uint32_t> equip_error;
    std::optional<std::pair<uint32_t, uint32_t>> item_and_count;
};
struct MailItem {
    uint32_t item = 0, enchantment = 0, random_property = 0, suffix_factor = 0;
    uint8_t count = 0;
    uint32_t charges = 0, max_durability = 0, durability = 0;
};
struct MailEntry {
    uint32_t message_id = 0;
    uint8_t message_type = 0;
    std::optional<Guid> sender_guid;    // type 0
    std::optional<uint32_t> sender_id;  // types 2, 3, 4
    std::string subject;
    uint32_t item_text_id = 0, stationery = 0;
    std::optional<MailItem> item;
    uint32_t money = 0, cash_on_delivery = 0, flags = 0;
    float expiration = 0;
    uint32_t mail_template_id = 0;
};
struct MailListResult {
    static constexpr uint16_t INDEX = message_index::MailListResult;
    std::vector<MailEntry> mails;
};
struct ItemTextQueryResponse {
    static constexpr uint16_t INDEX = message_index::ItemTextQueryResponse;
    uint32_t item_text_id = 0;
    std::string text;
};
struct QueryNextMailTime {
    static constexpr uint16_t INDEX = message_index::QueryNextMailTime;
    float next_mail_time = 0;
};
struct ReceivedMail {
    static constexpr uint16_t INDEX = message_index::ReceivedMail;
    uint32_t value = 0;
};
struct AuctionHello {
    static constexpr uint16_t INDEX = message_index::AuctionHello;
    Guid auctioneer = 0;
    uint32_t auction_house = 0;
};
// tail: 0 none, 1 outbid (outbid_amount), 2 inventory error, 3 higher bid
// (higher_bidder, new_bid, outbid_amount).
struct AuctionCommandResult {
    static constexpr uint16_t INDEX = message_index::AuctionCommandResult;
    uint32_t auction_id = 0, action = 0, result = 0;
    uint8_t tail = 0;
    uint32_t outbid_amount = 0, inventory_error = 0, new_bid = 0;
    Guid higher_bidder = 0;
};
struct AuctionEntry {
    uint32_t auction_id = 0, item = 0, item_enchantment = 0, item_random_property = 0, item_suffix_factor = 0,
             item_count = 0, item_charges = 0;
    Guid owner = 0;
    uint32_t start_bid = 0, minimum_bid = 0, buyout = 0, time_left = 0;
    Guid highest_bidder = 0;
    uint32_t highest_bid = 0;
};
struct AuctionList {
    std::vector<AuctionEntry> auctions;
    uint32_t total_count = 0;
};
struct AuctionListResult : AuctionList {
    static constexpr uint16_t INDEX = message_index::AuctionListResult;
};
struct AuctionOwnerListResult : AuctionList {
    static constexpr uint16_t INDEX = message_index::AuctionOwnerListResult;
};
struct AuctionBidderListResult : AuctionList {
    static constexpr uint16_t INDEX = message_index::AuctionBidderListResult;
};
struct AuctionBidderNotification {
    static constexpr uint16_t INDEX = message_index::AuctionBidderNotification;
    uint32_t auction_house = 0, auction_id = 0;
    Guid bidder = 0;
    uint32_t bid = 0, outbid_amount = 0, item = 0, item_random_property = 0;
};
struct AuctionOwnerNotification {
    static constexpr uint16_t INDEX = message_index::AuctionOwnerNotification;
    uint32_t auction_id = 0, bid = 0, outbid_amount = 0;
    Guid bidder = 0;
    uint32_t item = 0, item_random_property = 0;
};
struct AuctionRemovedNotification {
    static constexpr uint16_t INDEX = message_index::AuctionRemovedNotification;
    uint32_t auction_id = 0, item = 0, item_random_property = 0;
};
struct StabledPet {
    uint32_t pet_number = 0, creature_entry = 0, level = 0;
    std::string name;
    uint32_t loyalty = 0;
    uint8_t slot = 0;
};
struct ListStabledPets {
    static constexpr uint16_t INDEX = message_index::ListStabledPets;
    Guid stable_master = 0;
    uint8_t stable_slots = 0;
    std::vector<StabledPet> pets;
};
struct StableResult {
    static constexpr uint16_t INDEX = message_index::StableResult;
    uint8_t result = 0;
};
struct LootStartRoll {
    static constexpr uint16_t INDEX = message_index::LootStartRoll;
    Guid looted = 0;
    uint32_t loot_slot = 0, item = 0, item_random_property = 0, countdown = 0;
};
struct LootRoll {
    static constexpr uint16_t INDEX = message_index::LootRoll;
    Guid looted = 0;
    uint32_t loot_slot = 0;
    Guid player = 0;
    uint32_t item = 0, item_random_property = 0;
    uint8_t roll = 0, vote = 0;
};
struct LootRollWon {
    static constexpr uint16_t INDEX = message_index::LootRollWon;
    Guid looted = 0;
    uint32_t loot_slot = 0, item = 0, item_random_property = 0;
    Guid winner = 0;
    uint8_t roll = 0, vote = 0;
};
struct LootAllPassed {
    static constexpr uint16_t INDEX = message_index::LootAllPassed;
    Guid looted = 0;
    uint32_t loot_slot = 0, item = 0, item_random_property = 0;
};
struct LootMasterList {
    static constexpr uint16_t INDEX = message_index::LootMasterList;
    std::vector<Guid> candidates;
};

}  // namespace korvath::protocol
