// Gossip, NPC text and quest-giver messages.

#include "messages/arms.hpp"

namespace korvath::protocol {

std::optional<std::string> npc_text_pick(std::span<const NpcTextOption> options, bool female, float x) {
    auto text = [&](const NpcTextOption& o) -> const std::string& { return female ? o.text_female : o.text_male; };
    double total = 0;
    for (const auto& o : options)
        if (!text(o).empty()) total += o.probability;
    double target = (2.0 - static_cast<double>(x)) * total;
    double sum = 0;
    for (const auto& o : options) {
        if (text(o).empty()) continue;
        sum += o.probability;
        if (sum >= target) return text(o);
    }
    return std::nullopt;
}

namespace detail {
namespace {

QuestMenuEntry read_menu_entry(Reader& r) {
    QuestMenuEntry e;
    e.quest = r.u32();
    e.icon = r.u32();
    e.level = r.u32();
    e.title = r.cstring();
    return e;
}

std::vector<QuestItem> read_quest_item_list(Reader& r) {
    uint32_t n = r.u32();
    return read_list<QuestItem>(r, n, 6, [](Reader& rr) {
        QuestItem i;
        i.item = rr.u32();
        i.count = rr.u32();
        i.display_id = rr.u32();
        return i;
    });
}

void skip_emotes(Reader& r) {
    uint32_t k = r.u32();
    if (r.remaining() / 8 < k) r.fail_short();
    else r.skip(size_t{k} * 8);
}

ServerMessage gossip_message(Reader& r, uint16_t) {
    GossipMessage m;
    m.npc = r.u64();
    m.title_text_id = r.u32();
    uint32_t n = r.u32();
    m.options = read_list<GossipItem>(r, n, 32, [](Reader& rr) {
        GossipItem g;
        g.id = rr.u32();
        g.icon = rr.u8();
        g.coded = rr.flag();
        g.message = rr.cstring();
        return g;
    });
    uint32_t q = r.u32();
    m.quests = read_list<QuestMenuEntry>(r, q, 32, read_menu_entry);
    return m;
}

ServerMessage gossip_complete(Reader&, uint16_t) { return GossipComplete{}; }

ServerMessage npc_text(Reader& r, uint16_t) {
    NpcTextUpdate m;
    m.text_id = r.u32();
    for (auto& o : m.options) {
        o.probability = r.f32();
        o.text_male = r.cstring();
        o.text_female = r.cstring();
        r.skip(28);
    }
    return m;
}

ServerMessage questgiver_status(Reader& r, uint16_t) {
    QuestgiverStatus m;
    m.guid = r.u64();
    m.status = r.u32();
    return m;
}

ServerMessage quest_list(Reader& r, uint16_t) {
    QuestgiverQuestList m;
    m.npc = r.u64();
    m.title = r.cstring();
    m.emote_delay = r.u32();
    m.emote = r.u32();
    uint8_t n = r.u8();
    m.quests = read_list<QuestMenuEntry>(r, n, 32, read_menu_entry);
    return m;
}

ServerMessage quest_details(Reader& r, uint16_t) {
    QuestgiverQuestDetails m;
    m.npc = r.u64();
    m.quest = r.u32();
    m.title = r.cstring();
    m.details = r.cstring();
    m.objectives = r.cstring();
    m.auto_finish = r.u32();
    m.choice_rewards = read_quest_item_list(r);
    m.rewards = read_quest_item_list(r);
    m.money = r.u32();
    m.reward_spell = r.u32();
    skip_emotes(r);
    return m;
}

ServerMessage request_items(Reader& r, uint16_t) {
    QuestgiverRequestItems m;
    m.npc = r.u64();
    m.quest = r.u32();
    m.title = r.cstring();
    m.request_text = r.cstring();
    r.skip(4);
    m.emote = r.u32();
    m.auto_finish = r.u32();
    m.money = r.u32();
    m.items = read_quest_item_list(r);
    r.skip(4);
    m.completable = r.u32() != 0;
    r.skip(8);
    return m;
}

ServerMessage offer_reward(Reader& r, uint16_t) {
    QuestgiverOfferReward m;
    m.npc = r.u64();
    m.quest = r.u32();
    m.title = r.cstring();
    m.offer_text = r.cstring();
    m.enable_next = r.u32();
    skip_emotes(r);
    m.choice_rewards = read_quest_item_list(r);
    m.rewards = read_quest_item_list(r);
    m.money = r.u32();
    m.reward_spell = r.u32();
    m.reward_spell_cast = r.u32();
    return m;
}

ServerMessage quest_invalid(Reader& r, uint16_t) { return QuestgiverQuestInvalid{r.u32()}; }

ServerMessage quest_complete(Reader& r, uint16_t) {
    QuestgiverQuestComplete m;
    m.quest = r.u32();
    r.skip(4);
    m.experience = r.u32();
    m.money = r.u32();
    uint32_t n = r.u32();
    m.items = read_list<QuestRewardItem>(r, n, 4, [](Reader& rr) { return QuestRewardItem{rr.u32(), rr.u32()}; });
    return m;
}

ServerMessage quest_failed(Reader& r, uint16_t) {
    QuestgiverQuestFailed m;
    m.quest = r.u32();
    m.reason = r.u32();
    return m;
}

ServerMessage questlog_full(Reader&, uint16_t) { return QuestlogFull{}; }
template <typename T>
ServerMessage quest_only(Reader& r, uint16_t) {
    return T{r.u32()};
}

ServerMessage add_kill(Reader& r, uint16_t) {
    QuestupdateAddKill m;
    m.quest = r.u32();
    m.creature = r.u32();
    m.kills = r.u32();
    m.required = r.u32();
    m.guid = r.u64();
    return m;
}

ServerMessage add_item(Reader& r, uint16_t) {
    QuestupdateAddItem m;
    m.item = r.u32();
    m.count = r.u32();
    return m;
}

ServerMessage confirm_accept(Reader& r, uint16_t) {
    QuestConfirmAccept m;
    m.quest = r.u32();
    m.title = r.cstring();
    m.guid = r.u64();
    return m;
}

ServerMessage gossip_poi(Reader& r, uint16_t) {
    GossipPoi m;
    m.flags = r.u32();
    m.x = r.f32();
    m.y = r.f32();
    m.icon = r.u32();
    m.data = r.u32();
    m.name = r.cstring();
    return m;
}

}  // namespace

void register_quest_arms(ArmTable& t) {
    t.add(SMSG_GOSSIP_MESSAGE, gossip_message);
    t.add(SMSG_GOSSIP_COMPLETE, gossip_complete);
    t.add(SMSG_NPC_TEXT_UPDATE, npc_text);
    t.add(SMSG_QUESTGIVER_STATUS, questgiver_status);
    t.add(SMSG_QUESTGIVER_QUEST_LIST, quest_list);
    t.add(SMSG_QUESTGIVER_QUEST_DETAILS, quest_details);
    t.add(SMSG_QUESTGIVER_REQUEST_ITEMS, request_items);
    t.add(SMSG_QUESTGIVER_OFFER_REWARD, offer_reward);
    t.add(SMSG_QUESTGIVER_QUEST_INVALID, quest_invalid);
    t.add(SMSG_QUESTGIVER_QUEST_COMPLETE, quest_complete);
    t.add(SMSG_QUESTGIVER_QUEST_FAILED, quest_failed);
    t.add(SMSG_QUESTLOG_FULL, questlog_full);
    t.add(SMSG_QUESTUPDATE_FAILED, quest_only<QuestupdateFailed>);
    t.add(SMSG_QUESTUPDATE_FAILEDTIMER, quest_only<QuestupdateFailedtimer>);
    t.add(SMSG_QUESTUPDATE_COMPLETE, quest_only<QuestupdateComplete>);
    t.add(SMSG_QUESTUPDATE_ADD_KILL, add_kill);
    t.add(SMSG_QUESTUPDATE_ADD_ITEM, add_item);
    t.add(SMSG_QUEST_CONFIRM_ACCEPT, confirm_accept);
    t.add(SMSG_GOSSIP_POI, gossip_poi);
}

}  // namespace detail
}  // namespace korvath::protocol
