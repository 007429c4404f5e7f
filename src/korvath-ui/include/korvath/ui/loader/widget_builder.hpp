#pragma once
// The widget builder: one frame element applied to the frame just made for it, every
// attribute and child replayed as the script method call of the same meaning, so markup and
// scripts share one behaviour. Problems become messages beginning with the element's label.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korvath/ui/loader/markup_load.hpp"

namespace korvath::ui::loader {

// object:method(args...); a failure is reported as "{label}: {method}: {error}", or for a
// region "{label}: region {method}: {error}".
void xml_replay(XmlLoadState& state, FrameRef object, std::string_view method, std::span<const ReplayArg> args,
                std::string_view label);
void xml_replay_region(XmlLoadState& state, FrameRef object, std::string_view method,
                       std::span<const ReplayArg> args, std::string_view label);

// Appends the warning the first time the key is used in this load.
void xml_warn_once(XmlLoadState& state, std::string key, std::string message);

// Trimmed of Unicode white space and read whole as a single-precision float.
std::optional<float> xml_number(std::string_view text);
// An optional sign and ASCII digits only, within a signed 64-bit integer.
std::optional<int64_t> xml_integer(std::string_view text);

// Every Size child: SetWidth(x) and SetHeight(y) for the coordinates present.
void xml_apply_sizes(XmlLoadState& state, const XmlElement& element, FrameRef object, std::string_view label,
                     bool region);
// setAllPoints exactly "true" in any letter case: SetAllPoints().
void xml_apply_set_all_points(XmlLoadState& state, const XmlElement& element, FrameRef object, std::string_view label,
                              bool region);
// Every Anchor of every Anchors child, handed to the anchor applier with deferral allowed.
void xml_apply_anchors(XmlLoadState& state, const XmlElement& element, FrameRef object, std::string_view parent_name,
                       std::string_view label, bool region);
// SetPoint on the record's object, relative to its named frame or its parent. A missing named
// frame waits on the pending list when deferring is allowed, else it is reported.
void xml_apply_anchor(XmlLoadState& state, XmlAnchorRecord record, bool defer_allowed);
// A region's sizes, text layout attributes (unless skipped), setAllPoints and anchors.
void xml_apply_region_layout(XmlLoadState& state, const XmlElement& element, FrameRef object,
                             std::string_view parent_name, std::string_view label, bool skip_text_attributes);

// Applies the frame attributes and layout children, the kind's parts (through the host),
// then builds the child frames, retries the anchors deferred meanwhile and finishes the load.
void xml_build_widget(XmlLoadState& state, const XmlElement& element, FrameRef frame,
                      std::string_view children_parent_name, std::string_view parent_name, std::string_view label);

// Applies a template to a frame a script made with CreateFrame(type, name, parent, template):
// a note when the template is missing or of another kind, then the widget builder over the
// resolved <type inherits="template"/>. Nothing for an empty template name.
XmlLoadReport create_frame_from_template(MarkupScriptHost& host, MarkupShared& shared, FrameRef frame,
                                         std::string_view frame_type, std::string_view template_name);

}  // namespace korvath::ui::loader
