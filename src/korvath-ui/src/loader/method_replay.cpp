#include <charconv>

#include <fmt/format.h>

#include "korvath/ui/loader/widget_builder.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {
namespace {

void replay(XmlLoadState& state, FrameRef object, std::string_view method, std::span<const ReplayArg> args,
            std::string_view label, std::string_view kind) {
    if (auto error = state.host.call_method(object, method, args)) {
        xml_report_error(state, fmt::format("{}: {}{}: {}", label, kind, method, *error));
    }
}

}  // namespace

void xml_replay(XmlLoadState& state, FrameRef object, std::string_view method, std::span<const ReplayArg> args,
                std::string_view label) {
    replay(state, object, method, args, label, "");
}

void xml_replay_region(XmlLoadState& state, FrameRef object, std::string_view method,
                       std::span<const ReplayArg> args, std::string_view label) {
    replay(state, object, method, args, label, "region ");
}

void xml_warn_once(XmlLoadState& state, std::string key, std::string message) {
    if (state.once_keys.insert(std::move(key)).second) state.report.warnings.push_back(std::move(message));
}

std::optional<float> xml_number(std::string_view text) { return read_f32_text(trim_unicode_whitespace(text)); }

std::optional<int64_t> xml_integer(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (text.starts_with('+') || negative) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (error != std::errc{} || end != text.data() + text.size() || magnitude > limit) return std::nullopt;
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

}  // namespace korvath::ui::loader
