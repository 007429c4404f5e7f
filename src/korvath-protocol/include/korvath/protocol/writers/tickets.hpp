#pragma once
// Client message writers: GM tickets and surveys.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the tickets rows of the table.
#define KORVATH_WRITERS_TICKETS
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_TICKETS

struct SurveyAnswer {
    uint32_t question = 0;
    uint8_t answer = 0;
    std::string comment;
};
Result<void> send_gm_ticket_create(WorldWriter& w, uint8_t category, uint32_t map, Vector3 pos, std::string_view text);
// At most 10 answers; a question of 0 ends the list.
Result<void> send_gm_survey_submit(WorldWriter& w, uint32_t survey, std::span<const SurveyAnswer> answers,
                                   std::string_view comment);

}  // namespace korvath::protocol
