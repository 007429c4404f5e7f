// Client message writers: melee combat and the selection.

#include "korvath/protocol/writers/combat.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the combat rows of the table.
#define KORVATH_WRITERS_COMBAT
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_COMBAT

}  // namespace korvath::protocol
