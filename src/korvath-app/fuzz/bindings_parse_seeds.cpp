// Seeds for the bindings reader: a written difference and a hand-edited file.
#include "korvath/testing/seed_corpus.hpp"
#include "ui_saved/account_bindings.hpp"

using namespace korvath::app::ui_saved;

int main(int argc, char** argv) {
    const std::vector<BindingPair> defaults{{"W", "MOVEFORWARD"}, {"SPACE", "JUMP"}};
    const std::string written = bindings_diff_text(
        bindings_group(
            {{"UP", "MOVEFORWARD"}, {"W", "MOVEFORWARD"}, {"CTRL-MOUSEWHEELUP", "FOLLOW"}}),
        defaults);
    const std::string hand =
        "# mine\r\n  bind jump space \r\nBind X Y\n\nbind TOGGLEAUTORUN\tSHIFT-1 \u00A0BUTTON4";
    using korvath::testing::seed_text;
    return korvath::testing::write_seed_corpus(
        argc, argv, {seed_text("written", written), seed_text("hand", hand)});
}
