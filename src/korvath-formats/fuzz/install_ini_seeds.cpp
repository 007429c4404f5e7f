// Seeds for the settings file: the region in its section, quoted and comma-ended values, other
// sections and case differences.
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    return write_seed_corpus(
        argc, argv,
        {seed_text("region", "[Zat Config]\r\nRegion=2\r\nLocale=enUS\r\n"),
         seed_text("quoted", "[other]\nRegion=9\n[zat config]\nlocale=\"en,US\nregion=3,4\n"),
         seed_text("unclosed", "[zat config\nRegion=\"7")});
}
