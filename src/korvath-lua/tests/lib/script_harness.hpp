#pragma once
// Runs a script in a fresh standard state and returns what it wrote with out(...) (values
// separated by tabs, one line per call), or "error: " and the error text.

#include <string>

#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/stdlib/number_text.hpp"

namespace korvath::lua::testing {

inline std::string& script_output() {
    static std::string out;
    return out;
}

inline VmResult<uint32_t> script_out(LuaVm& vm, uint32_t nargs) {
    std::string& out = script_output();
    const std::span<VmValue> args = vm_native_args(vm, nargs);
    for (uint32_t i = 0; i < nargs; ++i) {
        if (i > 0) out.push_back('\t');
        const VmValue v = args[i];
        if (v.is_string()) out.append(vm.str(v));
        else if (v.is_number()) out.append(number_to_text(v.as_number()).view());
        else if (v.is_nil()) out.append("nil");
        else if (v.is_bool()) out.append(v.as_bool() ? "true" : "false");
        else out.append(vm_type_name(v));
    }
    out.push_back('\n');
    return 0;
}

inline std::string run_in(LuaVm& vm, const std::string& source) {
    script_output().clear();
    vm_set_global_raw(vm, "out", vm_new_native_function(vm, &script_out, "out"));
    auto r = vm_do_string(vm, source, "=t");
    if (!r) return script_output() + "error: " + vm_display_text(vm, r.error());
    return script_output();
}

inline std::string run_script(const std::string& source) {
    auto vm = new_standard_state();
    return run_in(*vm, source);
}

struct ScriptCase {
    const char* source;
    const char* expected;
};

}  // namespace korvath::lua::testing
