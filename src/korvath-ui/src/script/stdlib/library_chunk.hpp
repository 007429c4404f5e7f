#pragma once
// The library chunk every UI state runs once: the bare aliases of the string, table and math
// functions, degree-based trigonometry and the do-nothing debug names.

#include <string_view>

namespace korvath::ui {

inline constexpr std::string_view kLibraryChunkName = "=[korvath zat stdlib]";

inline constexpr std::string_view kLibraryChunk = R"lua(
strlen = string.len
strsub = string.sub
strupper = string.upper
strlower = string.lower
strrep = string.rep
strfind = string.find
strbyte = string.byte
strchar = string.char
gsub = string.gsub
format = string.format
tinsert = table.insert
tremove = table.remove
ceil = math.ceil
floor = math.floor
abs = math.abs
max = math.max
min = math.min
sqrt = math.sqrt
random = math.random
randomseed = math.randomseed
exp = math.exp
log = math.log
log10 = math.log10
frexp = math.frexp
ldexp = math.ldexp
rad = math.rad
deg = math.deg
mod = math.mod
PI = math.pi
sin = function(d) return math.sin(math.rad(d)) end
cos = function(d) return math.cos(math.rad(d)) end
tan = function(d) return math.tan(math.rad(d)) end
asin = function(x) return math.deg(math.asin(x)) end
acos = function(x) return math.deg(math.acos(x)) end
atan = function(x) return math.deg(math.atan(x)) end
atan2 = function(y, x) return math.deg(math.atan2(y, x)) end
local nothing = function() end
debuginfo = nothing
debugload = nothing
debugprint = nothing
debugdump = nothing
debugbreak = nothing
debugtimestamp = nothing
)lua";

}  // namespace korvath::ui
