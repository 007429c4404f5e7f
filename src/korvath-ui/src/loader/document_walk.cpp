#include <algorithm>

#include <fmt/format.h>

#include "korvath/ui/loader/load_paths.hpp"
#include "korvath/ui/loader/markup_load.hpp"
#include "korvath/ui/loader/text_decode.hpp"

namespace korvath::ui::loader {
namespace {

// The text of a Lua file as it runs: no byte order mark, and a leading "#" line emptied
// (its line feed stays, so line numbers hold).
std::string_view lua_file_text(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.starts_with('#')) text.remove_prefix(std::min(text.find('\n'), text.size()));
    return text;
}

void report_script_failure(XmlLoadState& state, std::string_view label, std::string error) {
    std::string message = fmt::format("{}: {}", label, error);
    xml_report_script_error(state, std::move(message), std::move(error));
}

std::string resolve_from(const XmlLoadState& state, std::string_view file) {
    return resolve_ui_path(ui_path_directory(state.path), file);
}

void walk_nested(XmlLoadState& state, const UiDocument& nested, std::string resolved) {
    state.report.warnings.insert(state.report.warnings.end(), nested.warnings.begin(), nested.warnings.end());
    std::string outer_path = std::exchange(state.path, resolved);
    std::vector<std::string> outer_log = std::exchange(state.report.log, {});
    uint8_t outer_severity = std::exchange(state.report.severity, 0);
    state.walking.push_back(resolved);
    xml_load_document(state, nested);
    state.walking.pop_back();
    state.path = std::move(outer_path);
    std::vector<std::string> nested_log = std::exchange(state.report.log, std::move(outer_log));
    const uint8_t nested_severity = std::exchange(state.report.severity, outer_severity);
    xml_log_merge(std::move(nested_log), nested_severity, state.report.log, state.report.severity,
                  state.shared.debugging(), xml_log_file_header_line(state.display_path(resolved)));
}

void load_include(XmlLoadState& state, const std::string& file) {
    const std::string resolved = resolve_from(state, file);
    const bool lua = is_lua_path(resolved);
    if (std::find(state.walking.begin(), state.walking.end(), resolved) != state.walking.end()) {
        state.raise_severity(2);
        state.report.missing.push_back(fmt::format(
            "<Include file=\"{}\">: \"{}\" is already being loaded; the include is skipped", file, resolved));
        return;
    }
    if (state.walking.size() >= kMaxIncludeDepth) {
        state.raise_severity(2);
        state.report.missing.push_back(fmt::format(
            "<Include file=\"{}\">: includes nest deeper than {}; the include is skipped", file, kMaxIncludeDepth));
        return;
    }
    const std::optional<std::string> bytes = state.provider.read(resolved);
    if (!bytes) {
        state.report.log.push_back(xml_log_missing_line(state.display_path(resolved), lua));
        state.raise_severity(2);
        state.report.missing.push_back(fmt::format(
            "<Include file=\"{}\">: no provider hit for \"{}\"; the whole document it names is missing", file, resolved));
        return;
    }
    if (lua) {
        if (auto error = xml_run_lua_text(state, lua_file_text(*bytes), resolved)) {
            report_script_failure(state, fmt::format("<Include file=\"{}\">", file), std::move(*error));
        }
        return;
    }
    const DecodedText text = decode_text_file(*bytes);
    auto nested = xml_parse_document(text.view());
    if (!nested) {
        state.report.log.push_back(xml_log_parse_failed_line(state.display_path(resolved)));
        state.raise_severity(2);
        xml_report_error(state, fmt::format("<Include file=\"{}\">: {}", file, nested.error().describe()));
        return;
    }
    walk_nested(state, *nested, resolved);
}

void load_script_file(XmlLoadState& state, const std::string& file) {
    const std::string resolved = resolve_from(state, file);
    const std::optional<std::string> bytes = state.provider.read(resolved);
    if (!bytes) {
        state.report.log.push_back(xml_log_missing_line(state.display_path(resolved), true));
        state.raise_severity(2);
        state.report.missing.push_back(fmt::format(
            "<Script file=\"{}\">: no provider hit for \"{}\"; every handler in it is missing", file, resolved));
        return;
    }
    if (auto error = xml_run_lua_text(state, lua_file_text(*bytes), resolved)) {
        report_script_failure(state, fmt::format("<Script file=\"{}\">", file), std::move(*error));
    }
}

void run_inline_script(XmlLoadState& state, const ScriptInline& script) {
    std::string chunk(std::max<uint32_t>(script.line, 1) - 1, '\n');
    chunk += script.code;
    const std::string name = state.display_path(state.path) + ":<Scripts>";
    if (auto error = state.host.run_chunk(name, chunk)) {
        report_script_failure(state, "inline <Script>", std::move(*error));
    }
}

void register_template(XmlLoadState& state, const XmlElement& element) {
    const std::string* name = element.attribute("name");
    if (!name || name->empty()) {
        state.report.log.emplace_back("Unnamed virtual node at top level");
        state.report.warnings.emplace_back("Unnamed virtual node at top level");
        state.raise_severity(1);
        return;
    }
    const auto result = template_register(state.shared.templates, *name, element, state.shared.current_addon);
    if (result == TemplateRegisterResult::Rejected) {
        const std::string line = fmt::format("Virtual object named {} already exists", *name);
        state.report.log.push_back(line);
        state.report.warnings.push_back(line);
        state.raise_severity(1);
    } else if (state.shared.debugging()) {
        const std::string line = fmt::format("-- Added virtual frame {}", *name);
        state.report.log.push_back(line);
        state.report.notes.push_back(line);
    }
}

struct ItemWalker {
    XmlLoadState& state;
    void operator()(const IncludeItem& item) const { load_include(state, item.path); }
    void operator()(const ScriptItem& item) const {
        if (const auto* file = std::get_if<ScriptFile>(&item.source)) {
            load_script_file(state, file->path);
        } else {
            run_inline_script(state, std::get<ScriptInline>(item.source));
        }
    }
    void operator()(const FontItem& item) const { xml_load_font(state, item.element); }
    void operator()(const TemplateItem& item) const { register_template(state, item.element); }
    void operator()(const ElementItem& item) const {
        xml_create_frame(state, xml_complete_element(state, item.element), std::nullopt, "Top");
    }
};

}  // namespace

std::optional<std::string> xml_run_lua_text(XmlLoadState& state, std::string_view text, std::string_view path) {
    return state.host.run_chunk("@" + state.display_path(path), text);
}

void xml_load_document(XmlLoadState& state, const UiDocument& document) {
    for (const UiItem& item : document.items) std::visit(ItemWalker{state}, item);
}

XmlLoadReport xml_load_file(std::string_view path, MarkupScriptHost& host, const MarkupFileProvider& provider,
                            MarkupShared& shared, std::string_view display_prefix) {
    XmlLoadState state{std::string(path), {}, {}, host, provider, shared, std::string(display_prefix), {}, {}, 0};
    const std::optional<std::string> bytes = provider.read(path);
    if (!bytes) {
        state.report.log.push_back(xml_log_missing_line(state.display_path(path), false));
        state.raise_severity(2);
        state.report.missing.push_back(fmt::format("\"{}\": no provider hit; the whole document is missing", path));
        return std::move(state.report);
    }
    const DecodedText text = decode_text_file(*bytes);
    auto document = xml_parse_document(text.view());
    if (!document) {
        state.report.log.push_back(xml_log_parse_failed_line(state.display_path(path)));
        state.raise_severity(2);
        xml_report_error(state, fmt::format("{}: {}", state.display_path(path), document.error().describe()));
        return std::move(state.report);
    }
    state.report.warnings = std::move(document->warnings);
    state.walking.emplace_back(path);
    xml_load_document(state, *document);
    return std::move(state.report);
}

}  // namespace korvath::ui::loader
