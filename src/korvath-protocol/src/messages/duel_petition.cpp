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
    t.add(SMSG_DUEL_REQUESTED, duel_requested);
    t.add(SMSG_DUEL_OUTOFBOUNDS, duel_out);
    t.add(SMSG_DUEL_INBOUNDS, duel_in);
    t.add(SMSG_DUEL_COMPLETE, duel_complete);
    t.add(SMSG_DUEL_WINNER, duel_winner);
    t.add(SMSG_GMTICKET_CREATE, response_only<GmticketCreate>);
    t.add(SMSG_GMTICKET_UPDATETEXT, response_only<GmticketUpdatetext>);
    t.add(SMSG_GMTICKET_DELETETICKET, response_only<GmticketDeleteticket>);
    t.add(SMSG_GMTICKET_SYSTEMSTATUS, response_only<GmticketSystemstatus>);
    t.add(SMSG_GMTICKET_GETTICKET, get_ticket);
    t.add(SMSG_PETITION_SHOWLIST, petition_showlist);
    t.add(SMSG_PETITION_SHOW_SIGNATURES, petition_signatures);
    t.add(SMSG_PETITION_SIGN_RESULTS, petition_sign_results);
    t.add(MSG_PETITION_DECLINE, petition_decline);
    t.add(SMSG_TURN_IN_PETITION_RESULTS, response_only<TurnInPetitionResults>);
    t.add(SMSG_PETITION_QUERY_RESPONSE, petition_query);
    t.add(MSG_SAVE_GUILD_EMBLEM, response_only<SaveGuildEmblem>);
    t.add(MSG_TABARDVENDOR_ACTIVATE, tabard_vendor);
}

}  // namespace korvath::protocol::detail
