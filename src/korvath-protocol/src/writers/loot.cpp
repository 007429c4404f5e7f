// Client message writers: looting, rolls and the loot method.

#include "korvath/protocol/writers/loot.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the loot rows of the table.
#define KORVATH_WRITERS_LOOT
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_LOOT

}  // namespace korvath::protocol
