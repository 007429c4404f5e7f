// Client message writers: GM tickets and surveys.

#include "korvath/protocol/writers/tickets.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the tickets rows of the table.
#define KORVATH_WRITERS_TICKETS
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_TICKETS

Result<void> send_gm_ticket_create(WorldWriter& w, uint8_t category, uint32_t map, Vector3 pos, std::string_view text) {
    BodyWriter b(42 + text.size());
    b.u8(category).u32(map).f32(pos.x).f32(pos.y).f32(pos.z).text(text).text("Reserved for future use");
    return b.send(w, CMSG_GMTICKET_CREATE);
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
    return b.send(w, CMSG_GMSURVEY_SUBMIT);
}

}  // namespace korvath::protocol
