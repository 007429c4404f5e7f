#pragma once
// The compiler's entry point: one chunk of source into a verified tree of prototypes.

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "korvath/lua/proto.hpp"

namespace korvath::lua {

struct LuaVm;

std::expected<std::shared_ptr<Proto>, std::string> compile_chunk(std::string_view source, std::string_view chunk_name,
                                                                 LuaVm& vm);

}  // namespace korvath::lua
