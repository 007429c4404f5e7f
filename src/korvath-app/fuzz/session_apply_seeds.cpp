// Seeds for the apply target: an update-object body that creates, changes, moves and removes
// objects, a destroy, a name answer and a refused character login, as records of the target.

#include "korvath/protocol/opcodes.hpp"
#include "korvath/testing/protocol/update_builder.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;
using namespace korvath::testing::protocol;
using namespace korvath::protocol;

namespace {

ByteWriter& record(ByteWriter& w, uint8_t route, const std::vector<uint8_t>& bytes) {
    return w.u8(route).u16(static_cast<uint16_t>(bytes.size())).bytes(bytes);
}
std::vector<uint8_t> with_opcode(uint16_t opcode, const std::vector<uint8_t>& body) {
    return ByteWriter().u16(opcode).bytes(body).take();
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t unit = 0xF130000000000001ULL, other = 0xF130000000000002ULL;
    UpdateBodyBuilder objects;
    objects.create(unit, 3, {{0, 1}, {3, 40}, {22, 100}, {23, 120}});
    objects.create(other, 3, {{0, 2}, {22, 50}});
    objects.values(unit, {{22, 90}});
    objects.movement(unit, 1, 2, 3);
    const uint64_t gone[] = {other};
    objects.out_of_range(gone);

    ByteWriter stream;
    record(stream, 1, objects.build());
    record(stream, 0, with_opcode(SMSG_DESTROY_OBJECT, ByteWriter().u64(unit).take()));
    record(stream, 0, with_opcode(SMSG_NAME_QUERY_RESPONSE,
                                  ByteWriter().u64(7).cstr("Ardent").u8(0).u32(1).u32(0).u32(1).take()));
    record(stream, 0, with_opcode(SMSG_CHARACTER_LOGIN_FAILED, ByteWriter().u8(13).take()));
    return write_seed_corpus(argc, argv, {{"objects_and_names", stream.take()}, {"update_only", [&] {
                                               ByteWriter w;
                                               record(w, 1, objects.build());
                                               return w.take();
                                           }()}});
}
