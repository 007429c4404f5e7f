#pragma once
// Names of the registry tables of the object system.

#include <string_view>

namespace korvath::ui {

inline constexpr std::string_view kWrappersTable = "__korvath_wrappers";
inline constexpr std::string_view kScriptsTable = "__korvath_scripts";
inline constexpr std::string_view kFrameMethodsTable = "__korvath_frame_methods";
inline constexpr std::string_view kFrameMetaByKindTable = "__korvath_frame_meta_by_kind";
inline constexpr std::string_view kFrameMetaTable = "__korvath_frame_meta";
inline constexpr std::string_view kRegionMethodsTable = "__korvath_region_methods";
inline constexpr std::string_view kTextureMethodsTable = "__korvath_texture_methods";
inline constexpr std::string_view kFontStringMethodsTable = "__korvath_fontstring_methods";
inline constexpr std::string_view kTitleMethodsTable = "__korvath_title_methods";
inline constexpr std::string_view kRegionMetaTable = "__korvath_region_meta";
inline constexpr std::string_view kTextureMetaTable = "__korvath_texture_meta";
inline constexpr std::string_view kFontStringMetaTable = "__korvath_fontstring_meta";
inline constexpr std::string_view kTitleMetaTable = "__korvath_title_meta";

// The global that holds the plain frame metatable.
inline constexpr std::string_view kFrameMetaGlobal = "__framescript_meta";

}  // namespace korvath::ui
