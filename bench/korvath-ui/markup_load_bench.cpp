// A synthetic 2 MB interface: 1,000 templates in inherits chains 3 to 5 deep and frames that
// use them. Decoding, parsing (beside pugixml's bare parse of the same bytes) and the walk
// that registers templates, completes elements and makes frames are timed apart.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <string>

#include "korvath/ui/loader/markup_load.hpp"
#include "korvath/ui/loader/text_decode.hpp"

namespace {

using namespace korvath::ui::loader;

constexpr size_t kTemplates = 1000;
constexpr size_t kTargetBytes = 2u << 20;

std::string element_body(size_t i) {
    const std::string n = std::to_string(i);
    return "    <Size><AbsDimension x=\"" + n + "\" y=\"24\"/></Size>\n"
           "    <Anchors><Anchor point=\"TOPLEFT\" relativePoint=\"BOTTOMLEFT\"><Offset><AbsDimension x=\"0\" y=\"-4\"/>"
           "</Offset></Anchor></Anchors>\n"
           "    <Layers><Layer level=\"ARTWORK\"><Texture name=\"$parentIcon" + n + "\" file=\"Interface\\Icons\\I" + n +
           "\"><TexCoords left=\"0.1\" right=\"0.9\" top=\"0.1\" bottom=\"0.9\"/></Texture>"
           "<FontString name=\"$parentText\" inherits=\"GameFontNormal\" text=\"Label &amp; " + n + "\"/></Layer></Layers>\n"
           "    <Scripts><OnLoad>this.value = " + n + "; this:RegisterEvent(\"PLAYER_ENTERING_WORLD\")</OnLoad></Scripts>\n";
}

std::string synthetic_interface() {
    std::string text = "<?xml version=\"1.0\"?>\n<Ui xmlns=\"http://example.org/ui\">\n";
    for (size_t i = 0; i < kTemplates; ++i) {
        const size_t depth = 3 + i % 3;  // chains of 3, 4 and 5 templates
        const bool chain_start = i % depth == 0;
        text += "  <Button name=\"Tpl" + std::to_string(i) + "\" virtual=\"true\"";
        if (!chain_start) text += " inherits=\"Tpl" + std::to_string(i - 1) + "\"";
        text += ">\n" + element_body(i) + "  </Button>\n";
    }
    for (size_t i = 0; text.size() < kTargetBytes; ++i) {
        text += "  <Button name=\"Frame" + std::to_string(i) + "\" inherits=\"Tpl" + std::to_string(i % kTemplates) +
                "\">\n" + element_body(i) + "  </Button>\n";
    }
    return text + "</Ui>\n";
}

const std::string& interface_bytes() {
    static const std::string bytes = synthetic_interface();
    return bytes;
}

struct QuietHost final : MarkupScriptHost {
    std::optional<std::string> run_chunk(std::string_view, std::string_view) override { return std::nullopt; }
    std::optional<FrameRef> find_ui_object(std::string_view) override { return std::nullopt; }
    ParentNames parent_names(FrameRef) override { return {}; }
    std::expected<FrameRef, CreateFrameError> create_frame(std::string_view, const std::optional<std::string>&,
                                                           std::optional<FrameRef>) override {
        return ++frames;
    }
    void build_widget(XmlLoadState&, const XmlElement& element, FrameRef, std::string_view, std::string_view,
                      std::string_view) override {
        benchmark::DoNotOptimize(element.children.size());
    }
    std::optional<std::string> define_font_object(std::string_view) override { return std::nullopt; }
    std::optional<std::string> call_method(FrameRef, std::string_view, std::span<const ReplayArg>) override {
        return std::nullopt;
    }
    std::optional<std::string> frame_name(FrameRef) override { return std::nullopt; }
    std::optional<FrameRef> parent_of(FrameRef) override { return std::nullopt; }
    std::expected<HandlerRef, std::string> compile_handler(std::string_view, std::string_view) override { return 1; }
    std::optional<std::string> set_script(FrameRef, std::string_view, std::optional<HandlerRef>) override {
        return std::nullopt;
    }
    std::optional<std::string> run_frame_script(FrameRef, HandlerRef) override { return std::nullopt; }
    FrameRef frames = 0;
};

void BM_MarkupDecode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(decode_text_file(interface_bytes()).view().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * interface_bytes().size()));
}

void BM_MarkupParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(xml_parse_document(interface_bytes())->items.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * interface_bytes().size()));
}

void BM_PugixmlBareParse(benchmark::State& state) {
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(interface_bytes().data(), interface_bytes().size()).status);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * interface_bytes().size()));
}

void BM_MarkupWalk(benchmark::State& state) {
    const UiDocument document = *xml_parse_document(interface_bytes());
    QuietHost host;
    const MemoryFileProvider files;
    for (auto _ : state) {
        MarkupShared shared;
        XmlLoadState load{"Interface/Synthetic.xml", {}, {}, host, files, shared, "", {}, {}, 0};
        xml_load_document(load, document);
        benchmark::DoNotOptimize(load.report.frames_created);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * document.items.size()));
}

BENCHMARK(BM_MarkupDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkupParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkupWalk)->Unit(benchmark::kMillisecond);

}  // namespace
