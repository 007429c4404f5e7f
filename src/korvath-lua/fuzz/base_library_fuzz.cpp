// Fuzzed calls of the base library's functions with fuzzed arguments (library_calls.hpp).

#include "library_calls.hpp"

namespace {

constexpr const char* kBaseFunctions[] = {
    "setglobal", "getglobal", "error",    "getmetatable", "setmetatable",   "getfenv",
    "setfenv",   "next",      "ipairs",   "pairs",        "type",           "tonumber",
    "tostring",  "unpack",    "rawequal", "rawget",       "rawset",         "assert",
    "gcinfo",    "collectgarbage", "loadstring", "pcall", "xpcall",         "debugprint"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::lua;
    return fuzzing::run_library_calls(data, size, [](LuaVm& vm) {
        return fuzzing::global_functions(vm, kBaseFunctions);
    });
}
