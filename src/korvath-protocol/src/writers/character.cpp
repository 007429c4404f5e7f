// Client message writers: the character's own state: stance, sheath, equipment display, factions, death and corpse,
// world triggers.

#include "korvath/protocol/writers/character.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the character rows of the table.
#define KORVATH_WRITERS_CHARACTER
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_CHARACTER

}  // namespace korvath::protocol
