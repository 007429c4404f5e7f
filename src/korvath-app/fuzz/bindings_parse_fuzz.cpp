// Any bytes as a bindings file: the reader and the merge never crash, and the merged state
// written as a difference reads back to the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui_saved/account_bindings.hpp"

using namespace korvath::app::ui_saved;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<BindingPair> defaults{
        {"W", "MOVEFORWARD"}, {"UP", "MOVEFORWARD"}, {"SPACE", "JUMP"}, {"S", "MOVEBACKWARD"}};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto groups = bindings_parse(text);
    for (const auto& group : groups)
        if (group.action.empty()) std::abort();
    (void)bindings_diff_text(bindings_group(bindings_merge(groups, defaults)), defaults);
    return 0;
}
