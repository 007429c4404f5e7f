// Seeds for the archive reader: small archives with a listfile, holding files stored whole,
// in raw and zlib sectors (several sectors each), and the entries it refuses (encrypted,
// single-unit, bzip2 and imploded sectors), a delete marker, and one behind a user-data header.
#include <cstdint>
#include <vector>

#include "korvath/testing/mpq/mpq_builder.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

namespace {

MpqTestFile file(std::string name, MpqStorage storage, uint32_t extra_flags = 0,
                 std::optional<uint8_t> codec = {}) {
    return MpqTestFile{.name = std::move(name), .data = mpq_sample_data(1300, 1),
                       .storage = storage, .extra_flags = extra_flags, .codec = codec};
}

}  // namespace

int main(int argc, char** argv) {
    // Sector size 512: the 1300-byte files take three sectors.
    MpqBuilder stored;
    stored.sector_shift(0).listfile(true);
    stored.add("Zat.ini", "[zat config]\r\nLanguage=enUS\r\n", MpqStorage::Whole);
    stored.add(file("raw.bin", MpqStorage::SectoredRaw));

    MpqBuilder zlib;
    zlib.sector_shift(0).listfile(true);
    zlib.add(file("zlib.bin", MpqStorage::SectoredZlib));
    zlib.add("small.txt", "a line of text", MpqStorage::SectoredZlib);
    zlib.add("empty", std::vector<uint8_t>{}, MpqStorage::SectoredZlib);

    MpqBuilder refused;
    refused.sector_shift(0).listfile(true);
    refused.add(file("encrypted.bin", MpqStorage::SectoredZlib, 0x00010000));
    refused.add(file("single.bin", MpqStorage::SectoredZlib, 0x01000000));
    refused.add(file("bzip2.bin", MpqStorage::SectoredZlib, 0, 0x10));
    refused.add(file("imploded.bin", MpqStorage::SectoredRaw, 0x100));
    refused.delete_marker("gone.bin");

    MpqBuilder offset;
    offset.user_data_header(512).listfile(true);
    offset.add("DBFilesClient\\Spell.dbc", mpq_sample_data(600, 5), MpqStorage::SectoredZlib);

    return write_seed_corpus(argc, argv,
                             {{"stored", stored.build()},
                              {"zlib", zlib.build()},
                              {"refused", refused.build()},
                              {"user-data", offset.build()}});
}
