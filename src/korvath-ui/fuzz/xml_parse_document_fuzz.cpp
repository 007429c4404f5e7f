// Any bytes: decoding, the markup reader and its prefix repair must never crash, hang or
// grow without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "korvath/ui/loader/text_decode.hpp"
#include "korvath/ui/loader/xml_document.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto text = korvath::ui::loader::decode_text_file(bytes);
    (void)korvath::ui::loader::xml_parse_document(text.view());
    return 0;
}
