// Reads realm list replies from one stream until one fails, as the refresh does on a kept
// realm connection.

#include <cstddef>
#include <cstdint>

#include "korvath/protocol/auth/realm_list.hpp"
#include "session_link.hpp"

using namespace korvath::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Connection link = fuzz::reading({data, size});
    while (realm_list_read(link)) {
    }
    return 0;
}
