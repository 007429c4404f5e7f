#pragma once
// Turning the bytes of an interface text file (TOC, XML, Lua, saved variables) into text.

#include <string>
#include <string_view>
#include <variant>

namespace korvath::ui::loader {

// Either a view of the input (valid UTF-8) or a newly owned text (read as Windows-1252).
class DecodedText {
public:
    explicit DecodedText(std::string_view borrowed) : text_(borrowed) {}
    explicit DecodedText(std::string owned) : text_(std::move(owned)) {}

    std::string_view view() const {
        return std::visit([](const auto& t) { return std::string_view(t); }, text_);
    }
    bool owned() const { return std::holds_alternative<std::string>(text_); }

private:
    std::variant<std::string_view, std::string> text_;
};

// A leading UTF-8 byte order mark is dropped; valid UTF-8 is the text as it is; otherwise
// every remaining byte is read as Windows-1252 (its five unassigned bytes as U+FFFD).
// Never fails. The result may view `bytes`, which must outlive it.
DecodedText decode_text_file(std::string_view bytes);

}  // namespace korvath::ui::loader
