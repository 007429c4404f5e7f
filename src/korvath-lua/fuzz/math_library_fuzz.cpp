// Fuzzed calls of the math and bit libraries' functions with fuzzed arguments
// (library_calls.hpp).

#include "library_calls.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::lua;
    return fuzzing::run_library_calls(data, size, [](LuaVm& vm) {
        std::vector<VmValue> functions = fuzzing::library_functions(vm, "math");
        for (VmValue f : fuzzing::library_functions(vm, "bit")) functions.push_back(f);
        return functions;
    });
}
