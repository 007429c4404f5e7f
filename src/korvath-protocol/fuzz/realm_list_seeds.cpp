// Seeds for the realm list reader: an empty list, two realms with a population marker, and
// two replies back to back.
#include "korvath/testing/protocol/realm_replies.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;
using namespace korvath::testing::protocol;

int main(int argc, char** argv) {
    std::vector<RealmRow> rows = {{1, 0, "Mirewood", "127.0.0.1:8085", 1.0f, 2, 1, 7},
                                  {0, 2, "Fen", "fen.example:8086", 400.0f, 0, 8, 3}};
    auto two = realm_list_reply_bytes(rows);
    auto twice = two;
    twice.insert(twice.end(), two.begin(), two.end());
    return write_seed_corpus(argc, argv,
                             {{"empty", realm_list_reply_bytes({})}, {"two", two}, {"twice", twice}});
}
