#pragma once
// Chat text in a language the listener does not understand: each word either stays (when the
// listener's comprehension covers it) or becomes a word of that language, the same word always
// alike.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>


namespace korvath::formats {

struct LanguageWordPool {
    std::vector<std::string> words;                  // file order
    std::vector<std::vector<uint32_t>> by_length;    // [k] = indices of the k-byte words

    // Appends a word and indexes it by its byte length.
    void add(std::string word);
};

using LanguageWordPools = std::unordered_map<uint32_t, LanguageWordPool>;

struct GarbleOptions {
    uint64_t max_bytes = 2048;  // the result holds at most max_bytes - 1 bytes
    bool keep_markup = false;
    bool keep_punctuation = false;
};

// A comprehension of 0 understands nothing, 300 or more everything. Never fails.
std::string garble_text(const LanguageWordPools& pools, uint32_t language, uint32_t comprehension,
                        std::string_view text, const GarbleOptions& options);
std::string garble_text_default(const LanguageWordPools& pools, uint32_t language,
                                uint32_t comprehension, std::string_view text);

}  // namespace korvath::formats
