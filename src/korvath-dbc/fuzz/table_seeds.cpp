// Seeds for the table reader: rows of every field kind (the target's schema cycles U32, I32,
// F32, Str) with texts, a short record size, and a table with no records and no string block.
#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    WdbcBuilder rows(8);
    rows.row({1u, -2, 2.5f, "Elwynn Forest", 7u, 0, -0.5f, ""})
        .row({2u, 3, 1.0f, "Duskwood", 8u, -9, 0.0f, "Darkshire"})
        .row({3u, 0, 4.0f, "Elwynn Forest", 9u, 1, 1e9f, "\xC3\xA9t\xC3\xA9"});

    WdbcBuilder short_records(4);
    short_records.record_size(12).row({1u, 2, 3.0f, "a"}).row({4u, 5, 6.0f, "b"});

    WdbcBuilder empty(4);
    empty.header_string_size(0);

    return write_seed_corpus(argc, argv,
                             {{"rows", rows.build()},
                              {"short-records", short_records.build()},
                              {"empty", empty.build()}});
}
