// Client message writers: name and template queries.

#include "korvath/protocol/writers/queries.hpp"

#include "writers/define_rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, defined from the queries rows of the table.
#define KORVATH_WRITERS_QUERIES
#define KORVATH_CLIENT_WRITER KORVATH_DEFINE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_QUERIES

}  // namespace korvath::protocol
