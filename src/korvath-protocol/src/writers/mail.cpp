// Client message writers: mail and item texts.

#include "korvath/protocol/writers/mail.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the mail rows of the table.
#define KORVATH_WRITERS_MAIL
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_MAIL

Result<void> send_item_text_query(WorldWriter& w, uint32_t text_id, uint32_t mail_id) {
    return BodyWriter(12).u32(text_id).u32(mail_id).u32(0).send(w, CMSG_ITEM_TEXT_QUERY);
}

Result<void> send_mail_create_text_item(WorldWriter& w, Guid mailbox, uint32_t mail_id) {
    return BodyWriter(16).guid(mailbox).u32(mail_id).u32(0).send(w, CMSG_MAIL_CREATE_TEXT_ITEM);
}

Result<void> send_send_mail(WorldWriter& w, Guid mailbox, std::string_view receiver, std::string_view subject,
                            std::string_view body, uint32_t stationery, uint32_t package, Guid item_guid,
                            uint32_t money, uint32_t cod) {
    BodyWriter b(44 + receiver.size() + subject.size() + body.size());
    b.guid(mailbox).text(receiver).text(subject).text(body).u32(stationery).u32(package).guid(item_guid);
    b.u32(money).u32(cod).u64(0).u8(0);
    return b.send(w, CMSG_SEND_MAIL);
}

}  // namespace korvath::protocol
