// String routines of the heap: substring and case-mapped copies built in the heap's scratch
// vector, the single pattern item test, capture stepping, name lists and numeral digits.

#include <cstdio>
#include <cstdlib>

#include "korvath/lua/heap_strings.hpp"

namespace korvath::lua {
namespace {

[[noreturn]] void fatal(const char* message) {
    std::fprintf(stderr, "internal error: %s\n", message);
    std::abort();
}

// The heap's scratch vector, out of the heap while a routine fills it and back (emptied,
// capacity kept) when the routine ends.
class ScratchLoan {
public:
    explicit ScratchLoan(VmHeap& h) : heap_(h), buf_(std::move(h.scratch)) { buf_.clear(); }
    ScratchLoan(const ScratchLoan&) = delete;
    ScratchLoan& operator=(const ScratchLoan&) = delete;
    ~ScratchLoan() {
        buf_.clear();
        heap_.scratch = std::move(buf_);
    }
    std::string& operator*() { return buf_; }

private:
    VmHeap& heap_;
    std::string buf_;
};

constexpr std::uint32_t kInvalidMark = 0x80000000u;
constexpr std::uint32_t kCutMark = 0xFFFFFFFFu;

// Decodes UTF-8 from `v` up to its first zero byte, handing every character (or mark) to
// `emit`. Malformed input gives kInvalidMark; a sequence cut short gives kCutMark and ends.
template <typename Emit>
void decode_utf8(std::string_view v, Emit&& emit) {
    std::size_t i = 0;
    while (i < v.size()) {
        const auto b = static_cast<unsigned char>(v[i]);
        if (b == 0) return;
        if (b < 0x80) {
            emit(b);
            ++i;
            continue;
        }
        int extra;
        std::uint32_t code;
        if ((b & 0xE0) == 0xC0) extra = 1, code = b & 0x1F;
        else if ((b & 0xF0) == 0xE0) extra = 2, code = b & 0x0F;
        else if ((b & 0xF8) == 0xF0) extra = 3, code = b & 0x07;
        else if ((b & 0xFC) == 0xF8) extra = 4, code = b & 0x03;
        else if ((b & 0xFE) == 0xFC) extra = 5, code = b & 0x01;
        else {
            emit(kInvalidMark);  // a lone continuation byte, 0xFE or 0xFF
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool broken = false;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= v.size() || v[j] == 0) {
                emit(kCutMark);
                return;
            }
            const auto cb = static_cast<unsigned char>(v[j]);
            if ((cb & 0xC0) != 0x80) {
                broken = true;
                ++j;  // the byte that broke the sequence goes with it
                break;
            }
            code = (code << 6) | (cb & 0x3F);
        }
        emit(broken ? kInvalidMark : code);
        i = j;
    }
}

// Writes `c` in the 31-bit UTF-8 form to `dst` (room for 6 bytes) and returns the byte count;
// 0 for a code of 2^31 or more.
inline std::size_t utf8_encode(std::uint32_t c, char* dst) {
    if (c < 0x80) {
        dst[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        dst[0] = static_cast<char>(0xC0 | (c >> 6));
        dst[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    std::size_t n;
    if (c < 0x10000) n = 3;
    else if (c < 0x200000) n = 4;
    else if (c < 0x4000000) n = 5;
    else if (c < 0x80000000u) n = 6;
    else return 0;
    static constexpr unsigned char kLead[7] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    for (std::size_t i = n - 1; i > 0; --i) {
        dst[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    dst[0] = static_cast<char>(kLead[n] | c);
    return n;
}

}  // namespace

void utf8_push_char(std::uint32_t c, std::string& out) {
    char bytes[6];
    out.append(bytes, utf8_encode(c, bytes));
}

StrRef heap_intern_substring(VmHeap& h, StrRef s, std::uint64_t start, std::uint64_t end) {
    ScratchLoan loan(h);
    std::string& buf = *loan;
    const std::string_view v = h.str(s.id);
    if (start > end || end > v.size()) fatal("substring outside its string");
    // The bytes are copied first: interning may move the arena that holds short strings.
    buf.assign(v.substr(start, end - start));
    return heap_intern(h, buf);
}

StrRef heap_intern_mapped(VmHeap& h, StrRef s, std::uint32_t (*map)(std::uint32_t)) {
    ScratchLoan loan(h);
    std::string& buf = *loan;
    const std::string_view v = h.str(s.id);
    bool ascii = true;
    for (const char ch : v) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0 || b >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        buf.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            buf[i] = static_cast<char>(map(static_cast<unsigned char>(v[i])) & 0xFF);
        }
    } else {
        // Written in place: every character takes at most 6 bytes.
        std::size_t used = 0;
        buf.resize(v.size() + 6);
        decode_utf8(v, [&](std::uint32_t code) {
            if (buf.size() - used < 6) buf.resize(2 * buf.size());
            used += utf8_encode(map(code), buf.data() + used);
        });
        buf.resize(used);
    }
    return heap_intern(h, buf);
}

CaptureStep pattern_next_capture(CaptureIterator& it) {
    if (it.next >= it.count) return {};
    if (it.next >= kMaxCaptures) fatal("capture number out of range");
    const CaptureSlot& slot = it.match->capture[it.next++];
    if (slot.length == kCapturePosition) {
        return {CaptureStep::Value, vm_number(static_cast<double>(slot.start + 1)), nullptr};
    }
    if (slot.length == kCaptureOpen) return {CaptureStep::Error, kNil, "unfinished capture"};
    const auto* subject = reinterpret_cast<const char*>(it.match->subject);
    const std::string_view bytes(subject + slot.start, static_cast<std::size_t>(slot.length));
    return {CaptureStep::Value, heap_intern(*it.heap, bytes).value(), nullptr};
}

CaptureList string_captures(CaptureIterator& it) {
    CaptureList list;
    for (;;) {
        const CaptureStep step = pattern_next_capture(it);
        if (step.kind == CaptureStep::End) return list;
        if (step.kind == CaptureStep::Error) {
            it.error = step.error;
            return list;
        }
        list.push_back(step.value);
    }
}

void intern_name_list(VmHeap& h, std::optional<std::string_view> first,
                      std::span<const LocalVarRecord> locals,
                      std::span<const std::shared_ptr<const std::string>> upvalue_names,
                      std::vector<VmValue>& out) {
    if (first) out.push_back(heap_intern(h, *first).value());
    for (const LocalVarRecord& local : locals) out.push_back(heap_intern(h, *local.name).value());
    for (const auto& name : upvalue_names) out.push_back(heap_intern(h, *name).value());
}

void digits_builder(std::optional<std::uint32_t> lead, std::string_view range, std::string& out) {
    if (lead) {
        if (*lead < 0x80) out.push_back(static_cast<char>(*lead));
        else utf8_push_char(*lead, out);
    }
    // Runs of digits go over whole.
    std::size_t i = 0;
    while (i < range.size()) {
        const std::size_t run = i;
        while (i < range.size() && range[i] >= '0' && range[i] <= '9') ++i;
        out.append(range.data() + run, i - run);
        while (i < range.size() && !(range[i] >= '0' && range[i] <= '9')) ++i;
    }
}

}  // namespace korvath::lua
