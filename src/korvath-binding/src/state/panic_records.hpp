#pragma once
// The per-thread records of panics (C++ exceptions) caught at the callback border, keyed by
// the id of their marker userdata.

#include <cstdint>
#include <exception>
#include <map>
#include <string>

namespace korvath::binding {

inline constexpr uint64_t kPanicMarkBits = 0xBE11000000000000ULL;

struct PanicRecord {
    std::string message;
    std::exception_ptr payload;
    uint64_t vm_serial = 0;
    uint32_t slot = 0;
};

std::map<uint64_t, PanicRecord>& panic_records();
void drop_panic_records_of_vm(uint64_t vm_serial);

}  // namespace korvath::binding
