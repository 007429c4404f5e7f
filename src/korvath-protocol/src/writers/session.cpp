// Client message writers: logging out, cinematics, tutorials, time and the keep-alive ping.

#include "korvath/protocol/writers/session.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the session rows of the table.
#define KORVATH_WRITERS_SESSION
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SESSION

}  // namespace korvath::protocol
