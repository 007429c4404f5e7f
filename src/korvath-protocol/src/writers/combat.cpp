// Client message writers: melee combat and the selection.

#include "korvath/protocol/writers/combat.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

#define KORVATH_WRITERS_COMBAT
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_COMBAT

}  // namespace korvath::protocol
