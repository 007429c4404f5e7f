// Fuzzed calls of the table library's functions with fuzzed arguments (library_calls.hpp).

#include "library_calls.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::lua;
    return fuzzing::run_library_calls(data, size, [](LuaVm& vm) {
        return fuzzing::library_functions(vm, "table");
    });
}
