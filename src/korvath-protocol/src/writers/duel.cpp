// Client message writers: duel answers.

#include "korvath/protocol/writers/duel.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the duel rows of the table.
#define KORVATH_WRITERS_DUEL
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_DUEL

}  // namespace korvath::protocol
