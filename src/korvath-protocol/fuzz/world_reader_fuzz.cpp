// Runs the world read loop over a stream of server bytes enciphered with the fuzz session
// key, back into the loop after each return to character select, until the stream ends.

#include <cstddef>
#include <cstdint>

#include "korvath/protocol/world/reader.hpp"
#include "session_link.hpp"

using namespace korvath::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WorldReader reader{std::nullopt, {}, {}, fuzz::reading({data, size}), fuzz::session_cipher()};
    SharedPing ping;
    std::unordered_set<uint16_t> announced;
    WorldReadContext context;
    context.send = [](SessionEvent) { return true; };
    context.ping = &ping;
    context.announced_opcodes = &announced;
    for (;;) {
        auto end = world_read_loop(reader, context);
        if (!end || end->end != ReadLoopEnd::CharacterSelect) break;
    }
    return 0;
}
