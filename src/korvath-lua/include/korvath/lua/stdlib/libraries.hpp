#pragma once
// The script libraries of a standard state: base, string, table, math and bit, and the
// compatibility prelude that recreates the old global names the interface scripts call.

#include <cstdint>
#include <memory>

#include "korvath/lua/vm.hpp"

namespace korvath::lua {

// A VM with every library open and the prelude run. Stops the program when the prelude fails
// (a defect of the program, never of its input).
std::unique_ptr<LuaVm> new_standard_state();

// Registers the 36 base functions; `placeholder` backs time, date, debugstack,
// debugprofilestart, debugprofilestop, seterrorhandler and geterrorhandler.
void open_base_library(LuaVm& vm, NativeFn placeholder);
void open_string_library(LuaVm& vm);
void open_table_library(LuaVm& vm);
void open_math_library(LuaVm& vm);  // also the bit table and the global __pow

// The list-size rule of getn and its setting rule (field "n", explicit size, border count).
int32_t table_get_size(LuaVm& vm, uint32_t table);
void table_set_size(LuaVm& vm, uint32_t table, int32_t n);

// Seeds the random generator as math.randomseed(x) does (a new VM is seeded with 1).
void random_seed(LuaVm& vm, double x);
// The next base value in [0, 1) of math.random.
double random_next(LuaVm& vm);

// Lua 5.0 case mapping of Latin-1 code points (the others unchanged).
uint32_t latin1_to_lower(uint32_t code);
uint32_t latin1_to_upper(uint32_t code);

}  // namespace korvath::lua
