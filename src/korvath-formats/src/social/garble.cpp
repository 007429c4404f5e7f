#include "korvath/formats/social/garble.hpp"

#include <algorithm>
#include <array>

#include "korvath/dbc/utf8.hpp"
#include "korvath/formats/text/utf8.hpp"

namespace korvath::formats {
namespace {

// Stands in for the archive name hash's crypt table; fixed so a word always hashes alike.
constexpr std::array<uint32_t, 16> kHashTable = {
    0x4F1BBCDCu, 0x9E3779B9u, 0x2545F491u, 0xC2B2AE35u, 0x27D4EB2Fu, 0x165667B1u,
    0x85EBCA6Bu, 0xD3A2646Cu, 0xFD7046C5u, 0xB55A4F09u, 0x61C88647u, 0x8DA6B343u,
    0xD8163841u, 0xCB1AB31Fu, 0x5BD1E995u, 0x7FEB352Du,
};
constexpr uint32_t kSeedA = 0x7FED7FEDu;
constexpr uint32_t kSeedB = 0xEEEEEEEEu;
constexpr size_t kLongestHashedWord = 256;
constexpr size_t kLongestReplacement = 18;

uint32_t word_hash(std::string_view word) {
    uint32_t a = kSeedA;
    uint32_t b = kSeedB;
    for (unsigned char c : word) {
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        if (c == '/') c = '\\';
        a = (kHashTable[c >> 4] - kHashTable[c & 15]) ^ (a + b);
        b = a + 33 * b + c + 3;
    }
    return a == 0 ? 1 : a;
}

struct Char {
    uint32_t code = 0;
    size_t length = 1;
    bool undecodable = false;
};

// Lenient decoding: lead bytes of 2 to 6 byte sequences; anything broken is one byte.
Char decode(std::string_view s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) return {c, 1, false};
    size_t n = 0;
    uint32_t code = 0;
    if ((c & 0xE0) == 0xC0) { n = 2; code = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 3; code = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 4; code = c & 0x07; }
    else if ((c & 0xFC) == 0xF8) { n = 5; code = c & 0x03; }
    else if ((c & 0xFE) == 0xFC) { n = 6; code = c & 0x01; }
    else return {c, 1, true};
    if (at + n > s.size()) return {c, 1, true};
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[at + i]);
        if ((b & 0xC0) != 0x80) return {c, 1, true};
        code = (code << 6) | (b & 0x3F);
    }
    return {code, n, false};
}

bool is_word_char(const Char& ch) {
    if (ch.undecodable) return true;
    const uint32_t c = ch.code;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    if (c == '\'') return true;
    if (c >= 0xC0 && c <= 0xDD) return c != 0xD7;
    if (c >= 0xDF && c <= 0xFF) return c != 0xF7;
    return c > 0xFF;
}

class Output {
public:
    explicit Output(size_t limit, size_t reserve) : limit_(limit) {
        bytes_.reserve(std::min(limit, reserve));
    }
    size_t free() const { return limit_ - bytes_.size(); }
    void append_cut(std::string_view s) { bytes_.append(s.substr(0, std::min(s.size(), free()))); }
    void push(char c) {
        if (free() > 0) bytes_.push_back(c);
    }
    std::string finish() && {
        if (dbc::utf8_valid(bytes_)) return std::move(bytes_);
        std::string lossy = dbc::utf8_lossy(bytes_);
        lossy.resize(utf8_cut(lossy, limit_).size());
        return lossy;
    }

private:
    size_t limit_;
    std::string bytes_;
};

const std::string* replacement_for(const LanguageWordPool& pool, size_t word_length,
                                   uint32_t hash) {
    for (size_t k = std::min(word_length, kLongestReplacement); k >= 1; --k) {
        if (k >= pool.by_length.size() || pool.by_length[k].empty()) continue;
        const auto& indices = pool.by_length[k];
        const uint32_t idx = indices[hash % indices.size()];
        if (idx < pool.words.size()) return &pool.words[idx];
    }
    return nullptr;
}

void write_replacement(Output& out, std::string_view source, const std::string& word) {
    const size_t n = std::min(source.size(), word.size());
    for (size_t j = 0; j < n && out.free() > 0; ++j) {
        const auto src = static_cast<unsigned char>(source[j]);
        auto c = static_cast<unsigned char>(word[j]);
        if (src >= 'A' && src <= 'Z') {
            if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        }
        out.push(static_cast<char>(c));
    }
}

}  // namespace

void LanguageWordPool::add(std::string word) {
    const auto index = static_cast<uint32_t>(words.size());
    const size_t k = word.size();
    words.push_back(std::move(word));
    if (by_length.size() < k + 1) by_length.resize(k + 1);
    by_length[k].push_back(index);
}

std::string garble_text(const LanguageWordPools& pools, uint32_t language, uint32_t comprehension,
                        std::string_view text, const GarbleOptions& options) {
    const size_t limit = options.max_bytes == 0
                             ? 0
                             : static_cast<size_t>(std::min<uint64_t>(options.max_bytes - 1,
                                                                      SIZE_MAX));
    const auto pool_it = pools.find(language);
    if (language == 0 || comprehension >= 300 || pool_it == pools.end()) {
        return std::string(utf8_cut(text, limit));
    }
    const LanguageWordPool& pool = pool_it->second;

    Output out(limit, text.size());
    bool separated = false;
    size_t at = 0;
    while (at < text.size()) {
        const Char ch = decode(text, at);
        if (!is_word_char(ch)) {
            if (options.keep_markup && ch.code == '<') {
                const size_t close = text.find('>', at);
                const size_t end = close == std::string_view::npos ? text.size() : close + 1;
                out.append_cut(text.substr(at, end - at));
                at = end;
            } else if (options.keep_punctuation) {
                out.append_cut(text.substr(at, ch.length));
                at += ch.length;
            } else {
                if (!separated) {
                    out.push(' ');
                    separated = true;
                }
                at += ch.length;
            }
            continue;
        }

        const size_t start = at;
        while (at < text.size()) {
            const Char next = decode(text, at);
            if (!is_word_char(next)) break;
            at += next.length;
        }
        const std::string_view word = text.substr(start, std::min(at - start, kLongestHashedWord));
        separated = false;

        const uint32_t hash = word_hash(word);
        if (hash % 300 < comprehension) {
            out.append_cut(word);
        } else if (const std::string* replacement = replacement_for(pool, word.size(), hash)) {
            write_replacement(out, word, *replacement);
        }
    }
    return std::move(out).finish();
}

std::string garble_text_default(const LanguageWordPools& pools, uint32_t language,
                                uint32_t comprehension, std::string_view text) {
    return garble_text(pools, language, comprehension, text, GarbleOptions{});
}

}  // namespace korvath::formats
