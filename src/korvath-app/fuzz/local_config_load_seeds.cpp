// Seeds for the configuration loader: files as the writer makes them, with odd keys and values,
// and hand-edited shapes (comments, literal strings, an extra table).
#include <string>

#include "cvars/local_config.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::app::cvars;

int main(int argc, char** argv) {
    const std::string written = local_config_text({{"farclip", "500"},
                                                   {"gxResolution", "1280x720"},
                                                   {"odd key", "quote \" tab \t"},
                                                   {"ünï", "日本"}});
    const std::string hand =
        "# edited by hand\n[cvars]\nFARCLIP = '400' # literal\n\"a.b\" = \"\"\"multi\nline\"\"\"\n"
        "[other]\nx = 1\n";
    using korvath::testing::seed_text;
    return korvath::testing::write_seed_corpus(
        argc, argv,
        {seed_text("written", written), seed_text("empty", local_config_text({})),
         seed_text("hand", hand)});
}
