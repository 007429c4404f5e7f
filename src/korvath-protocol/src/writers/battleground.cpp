// Client message writers: battlegrounds, honour and the PvP flag.

#include "korvath/protocol/writers/battleground.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the battleground rows of the table.
#define KORVATH_WRITERS_BATTLEGROUND
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_BATTLEGROUND

}  // namespace korvath::protocol
