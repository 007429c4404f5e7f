// Compiles and runs arbitrary bytes as a chunk on a VM without libraries, under an instruction
// budget and a memory ceiling checked at every hook checkpoint: any input must end with
// results or an error value, never a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "vm/vm_state.hpp"

using namespace korvath::lua;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    auto vm = vm_new();
    std::string_view src(reinterpret_cast<const char*>(data), size);
    auto fn = vm_load(*vm, src, "=fuzz");
    if (!fn) return 0;
    uint64_t ticks = 0;
    vm_set_hook(*vm, 1, std::make_shared<VmHook>([&ticks](LuaVm& v) -> VmResult<void> {
                    heap_fold_pending(v.heap);
                    if (++ticks > 20000 || v.heap.bytes_in_use > (64u << 20)) return VmError(vm_intern(v, "budget"));
                    return {};
                }));
    (void)vm_pcall_collect(*vm, *fn, {}, -1);
    vm_collect_garbage(*vm);
    return 0;
}
