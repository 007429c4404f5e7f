#include "korvath/platform/fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace korvath::platform {

void fatal_message(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace korvath::platform
