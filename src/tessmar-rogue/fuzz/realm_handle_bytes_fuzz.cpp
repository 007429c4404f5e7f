// The realm logon server fed hostile bytes in pieces: the first byte sets the piece length.
// Random draws come from a fixed stream so that a seed's proof can succeed.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/srp/random.hpp"
#include "realmd/realm_logon.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    korvath::srp::ScopedRandomSource fixed([n = uint8_t{1}](std::span<uint8_t> out) mutable {
        for (auto& b : out) b = n++;
    });
    const size_t piece = data[0] == 0 ? size : data[0];
    std::span<const uint8_t> rest(data + 1, size - 1);
    tessmar::rogue::realmd::RealmConnection c;
    c.realms = {{"Elwynn Forest", "mirefall.host:8085", 0.6724f, 1}};
    while (!rest.empty()) {
        const auto part = rest.first(std::min(piece, rest.size()));
        tessmar::rogue::realmd::realm_handle_bytes(c, part);
        rest = rest.subspan(part.size());
        // Nothing is kept beyond the bytes received.
        if (c.receive.size() > size) std::abort();
    }
    return 0;
}
