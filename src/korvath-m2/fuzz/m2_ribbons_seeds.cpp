// Seeds for the ribbon reader: a model with three emitters (texture and material present,
// a creature skin, indices past the lists) and one whose emitter hides in some sequences.
#include <cstdint>
#include <vector>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_ribbons.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    M2Writer w;
    ByteWriter seqs;
    seqs.bytes(m2_sequence_record(7, 200, 1200)).bytes(m2_sequence_record(9, 0, 100));
    w.array(0x1C, 2, seqs.data());
    M2RibbonSpec hiding;
    hiding.visibility = w.track(0, 0xFFFF, {}, {0, 500, 1000}, std::vector<uint8_t>{1, 0, 1});
    w.array(0x134, 1, m2_ribbon_record(w, hiding));
    return write_seed_corpus(
        argc, argv,
        {{"emitters", m2_ribbon_model({{0, 0, 0.1f, 0, {}}, {1, 1, 2, 3, {}}, {9, 7, 2, 3, {}}})},
         {"hiding", w.bytes()}});
}
