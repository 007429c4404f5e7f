#pragma once
// The widget builder's last steps: the Scripts handlers, a ScrollFrame's scroll child and
// the frame's OnLoad.

#include <optional>
#include <string_view>

#include "korvath/ui/loader/markup_load.hpp"

namespace korvath::ui::loader {

// Compiles and installs every handler of every Scripts child; answers the OnLoad kept.
std::optional<HandlerRef> xml_install_scripts(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                                              std::string_view label);
void xml_build_scroll_child(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                            std::string_view children_parent_name, std::string_view label);
void xml_run_on_load(XmlLoadState& state, FrameRef frame, std::optional<HandlerRef> on_load, std::string_view label);

}  // namespace korvath::ui::loader
