// Client writers with spell targets, chat, counted lists and fixed fields.

#include <algorithm>

#include "korvath/protocol/world/session.hpp"
#include "korvath/protocol/writers/body.hpp"
#include "korvath/protocol/writers/custom.hpp"

namespace korvath::protocol {
namespace {

constexpr uint16_t kCastSpell = 0x12E;

void write_target(BodyWriter& b, const SpellTarget& target) {
    struct Visitor {
        BodyWriter& b;
        void operator()(const TargetSelf&) { b.u16(0x0000); }
        void operator()(const TargetUnit& t) { b.u16(0x0002).packed_guid(t.guid); }
        void operator()(const TargetObject& t) { b.u16(0x0800).packed_guid(t.guid); }
        void operator()(const TargetDest& t) { b.u16(0x0040).f32(t.point.x).f32(t.point.y).f32(t.point.z); }
        void operator()(const TargetItem& t) { b.u16(0x0010).packed_guid(t.guid); }
        void operator()(const TargetSource& t) { b.u16(0x0020).f32(t.point.x).f32(t.point.y).f32(t.point.z); }
        void operator()(const TargetCorpse& t) {
            b.u16(t.side == CorpseSide::Enemy ? 0x0200 : 0x8000).packed_guid(t.guid);
        }
    };
    std::visit(Visitor{b}, target);
}

Result<void> cast(WorldWriter& w, uint32_t spell_id, const SpellTarget& target) {
    BodyWriter b(18);
    b.u32(spell_id);
    write_target(b, target);
    return b.send(w, kCastSpell);
}

}  // namespace

Result<void> send_cast_spell(WorldWriter& w, uint32_t spell_id, std::optional<Guid> target) {
    if (target) return cast(w, spell_id, TargetUnit{*target});
    return cast(w, spell_id, TargetSelf{});
}
Result<void> send_cast_spell_item(WorldWriter& w, uint32_t spell_id, Guid item_guid) {
    return cast(w, spell_id, TargetItem{item_guid});
}
Result<void> send_cast_spell_game_object(WorldWriter& w, uint32_t spell_id, Guid go_guid) {
    return cast(w, spell_id, TargetObject{go_guid});
}
Result<void> send_cast_spell_corpse(WorldWriter& w, uint32_t spell_id, CorpseSide target, Guid corpse_guid) {
    return cast(w, spell_id, TargetCorpse{target, corpse_guid});
}
Result<void> send_cast_spell_at_dest(WorldWriter& w, uint32_t spell_id, Vector3 dest) {
    return cast(w, spell_id, TargetDest{dest});
}
Result<void> send_cast_spell_at_source(WorldWriter& w, uint32_t spell_id, Vector3 src) {
    return cast(w, spell_id, TargetSource{src});
}

Result<void> send_use_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t spell_index,
                           const SpellTarget& target) {
    BodyWriter b(17);
    b.u8(bag_index).u8(slot).u8(spell_index);
    write_target(b, target);
    return b.send(w, 0x0AB);
}

Result<void> send_pet_set_action(WorldWriter& w, Guid pet_guid, std::span<const std::pair<uint32_t, uint32_t>> entries) {
    BodyWriter b(8 + 8 * entries.size());
    b.guid(pet_guid);
    for (auto [first, second] : entries) b.u32(first).u32(second);
    return b.send(w, 0x174);
}

Result<void> send_pet_rename(WorldWriter& w, Guid pet_guid, std::string_view name) {
    return BodyWriter(9 + name.size()).guid(pet_guid).text(name).send(w, 0x177);
}

Result<void> send_chat(WorldWriter& w, uint32_t chat_type, std::optional<uint32_t> language,
                       std::optional<std::string_view> target, std::string_view text) {
    BodyWriter b(10 + text.size() + (target ? target->size() : 0));
    b.u32(chat_type).u32(language.value_or(w.chat_language));
    if (chat_type == 6 || chat_type == 14) b.text(target.value_or(std::string_view{}));
    b.text(text);
    return b.send(w, 0x095);
}

Result<void> send_addon_message(WorldWriter& w, uint32_t chat_type, std::string_view text) {
    return BodyWriter(9 + text.size()).u32(chat_type).u32(0xFFFFFFFF).text(text).send(w, 0x095);
}

Result<void> send_text_emote(WorldWriter& w, uint32_t text_id, Guid target) {
    return BodyWriter(16).u32(text_id).u32(0).guid(target).send(w, 0x104);
}

Result<void> send_who(WorldWriter& w, const WhoRequest& q) {
    BodyWriter b(32 + q.player_name.size() + q.guild_name.size());
    b.u32(q.level_min).u32(q.level_max).text(q.player_name).text(q.guild_name).u32(q.race_mask).u32(q.class_mask);
    size_t zones = std::min<size_t>(q.zones.size(), 10);
    b.u32(static_cast<uint32_t>(zones));
    for (size_t i = 0; i < zones; ++i) b.u32(q.zones[i]);
    size_t terms = std::min<size_t>(q.search_terms.size(), 4);
    b.u32(static_cast<uint32_t>(terms));
    for (size_t i = 0; i < terms; ++i) b.text(q.search_terms[i]);
    return b.send(w, 0x062);
}

Result<void> send_destroy_item(WorldWriter& w, uint8_t bag_index, uint8_t slot, uint8_t count) {
    return BodyWriter(6).u8(bag_index).u8(slot).u8(count).zeros(3).send(w, 0x111);
}

Result<void> send_accept_trade(WorldWriter& w) { return BodyWriter(4).u32(1).send(w, 0x11A); }

Result<void> send_buy_item(WorldWriter& w, Guid vendor, uint32_t entry, uint8_t count) {
    return BodyWriter(14).guid(vendor).u32(entry).u8(count).u8(0).send(w, 0x1A2);
}

Result<void> send_item_text_query(WorldWriter& w, uint32_t text_id, uint32_t mail_id) {
    return BodyWriter(12).u32(text_id).u32(mail_id).u32(0).send(w, 0x243);
}

Result<void> send_mail_create_text_item(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(16).guid(mailbox).u32(mail_id).u32(0).send(w, 0x24A);
}

Result<void> send_send_mail(WorldWriter& w, Guid mailbox, std::string_view receiver, std::string_view subject,
                            std::string_view body, uint32_t stationery, uint32_t package, Guid item_guid,
                            uint32_t money, uint32_t cod) {
    BodyWriter b(44 + receiver.size() + subject.size() + body.size());
    b.guid(mailbox).text(receiver).text(subject).text(body).u32(stationery).u32(package).guid(item_guid);
    b.u32(money).u32(cod).u64(0).u8(0);
    return b.send(w, 0x238);
}

Result<void> send_auction_list_items(WorldWriter& w, Guid auctioneer, uint32_t list_from, std::string_view searched_name,
                                     uint8_t level_min, uint8_t level_max, uint32_t slot_id, uint32_t main_category,
                                     uint32_t sub_category, uint32_t quality, uint8_t usable) {
    BodyWriter b(32 + searched_name.size());
    b.guid(auctioneer).u32(list_from).text(searched_name).u8(level_min).u8(level_max).u32(slot_id);
    b.u32(main_category).u32(sub_category).u32(quality).u8(usable);
    return b.send(w, 0x258);
}

Result<void> send_auction_list_bidder_items(WorldWriter& w, Guid auctioneer, uint32_t list_from,
                                            std::span<const uint32_t> auction_ids) {
    BodyWriter b(16 + 4 * auction_ids.size());
    b.guid(auctioneer).u32(list_from).u32(static_cast<uint32_t>(auction_ids.size()));
    for (auto id : auction_ids) b.u32(id);
    return b.send(w, 0x264);
}

Result<void> send_gossip_select_option(WorldWriter& w, Guid guid, uint32_t option, std::optional<std::string_view> code) {
    BodyWriter b(13 + (code ? code->size() : 0));
    b.guid(guid).u32(option);
    if (code) b.text(*code);
    return b.send(w, 0x17C);
}

Result<void> send_activate_taxi_express(WorldWriter& w, Guid guid, uint32_t total_cost, std::span<const uint32_t> nodes) {
    BodyWriter b(16 + 4 * nodes.size());
    b.guid(guid).u32(total_cost).u32(static_cast<uint32_t>(nodes.size()));
    for (auto n : nodes) b.u32(n);
    return b.send(w, 0x312);
}

Result<void> send_petition_buy(WorldWriter& w, Guid npc, std::string_view name) {
    BodyWriter b(72 + name.size());
    b.guid(npc).u32(0).u64(0).text(name).zeros(40).u16(0).u8(0).u32(0).u32(0);
    return b.send(w, 0x1BD);
}

Result<void> send_petition_rename(WorldWriter& w, Guid item, std::string_view name) {
    return BodyWriter(9 + name.size()).guid(item).text(name).send(w, 0x2C1);
}

Result<void> send_save_guild_emblem(WorldWriter& w, Guid vendor, const std::array<uint32_t, 5>& design) {
    BodyWriter b(28);
    b.guid(vendor);
    for (auto d : design) b.u32(d);
    return b.send(w, 0x1F1);
}

Result<void> send_gm_ticket_create(WorldWriter& w, uint8_t category, uint32_t map, Vector3 pos, std::string_view text) {
    BodyWriter b(42 + text.size());
    b.u8(category).u32(map).f32(pos.x).f32(pos.y).f32(pos.z).text(text).text("Reserved for future use");
    return b.send(w, 0x205);
}

Result<void> send_gm_ticket_update(WorldWriter& w, uint8_t category, std::string_view text) {
    return BodyWriter(2 + text.size()).u8(category).text(text).send(w, 0x207);
}

Result<void> send_gm_survey_submit(WorldWriter& w, uint32_t survey, std::span<const SurveyAnswer> answers,
                                   std::string_view comment) {
    BodyWriter b(9 + comment.size());
    b.u32(survey);
    for (size_t i = 0; i < 10; ++i) {
        uint32_t q = i < answers.size() ? answers[i].question : 0;
        b.u32(q);
        if (q == 0) break;
        b.u8(answers[i].answer).text(answers[i].comment);
    }
    b.text(comment);
    return b.send(w, 0x32A);
}

Result<void> send_ping(WorldWriter& w, uint32_t sequence, uint32_t latency) {
    return BodyWriter(8).u32(sequence).u32(latency).send(w, 0x1DC);
}

}  // namespace korvath::protocol
