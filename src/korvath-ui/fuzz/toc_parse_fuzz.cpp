// Any bytes: decoding, the TOC reader and every query of it must never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "korvath/ui/loader/text_decode.hpp"
#include "korvath/ui/toc/toc_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace korvath::ui::toc;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto text = korvath::ui::loader::decode_text_file(bytes);
    const TocFile toc = parse_toc(text.view());
    (void)toc_required_deps(toc);
    (void)toc_optional_deps(toc);
    (void)toc_load_with(toc);
    (void)toc_saved_variables(toc);
    (void)toc_saved_variables_per_character(toc);
    (void)toc_interface(toc);
    (void)toc_revision(toc);
    (void)toc_load_on_demand(toc);
    (void)toc_secure(toc);
    (void)toc_default_state(toc);
    (void)toc_metadata(toc, "Seed", size % 9);
    for (const auto& file : toc.files) (void)addon_chunk_name("Seed", file);
    return 0;
}
