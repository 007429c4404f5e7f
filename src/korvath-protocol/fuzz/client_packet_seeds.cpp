// Seeds for a server's reading of client packets: what our own writers send through the
// fuzz session key, one request and a burst of several.
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/writers.hpp"
#include "korvath/testing/seed_corpus.hpp"
#include "session_link.hpp"

using namespace korvath::testing;
using namespace korvath::protocol;

namespace {

// A writer on an in-process link, and what it has sent so far.
struct Sent {
    PipeRef to_server;
    WorldWriter writer;

    Sent() : Sent(local_pipe_new()) {}
    explicit Sent(std::pair<PipeRef, PipeRef> link)
        : to_server(link.second),
          writer{Connection::local({link.first, link.second}), 7, fuzz::session_cipher(),
                 MovementClock([] { return 1000u; })} {}
    std::vector<uint8_t> take() { return pipe_take_all(*to_server); }
};

}  // namespace

int main(int argc, char** argv) {
    Sent one;
    (void)send_name_query(one.writer, 0x42);
    Sent burst;
    (void)send_chat(burst.writer, 0, std::nullopt, std::nullopt, "hello there");
    (void)send_move(burst.writer, MSG_MOVE_HEARTBEAT, 0, {1, 2, 3}, 0.5f, 0, 0, std::nullopt, std::nullopt);
    (void)send_cast_spell(burst.writer, 133, Guid{0xF130000000000001ULL});
    (void)send_logout(burst.writer);
    (void)send_join_channel(burst.writer, "General", "");
    return write_seed_corpus(argc, argv, {{"name_query", one.take()}, {"burst", burst.take()}});
}
