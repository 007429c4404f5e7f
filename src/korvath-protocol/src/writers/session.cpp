// Client message writers: logging out, cinematics, tutorials, time and the keep-alive ping.

#include "korvath/protocol/writers/session.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

#define KORVATH_WRITERS_SESSION
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SESSION

}  // namespace korvath::protocol
