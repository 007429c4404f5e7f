// Duels, help-desk tickets, guild charters and the tabard designer.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage duel_requested(Reader& r, uint16_t) {
    DuelRequested m;
    m.flag = r.u64();
    m.initiator = r.u64();
    return m;
}
ServerMessage duel_out(Reader&, uint16_t) { return DuelOutofbounds{}; }
ServerMessage duel_in(Reader&, uint16_t) { return DuelInbounds{}; }
ServerMessage duel_complete(Reader& r, uint16_t) { return DuelComplete{r.flag()}; }
ServerMessage duel_winner(Reader& r, uint16_t) {
    DuelWinner m;
    m.fled = r.flag();
    m.winner = r.cstring();
    m.loser = r.cstring();
    return m;
}

template <typename T>
ServerMessage response_only(Reader& r, uint16_t) {
    return T{r.u32()};
}

ServerMessage get_ticket(Reader& r, uint16_t) {
    GmticketGetticket m;
    uint32_t status = r.u32();
    if (!r.ok() || status != 6) return m;
    auto t = std::make_unique<GmTicket>();
    t->text = r.cstring();
    t->category = r.u8();
    t->days_since_created = r.f32();
    t->days_since_oldest = r.f32();
    t->days_since_updated = r.f32();
    t->escalation = r.u8();
    t->read_by_gm = r.u8();
    m.ticket = std::move(t);
    return m;
}

ServerMessage petition_showlist(Reader& r, uint16_t) {
    PetitionShowlist m;
    m.npc = r.u64();
    uint8_t n = r.u8();
    m.offers = read_list<PetitionOffer>(r, n, 8, [](Reader& rr) {
        PetitionOffer o;
        o.index = rr.u32();
        o.charter_entry = rr.u32();
        o.charter_display_id = rr.u32();
        o.cost = rr.u32();
        o.trailing_word = rr.u32();
        return o;
    });
    return m;
}

ServerMessage petition_signatures(Reader& r, uint16_t) {
    PetitionShowSignatures m;
    m.item = r.u64();
    m.owner = r.u64();
    m.petition = r.u32();
    uint8_t n = r.u8();
    m.signatures = read_list<PetitionSignature>(r, n, 9, [](Reader& rr) {
        PetitionSignature s;
        s.signer = rr.u64();
        s.trailing_word = rr.u32();
        return s;
    });
    return m;
}

ServerMessage petition_sign_results(Reader& r, uint16_t) {
    PetitionSignResults m;
    m.petition = r.u64();
    m.signer = r.u64();
    m.result = r.u32();
    return m;
}

ServerMessage petition_decline(Reader& r, uint16_t) { return PetitionDecline{r.u64()}; }

ServerMessage petition_query(Reader& r, uint16_t) {
    PetitionQueryResponse m;
    auto& i = m.info;
    i.petition = r.u32();
    i.owner = r.u64();
    i.guild_name = r.cstring();
    i.body_text = r.cstring();
    i.flags = r.u32();
    i.min_signatures = r.u32();
    i.max_signatures = r.u32();
    i.deadline = r.u32();
    i.issue_date = r.u32();
    i.allowed_guild = r.u32();
    i.allowed_classes = r.u32();
    i.allowed_races = r.u32();
    i.allowed_genders = r.u16();
    i.min_level = r.u32();
    i.max_level = r.u32();
    uint32_t k = r.u32();
    i.choices = read_list<std::string>(r, k, 64, [](Reader& rr) { return rr.cstring(); });
    i.trailing_word = r.u32();
    return m;
}

ServerMessage tabard_vendor(Reader& r, uint16_t) { return TabardvendorActivate{r.u64()}; }

}  // namespace

void register_duel_petition_arms(ArmTable& t) {
    t.add(0x167, duel_requested);
    t.add(0x168, duel_out);
    t.add(0x169, duel_in);
    t.add(0x16A, duel_complete);
    t.add(0x16B, duel_winner);
    t.add(0x206, response_only<GmticketCreate>);
    t.add(0x208, response_only<GmticketUpdatetext>);
    t.add(0x218, response_only<GmticketDeleteticket>);
    t.add(0x21B, response_only<GmticketSystemstatus>);
    t.add(0x212, get_ticket);
    t.add(0x1BC, petition_showlist);
    t.add(0x1BF, petition_signatures);
    t.add(0x1C1, petition_sign_results);
    t.add(0x1C2, petition_decline);
    t.add(0x1C5, response_only<TurnInPetitionResults>);
    t.add(0x1C7, petition_query);
    t.add(0x1F1, response_only<SaveGuildEmblem>);
    t.add(0x1F2, tabard_vendor);
}

}  // namespace korvath::protocol::detail
