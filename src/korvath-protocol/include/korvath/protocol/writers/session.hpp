#pragma once
// Client message writers: logging out, cinematics, tutorials, time and the keep-alive ping.

#include <cstdint>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the session rows of the table.
#define KORVATH_WRITERS_SESSION
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_SESSION

}  // namespace korvath::protocol
