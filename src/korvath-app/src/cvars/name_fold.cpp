#include "cvars/name_fold.hpp"

#include <cstdint>

namespace korvath::app::cvars {

std::string fold_name(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = fold_byte(c);
    return out;
}

bool names_equal_folded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold_byte(a[i]) != fold_byte(b[i])) return false;
    return true;
}

size_t FoldedHash::operator()(std::string_view name) const noexcept {
    // FNV-1a over the folded bytes.
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(fold_byte(c));
        h *= 0x100000001b3ull;
    }
    return static_cast<size_t>(h);
}

}  // namespace korvath::app::cvars
