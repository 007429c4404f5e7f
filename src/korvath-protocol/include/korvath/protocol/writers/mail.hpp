#pragma once
// Client message writers: mail and item texts.

#include <cstdint>
#include <string_view>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the mail rows of the table.
#define KORVATH_WRITERS_MAIL
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_MAIL

Result<void> send_item_text_query(WorldWriter& w, uint32_t text_id, uint32_t mail_id);
Result<void> send_mail_create_text_item(WorldWriter& w, Guid mailbox, uint32_t mail_id);
Result<void> send_send_mail(WorldWriter& w, Guid mailbox, std::string_view receiver, std::string_view subject,
                            std::string_view body, uint32_t stationery, uint32_t package, Guid item_guid,
                            uint32_t money, uint32_t cod);

}  // namespace korvath::protocol
