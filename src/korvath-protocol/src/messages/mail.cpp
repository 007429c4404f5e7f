// Mail, auction, stable and loot-roll messages.

#include "korvath/protocol/messages/quests.hpp"
#include "messages/arms.hpp"

namespace korvath::protocol {

bool loot_roll_has_number(const LootRoll& roll) { return roll.roll >= 1 && roll.roll <= 100; }

namespace detail {
namespace {

ServerMessage send_mail_result(Reader& r, uint16_t) {
    SendMailResult m;
    m.mail_id = r.u32();
    m.action = r.u32();
    m.result = r.u32();
    if (!r.ok() || r.remaining() == 0) return m;
    if (m.result == 1) m.equip_error = r.u32();
    else if (m.result == 0 && m.action == 2) {
        uint32_t item = r.u32();
        m.item_and_count = std::pair<uint32_t, uint32_t>{item, r.u32()};
    }
    return m;
}

MailEntry read_mail(Reader& r) {
    MailEntry e;
    e.message_id = r.u32();
    e.message_type = r.u8();
    if (e.message_type == 0) e.sender_guid = r.u64();
    else if (e.message_type >= 2 && e.message_type <= 4) e.sender_id = r.u32();
    e.subject = r.cstring();
    e.item_text_id = r.u32();
    r.skip(4);
    e.stationery = r.u32();
    MailItem item;
    item.item = r.u32();
    item.enchantment = r.u32();
    item.random_property = r.u32();
    item.suffix_factor = r.u32();
    item.count = r.u8();
    item.charges = r.u32();
    item.max_durability = r.u32();
    item.durability = r.u32();
    if (item.item != 0) e.item = item;
    e.money = r.u32();
    e.cash_on_delivery = r.u32();
    e.flags = r.u32();
    e.expiration = r.f32();
    e.mail_template_id = r.u32();
    return e;
}

ServerMessage mail_list(Reader& r, uint16_t) {
    uint8_t n = r.u8();
    return MailListResult{read_list<MailEntry>(r, n, 254, read_mail)};
}

ServerMessage item_text(Reader& r, uint16_t) {
    ItemTextQueryResponse m;
    m.item_text_id = r.u32();
    m.text = r.cstring();
    return m;
}

ServerMessage next_mail_time(Reader& r, uint16_t) { return QueryNextMailTime{r.f32()}; }
ServerMessage received_mail(Reader& r, uint16_t) { return ReceivedMail{r.u32()}; }

ServerMessage auction_hello(Reader& r, uint16_t) {
    AuctionHello m;
    m.auctioneer = r.u64();
    m.auction_house = r.u32();
    return m;
}

ServerMessage auction_command_result(Reader& r, uint16_t) {
    AuctionCommandResult m;
    m.auction_id = r.u32();
    m.action = r.u32();
    m.result = r.u32();
    if (!r.ok() || r.remaining() == 0) return m;
    if (m.result == 0 && m.action == 2) {
        m.tail = 1;
        m.outbid_amount = r.u32();
    } else if (m.result == 1) {
        m.tail = 2;
        m.inventory_error = r.u32();
    } else if (m.result == 5) {
        m.tail = 3;
        m.higher_bidder = r.u64();
        m.new_bid = r.u32();
        m.outbid_amount = r.u32();
    }
    return m;
}

template <typename T>
ServerMessage auction_list(Reader& r, uint16_t) {
    T m;
    uint32_t n = r.u32();
    if (!r.ok()) return m;
    m.auctions.reserve(std::min<size_t>(n, r.remaining() / 64));
    while (m.auctions.size() < n && r.remaining() >= 64) {
        AuctionEntry a;
        a.auction_id = r.u32();
        a.item = r.u32();
        a.item_enchantment = r.u32();
        a.item_random_property = r.u32();
        a.item_suffix_factor = r.u32();
        a.item_count = r.u32();
        a.item_charges = r.u32();
        a.owner = r.u64();
        a.start_bid = r.u32();
        a.minimum_bid = r.u32();
        a.buyout = r.u32();
        a.time_left = r.u32();
        a.highest_bidder = r.u64();
        a.highest_bid = r.u32();
        m.auctions.push_back(a);
    }
    if (r.remaining() >= 4) m.total_count = r.u32();
    return m;
}

ServerMessage bidder_notification(Reader& r, uint16_t) {
    AuctionBidderNotification m;
    m.auction_house = r.u32();
    m.auction_id = r.u32();
    m.bidder = r.u64();
    m.bid = r.u32();
    m.outbid_amount = r.u32();
    m.item = r.u32();
    m.item_random_property = r.u32();
    return m;
}

ServerMessage owner_notification(Reader& r, uint16_t) {
    AuctionOwnerNotification m;
    m.auction_id = r.u32();
    m.bid = r.u32();
    m.outbid_amount = r.u32();
    m.bidder = r.u64();
    m.item = r.u32();
    m.item_random_property = r.u32();
    return m;
}

ServerMessage removed_notification(Reader& r, uint16_t) {
    AuctionRemovedNotification m;
    m.auction_id = r.u32();
    m.item = r.u32();
    m.item_random_property = r.u32();
    return m;
}

ServerMessage stabled_pets(Reader& r, uint16_t) {
    ListStabledPets m;
    m.stable_master = r.u64();
    uint8_t n = r.u8();
    m.stable_slots = r.u8();
    m.pets = read_list<StabledPet>(r, n, 3, [](Reader& rr) {
        StabledPet p;
        p.pet_number = rr.u32();
        p.creature_entry = rr.u32();
        p.level = rr.u32();
        p.name = rr.cstring();
        p.loyalty = rr.u32();
        uint8_t slot = rr.u8();
        p.slot = slot > 0 ? static_cast<uint8_t>(slot - 1) : 0;
        return p;
    });
    return m;
}

ServerMessage stable_result(Reader& r, uint16_t) { return StableResult{r.u8()}; }

ServerMessage loot_start_roll(Reader& r, uint16_t) {
    LootStartRoll m;
    m.looted = r.u64();
    m.loot_slot = r.u32();
    m.item = r.u32();
    r.skip(4);
    m.item_random_property = r.u32();
    m.countdown = r.u32();
    return m;
}

ServerMessage loot_roll(Reader& r, uint16_t) {
    LootRoll m;
    m.looted = r.u64();
    m.loot_slot = r.u32();
    m.player = r.u64();
    m.item = r.u32();
    r.skip(4);
    m.item_random_property = r.u32();
    m.roll = r.u8();
    m.vote = r.u8();
    return m;
}

ServerMessage loot_roll_won(Reader& r, uint16_t) {
    LootRollWon m;
    m.looted = r.u64();
    m.loot_slot = r.u32();
    m.item = r.u32();
    r.skip(4);
    m.item_random_property = r.u32();
    m.winner = r.u64();
    m.roll = r.u8();
    m.vote = r.u8();
    return m;
}

ServerMessage loot_all_passed(Reader& r, uint16_t) {
    LootAllPassed m;
    m.looted = r.u64();
    m.loot_slot = r.u32();
    m.item = r.u32();
    m.item_random_property = r.u32();
    r.skip(4);
    return m;
}

ServerMessage loot_master_list(Reader& r, uint16_t) {
    uint8_t n = r.u8();
    return LootMasterList{read_list<Guid>(r, n, 40, [](Reader& rr) { return rr.u64(); })};
}

}  // namespace

void register_mail_arms(ArmTable& t) {
    t.add(SMSG_SEND_MAIL_RESULT, send_mail_result);
    t.add(SMSG_MAIL_LIST_RESULT, mail_list);
    t.add(SMSG_ITEM_TEXT_QUERY_RESPONSE, item_text);
    t.add(MSG_QUERY_NEXT_MAIL_TIME, next_mail_time);
    t.add(SMSG_RECEIVED_MAIL, received_mail);
    t.add(MSG_AUCTION_HELLO, auction_hello);
    t.add(SMSG_AUCTION_COMMAND_RESULT, auction_command_result);
    t.add(SMSG_AUCTION_LIST_RESULT, auction_list<AuctionListResult>);
    t.add(SMSG_AUCTION_OWNER_LIST_RESULT, auction_list<AuctionOwnerListResult>);
    t.add(SMSG_AUCTION_BIDDER_LIST_RESULT, auction_list<AuctionBidderListResult>);
    t.add(SMSG_AUCTION_BIDDER_NOTIFICATION, bidder_notification);
    t.add(SMSG_AUCTION_OWNER_NOTIFICATION, owner_notification);
    t.add(SMSG_AUCTION_REMOVED_NOTIFICATION, removed_notification);
    t.add(MSG_LIST_STABLED_PETS, stabled_pets);
    t.add(SMSG_STABLE_RESULT, stable_result);
    t.add(SMSG_LOOT_START_ROLL, loot_start_roll);
    t.add(SMSG_LOOT_ROLL, loot_roll);
    t.add(SMSG_LOOT_ROLL_WON, loot_roll_won);
    t.add(SMSG_LOOT_ALL_PASSED, loot_all_passed);
    t.add(SMSG_LOOT_MASTER_LIST, loot_master_list);
}

}  // namespace detail
}  // namespace korvath::protocol
