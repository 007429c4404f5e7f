// Seeds for the minimap name table: folders, names with TABs, lines to skip and CR line ends.
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(
        argc, argv,
        {seed_text("table", "dir: Azeroth\n"
                            "Azeroth\\map32_48.blp\t0a1b2c3d4e5f60718293a4b5c6d7e8f9.blp\n"
                            "Azeroth\\map32_49.blp\tffeeddccbbaa99887766554433221100.blp\n"),
         seed_text("odd", "dir: Kalimdor\r\n  Kalimdor\\MAP1_2.blp\tabc.blp  \r\nno tab here\n\n\tonly value\nkey\t\n"),
         seed_text("empty", "")});
}
