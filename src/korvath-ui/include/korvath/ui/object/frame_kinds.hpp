#pragma once
// What a frame kind means to scripts: its type names (the first is the object type) and the
// registry names of its method tables, most specific first.

#include <optional>
#include <span>
#include <string_view>

#include "korvath/ui/widgets/records.hpp"

namespace korvath::ui {

// "Frame", "Region" for kinds 0 and 1 and, through frame_kind_type_names(none), for a handle
// that names no live frame.
std::span<const std::string_view> frame_kind_type_names(std::optional<FrameKind> kind);

// Empty for kinds 0 and 1 and for none.
std::span<const std::string_view> frame_kind_method_chain(std::optional<FrameKind> kind);

}  // namespace korvath::ui
