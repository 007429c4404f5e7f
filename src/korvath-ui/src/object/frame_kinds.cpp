#include "korvath/ui/object/frame_kinds.hpp"

#include <array>
#include <vector>

namespace korvath::ui {

namespace {

using Names = std::vector<std::string_view>;

struct KindEntry {
    Names type_names;
    Names method_chain;
};

const std::array<KindEntry, kFrameKindCount>& kind_table() {
    static const std::array<KindEntry, kFrameKindCount> table = {{
        {{"Frame", "Region"}, {}},
        {{"Frame", "Region"}, {}},
        {{"Button", "Frame", "Region"}, {"__korvath_button_methods"}},
        {{"LootButton", "Button", "Frame", "Region"}, {"__korvath_lootbutton_methods", "__korvath_button_methods"}},
        {{"CheckButton", "Button", "Frame", "Region"},
         {"__korvath_checkbutton_methods", "__korvath_button_methods"}},
        {{"EditBox", "Frame", "Region"}, {"__korvath_editbox_methods"}},
        {{"StatusBar", "Frame", "Region"}, {"__korvath_statusbar_methods"}},
        {{"Slider", "Frame", "Region"}, {"__korvath_slider_methods"}},
        {{"ScrollFrame", "Frame", "Region"}, {"__korvath_scrollframe_methods"}},
        {{"Model", "Frame", "Region"}, {"__korvath_model_methods"}},
        {{"PlayerModel", "Model", "Frame", "Region"}, {"__korvath_playermodel_methods", "__korvath_model_methods"}},
        {{"DressUpModel", "PlayerModel", "Model", "Frame", "Region"},
         {"__korvath_dressupmodel_methods", "__korvath_playermodel_methods", "__korvath_model_methods"}},
        {{"TabardModel", "PlayerModel", "Model", "Frame", "Region"},
         {"__korvath_tabardmodel_methods", "__korvath_playermodel_methods", "__korvath_model_methods"}},
        {{"MessageFrame", "Frame", "Region"}, {"__korvath_plain_messageframe_methods"}},
        {{"ScrollingMessageFrame", "Frame", "Region"}, {"__korvath_scrollingmessageframe_methods"}},
        {{"ColorSelect", "Frame", "Region"}, {"__korvath_colorselect_methods"}},
        {{"SimpleHTML", "Frame", "Region"}, {"__korvath_simplehtml_methods"}},
        {{"MovieFrame", "Frame", "Region"}, {"__korvath_movieframe_methods"}},
        {{"GameTooltip", "Frame", "Region"}, {"__korvath_tooltip_methods"}},
        {{"Minimap", "Frame", "Region"}, {"__korvath_minimap_methods"}},
    }};
    return table;
}

const KindEntry& entry(std::optional<FrameKind> kind) {
    const auto& table = kind_table();
    const size_t code = kind ? size_t(*kind) : 0;
    return table[code < table.size() ? code : 0];
}

}  // namespace

std::span<const std::string_view> frame_kind_type_names(std::optional<FrameKind> kind) {
    return entry(kind).type_names;
}

std::span<const std::string_view> frame_kind_method_chain(std::optional<FrameKind> kind) {
    return entry(kind).method_chain;
}

}  // namespace korvath::ui
