// string.find, string.gfind and string.gsub over the pattern matcher.

#include <string.h>

#include <algorithm>

#include "korvath/lua/heap_strings.hpp"
#include "korvath/lua/stdlib/number_text.hpp"
#include "korvath/lua/stdlib/pattern.hpp"
#include "lib/lib_support.hpp"
#include "lib_string/string_natives.hpp"

namespace korvath::lua::lib {
namespace {

constexpr int64_t kMin64 = INT64_MIN;

// Pushes the captures of a successful match from s to e, or the whole match when `whole` and
// the pattern has none.
VmResult<uint32_t> push_captures(LuaVm& vm, const PatternMatch& ms, bool whole, size_t s,
                                 size_t e) {
    if (ms.level == 0 && whole) {
        vm_push(vm, vm_intern(vm, std::string_view(reinterpret_cast<const char*>(ms.subject) + s,
                                                   e - s)));
        return 1;
    }
    CaptureIterator it(ms, vm.heap);
    const CaptureList list = string_captures(it);
    if (it.error != nullptr) return vm_raise_error(vm, 1, it.error);
    for (uint32_t i = 0; i < list.size(); ++i) vm_push(vm, list[i]);
    return list.size();
}

std::uintptr_t entry_mark(LuaVm& vm) { return vm.c_stack_base; }

// The first place of `needle` in `subject` at or after `start`, in time linear in their
// lengths: a plain search runs no pattern steps for the budget to count, so it must not take
// the quadratic time of a naive search on a hostile subject and needle.
size_t find_plain(std::string_view subject, std::string_view needle, size_t start) {
    if (start > subject.size()) return std::string_view::npos;
    const void* hit = memmem(subject.data() + start, subject.size() - start, needle.data(), needle.size());
    return hit == nullptr ? std::string_view::npos : size_t(static_cast<const char*>(hit) - subject.data());
}

// Counts the matcher's steps as instructions of the running script, so that the instruction
// hook, and the budget behind it, stops a pattern that backtracks without end as it stops an
// endless loop. Counting runs from construction to destruction; a library function pauses it
// while it calls out (a replacement function counts its own instructions).
class MatchSteps {
public:
    MatchSteps(LuaVm& vm, PatternMatch& ms) : vm_(vm), ms_(ms) {
        ms.meter.charge = &charge;
        ms.meter.host = this;
        resume();
    }
    ~MatchSteps() { pause(); }
    MatchSteps(const MatchSteps&) = delete;
    MatchSteps& operator=(const MatchSteps&) = delete;

    // Hands the steps taken so far to the counter; they stay short of the hook's next turn.
    void pause() {
        vm_hook_count_add(vm_, ms_.meter.taken());
        ms_.meter.grant(UINT64_MAX);
    }
    void resume() { ms_.meter.grant(room()); }
    // Why the meter stopped the match: the hook's error.
    VmError error() const { return VmError(error_); }

private:
    // The steps left before the hook is due: the instrumented loop's room. An abort stops at
    // the first step.
    uint64_t room() const {
        if (vm_.abort_message) return 1;
        if (vm_.tick_limit == 0) return UINT64_MAX;
        return vm_.hook_counter < vm_.tick_limit ? vm_.tick_limit - vm_.hook_counter : 1;
    }

    static uint64_t charge(void* host, uint64_t steps) {
        auto& self = *static_cast<MatchSteps*>(host);
        if (auto r = vm_hook_tick(self.vm_, steps); !r) {
            self.error_ = r.error();
            return 0;
        }
        return self.room();
    }

    LuaVm& vm_;
    PatternMatch& ms_;
    VmValue error_ = kNil;
};

// The subject's bytes for one library call. A string too long for the inline form keeps its
// bytes in a block of its own that interning and collecting never move, and the argument slot
// (or the running closure's upvalue) keeps it alive, so only short strings are copied; a loop
// of calls over one long subject thus costs no copy per call.
std::string_view subject_bytes(LuaVm& vm, VmValue s, std::string& copy) {
    const CompactStr& text = vm.heap.strings.at(s.string_index()).text;
    if (text.is_heap()) return text.view();
    copy.assign(text.view());
    return copy;
}

}  // namespace

VmResult<uint32_t> str_find(LuaVm& vm, uint32_t nargs) {
    auto sv = check_string(vm, nargs, 1);
    if (!sv) return VmError(sv.error());
    auto pv = check_string(vm, nargs, 2);
    if (!pv) return VmError(pv.error());
    auto init = opt_number(vm, nargs, 3, 1);
    if (!init) return VmError(init.error());
    Scratch subject_copy(vm);
    Scratch pattern(vm);
    const std::string_view subject = subject_bytes(vm, arg(vm, nargs, 1), *subject_copy);
    pattern->assign(vm.str(arg(vm, nargs, 2)));
    const auto len = static_cast<int64_t>(subject.size());
    int64_t i = trunc64(*init, kMin64);
    if (i < 0) i = i < kMin64 + len + 1 ? kMin64 : i + len + 1;
    const size_t start = static_cast<size_t>(std::clamp<int64_t>(i == kMin64 ? 0 : i - 1, 0, len));

    const bool plain_arg = !arg(vm, nargs, 4).is_falsy() && nargs >= 4;
    if (plain_arg || pattern_is_plain(*pattern)) {
        const size_t pos = find_plain(subject, *pattern, start);
        if (pos == std::string::npos) {
            vm_push(vm, kNil);
            return 1;
        }
        push_number(vm, static_cast<double>(pos + 1));
        push_number(vm, static_cast<double>(pos + pattern->size()));
        return 2;
    }
    const bool anchor = (*pattern)[0] == '^';
    PatternMatch ms(subject, *pattern, entry_mark(vm));
    MatchSteps steps(vm, ms);
    for (size_t s = start; s <= subject.size(); ++s) {
        ms.level = 0;
        const MatchResult r = match_pattern(ms, s, anchor ? 1 : 0);
        if (r.kind == MatchResult::Error) return vm_raise_error(vm, 1, r.error);
        if (r.kind == MatchResult::Stopped) return steps.error();
        if (r.kind == MatchResult::Match) {
            push_number(vm, static_cast<double>(s + 1));
            push_number(vm, static_cast<double>(r.end));
            auto n = push_captures(vm, ms, false, s, r.end);
            if (!n) return VmError(n.error());
            return 2 + *n;
        }
        if (anchor) break;
    }
    vm_push(vm, kNil);
    return 1;
}

namespace {

VmResult<uint32_t> gfind_aux(LuaVm& vm, uint32_t) {
    std::span<VmValue> up = vm_native_upvalues(vm);
    if (!up[0].is_string() || !up[1].is_string()) return 0;
    size_t start = 0;
    double pos = 0;
    bool have = false;
    if (up[2].is_number()) {
        pos = up[2].as_number();
        have = true;
    } else if (up[2].is_string()) {
        const ParsedNumber n = text_to_number(vm.str(up[2]));
        pos = n.value;
        have = n.ok;
    }
    if (have) {
        if (!(pos > 0)) start = 0;
        else if (pos >= 18446744073709551616.0) start = SIZE_MAX;
        else start = static_cast<size_t>(pos);
    }
    Scratch subject_copy(vm);
    Scratch pattern(vm);
    const std::string_view subject = subject_bytes(vm, up[0], *subject_copy);
    pattern->assign(vm.str(up[1]));
    PatternMatch ms(subject, *pattern, entry_mark(vm));
    MatchSteps steps(vm, ms);
    for (size_t s = start; s <= subject.size(); ++s) {
        ms.level = 0;
        const MatchResult r = match_pattern(ms, s, 0);
        if (r.kind == MatchResult::Error) return vm_raise_error(vm, 1, r.error);
        if (r.kind == MatchResult::Stopped) return steps.error();
        if (r.kind == MatchResult::Match) {
            const size_t next = r.end == s ? r.end + 1 : r.end;
            vm_native_upvalues(vm)[2] = vm_number(static_cast<double>(next));
            return push_captures(vm, ms, true, s, r.end);
        }
    }
    return 0;
}

}  // namespace

VmResult<uint32_t> str_gfind(LuaVm& vm, uint32_t nargs) {
    auto s = check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    auto p = check_string(vm, nargs, 2);
    if (!p) return VmError(p.error());
    std::vector<VmValue> up{*s, *p, vm_number(0)};
    vm_push(vm, vm_new_native_closure_with_upvalues(vm, "gfind_aux", &gfind_aux, std::move(up)));
    return 1;
}

namespace {

constexpr size_t kOutputLimit = 2147483646;

// The first literal byte of an unanchored pattern whose first item is not repeated lazily or
// optionally; gsub skips to it instead of trying every position.
bool literal_lead(std::string_view pattern, char& lead) {
    if (pattern.empty()) return false;
    size_t item_end;
    const auto c = static_cast<unsigned char>(pattern[0]);
    switch (c) {
        case 0: case '$': case '(': case ')': case '*': case '+': case '-': case '.': case '?':
        case '[': case '^':
            return false;
        case '%': {
            if (pattern.size() < 2) return false;
            const auto d = static_cast<unsigned char>(pattern[1]);
            if (d == 0 || (d >= '0' && d <= '9') || (d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                return false;
            }
            lead = static_cast<char>(d);
            item_end = 2;
            break;
        }
        default:
            lead = static_cast<char>(c);
            item_end = 1;
    }
    if (item_end < pattern.size()) {
        const char q = pattern[item_end];
        if (q == '*' || q == '-' || q == '?') return false;
    }
    return true;
}

VmResult<void> add_replacement(LuaVm& vm, PatternMatch& ms, std::string& out, VmValue repl,
                               std::string_view repl_text, size_t s, size_t e) {
    if (!repl.is_function()) {
        if (out.size() > kOutputLimit) return VmError(vm.heap.memory_error_value());
        for (size_t i = 0; i < repl_text.size(); ++i) {
            const char c = repl_text[i];
            if (c != '%') {
                if (out.size() == out.capacity()) {
                    if (auto r = vm_buffer_reserve(vm, out, 1); !r) return VmError(r.error());
                }
                out.push_back(c);
                continue;
            }
            ++i;
            const char d = i < repl_text.size() ? repl_text[i] : '\0';
            if (d >= '0' && d <= '9') {
                const int l = d - '1';
                if (l < 0 || static_cast<size_t>(l) >= ms.level ||
                    ms.capture[l].length == kCaptureOpen) {
                    return VmError(vm_error_at(vm, 1, "invalid capture index"));
                }
                const CaptureSlot& slot = ms.capture[l];
                std::string_view piece;
                FixedText number;
                if (slot.length == kCapturePosition) {
                    number = number_to_text(static_cast<double>(slot.start + 1));
                    piece = number.view();
                } else {
                    piece = std::string_view(reinterpret_cast<const char*>(ms.subject) + slot.start,
                                             static_cast<size_t>(slot.length));
                }
                if (auto r = vm_buffer_reserve(vm, out, piece.size()); !r) return VmError(r.error());
                out.append(piece);
            } else {
                if (auto r = vm_buffer_reserve(vm, out, 1); !r) return VmError(r.error());
                out.push_back(d);
            }
        }
        return {};
    }
    // The captures go straight onto the stack, where the collector sees them.
    vm_ensure_stack(vm, vm.top + (ms.level == 0 ? 1 : ms.level) + 2);
    const uint64_t func = vm.top;
    vm_push(vm, repl);
    const auto n = push_captures(vm, ms, true, s, e);
    if (!n) {
        vm.top = func;
        return VmError(n.error());
    }
    if (auto called = vm_call(vm, func, *n, 1); !called) {
        return VmError(called.error());
    }
    const VmValue r = vm.stack[func];
    vm.top = func;
    if (r.is_string()) {
        const std::string_view text = vm.str(r);
        if (auto ok = vm_buffer_reserve(vm, out, text.size()); !ok) return VmError(ok.error());
        out.append(text);
    } else if (r.is_number()) {
        const FixedText t = number_to_text(r.as_number());
        if (auto ok = vm_buffer_reserve(vm, out, t.size()); !ok) return VmError(ok.error());
        out.append(t.view());
    }
    return {};
}

}  // namespace

VmResult<uint32_t> str_gsub(LuaVm& vm, uint32_t nargs) {
    auto sv = check_string(vm, nargs, 1);
    if (!sv) return VmError(sv.error());
    auto pv = check_string(vm, nargs, 2);
    if (!pv) return VmError(pv.error());
    if (nargs < 3) return arg_error(vm, 3, "string or function expected");
    VmValue repl = arg(vm, nargs, 3);
    if (repl.is_number()) {
        auto text = check_string(vm, nargs, 3);
        if (!text) return VmError(text.error());
        repl = *text;
    } else if (!repl.is_string() && !repl.is_function()) {
        return arg_error(vm, 3, "string or function expected");
    }
    Scratch subject_copy(vm);
    Scratch pattern(vm);
    Scratch repl_text(vm);
    const std::string_view subject = subject_bytes(vm, arg(vm, nargs, 1), *subject_copy);
    pattern->assign(vm.str(arg(vm, nargs, 2)));
    if (repl.is_string()) repl_text->assign(vm.str(repl));
    auto limit_arg = opt_number(vm, nargs, 4, static_cast<double>(subject.size() + 1));
    if (!limit_arg) return VmError(limit_arg.error());
    const int64_t limit = arg_absent(vm, nargs, 4) ? static_cast<int64_t>(subject.size()) + 1
                                                   : int32_of(*limit_arg);
    if (limit < 1) {
        push_string(vm, subject);
        push_number(vm, 0);
        return 2;
    }
    const bool anchor = !pattern->empty() && (*pattern)[0] == '^';
    const size_t p0 = anchor ? 1 : 0;
    char lead = 0;
    const bool skip = !anchor && literal_lead(*pattern, lead);

    Scratch out(vm);
    PatternMatch ms(subject, *pattern, entry_mark(vm));
    MatchSteps steps(vm, ms);
    const size_t len = subject.size();
    size_t s = 0;
    int64_t count = 0;
    while (count < limit) {
        if (skip) {
            const size_t next = subject.find(lead, s);
            const size_t to = next == std::string::npos ? len : next;
            if (auto r = vm_buffer_reserve(vm, *out, to - s); !r) return VmError(r.error());
            out->append(subject.substr(s, to - s));
            s = to;
            if (next == std::string::npos) break;
        }
        ms.level = 0;
        const MatchResult r = match_pattern(ms, s, p0);
        if (r.kind == MatchResult::Error) return vm_raise_error(vm, 1, r.error);
        if (r.kind == MatchResult::Stopped) return steps.error();
        if (r.kind == MatchResult::Match) {
            ++count;
            // A replacement function counts its own instructions.
            if (repl.is_function()) steps.pause();
            if (auto ok = add_replacement(vm, ms, *out, repl, *repl_text, s, r.end); !ok) {
                return VmError(ok.error());
            }
            if (repl.is_function()) steps.resume();
        }
        if (r.kind == MatchResult::Match && r.end > s) {
            s = r.end;
        } else if (s < len) {
            if (auto ok = vm_buffer_reserve(vm, *out, 1); !ok) return VmError(ok.error());
            out->push_back(subject[s++]);
        } else {
            break;
        }
        if (anchor) break;
    }
    if (s < len) {
        if (auto ok = vm_buffer_reserve(vm, *out, len - s); !ok) return VmError(ok.error());
        out->append(subject.substr(s));
    }
    push_string(vm, *out);
    push_number(vm, static_cast<double>(count));
    return 2;
}

}  // namespace korvath::lua::lib
