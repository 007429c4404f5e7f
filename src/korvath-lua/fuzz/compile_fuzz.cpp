// Compiles arbitrary bytes as a chunk: any input must give a verified prototype tree or an
// error text, never a crash, a hang or an unbounded allocation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "vm/vm_state.hpp"

using namespace korvath::lua;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<LuaVm> vm = vm_new();
    std::string_view src(reinterpret_cast<const char*>(data), size);
    (void)vm_load(*vm, src, "=fuzz");
    if (vm->heap.bytes_in_use >= vm->heap.trigger) vm_collect_garbage(*vm);
    return 0;
}
