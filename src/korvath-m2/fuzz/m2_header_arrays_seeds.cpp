// Seeds for the header list accessors: a model with global sequences, sequences, their lookup,
// bones, events with timestamps, a light and an emitter list.
#include <cstdint>
#include <vector>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_model.hpp"
#include "korvath/testing/m2/m2_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    M2Writer w;
    w.array(0x14, 2, std::vector<uint8_t>{0xE8, 3, 0, 0, 0, 0, 0, 0});
    ByteWriter seqs;
    seqs.bytes(m2_sequence_record(0, 0, 1000)).bytes(m2_sequence_record(15, 1000, 2000));
    w.array(0x1C, 2, seqs.data());
    w.array(0x24, 2, std::vector<uint8_t>{1, 0, 0xFF, 0xFF});
    w.array(0x34, 2, std::vector<uint8_t>(2 * 108, 0));
    const uint32_t times = w.blob(std::vector<uint8_t>{10, 0, 0, 0, 20, 0, 0, 0});
    ByteWriter events;
    events.tag("$CCH").u32(0).u32(1).zeros(12).zeros(12).u32(2).u32(times);
    w.array(0x114, 1, events.data());
    w.array(0x11C, 1, std::vector<uint8_t>(212, 0));
    w.array(0x13C, 1, std::vector<uint8_t>(504, 0));
    return write_seed_corpus(argc, argv, {{"lists", w.bytes()}});
}
