#pragma once
// Small chunks that reach most of the compiler and the interpreter: the seeds of the compile and
// run fuzz targets.

#include <string_view>
#include <utility>
#include <vector>

#include "korvath/testing/seed_corpus.hpp"

namespace korvath::lua::fuzzing {

inline constexpr std::pair<const char*, std::string_view> kScriptSeeds[] = {
    {"arithmetic", "local a, b = 7, 2 return a + b, a - b, a * b, a / b, a ^ b, -a, a .. b"},
    {"control", "local n = 0 for i = 1, 10, 3 do n = n + i end while n > 0 do n = n - 4 end "
                "repeat local m = n n = n + 1 until m > 2 if n then return n elseif x then end"},
    {"closures", "local function counter() local c = 0 return function() c = c + 1 return c end "
                 "end local f = counter() f() return f(), function(...) return arg.n end"},
    {"tables", "local t = {1, 2, 3; x = 'y', ['z'] = {}} t[4] = t.x t.x = nil "
               "for k, v in next, t do t[k] = v end return t[1], t.z"},
    {"metatables", "local mt = {__index = function(t, k) return k end, __add = function() return 1 end} "
                   "local t = setmetatable and setmetatable({}, mt) return t"},
    {"strings", "local s = [[long\nstring]] .. \"esc\\n\\065\" .. [=[level]=] -- comment\n"
                "--[[ block ]] return s, #s"},
    {"errors", "local ok = pcall(error, 'x') local t = nil return t.field"},
    {"varargs", "local function f(...) local a, b = unpack(arg) return ... end return f(1, nil, 3)"},
};

// The seed program of the compile and run fuzz targets.
inline int write_script_seeds(int argc, char** argv) {
    std::vector<korvath::testing::Seed> seeds;
    for (const auto& [name, text] : kScriptSeeds) seeds.push_back(korvath::testing::seed_text(name, text));
    return korvath::testing::write_seed_corpus(argc, argv, seeds);
}

}  // namespace korvath::lua::fuzzing
