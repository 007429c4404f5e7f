// Runtime errors: position prefixes, the protected call's error handler, type errors with a
// description of the offending variable, argument errors of natives, stack-level information.

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "vm/internal.hpp"

namespace korvath::lua {

void vm_fatal(const std::string& message) {
    std::fprintf(stderr, "korvath-lua: %s\n", message.c_str());
    std::abort();
}

bool op_is_jump(Op op) {
    switch (op) {
    case Op::Jmp: case Op::JmpCmp: case Op::JmpCmpK: case Op::JmpCmpKR: case Op::JmpIf: case Op::TestSet:
    case Op::ForLoop: case Op::ForLoopUp: case Op::TForPrep:
        return true;
    default: return false;
    }
}

uint32_t record_pc(const CallRecord& r) {
    const Instruction* start = r.proto->code.data();
    if (r.saved_pc == nullptr || r.saved_pc <= start) return 0;
    return uint32_t(r.saved_pc - start) - 1;
}

namespace {

// Index of the record at `level`, -1 for a tail pseudo-level, -2 when there is none.
int64_t level_record(const LuaVm& vm, int level) {
    int64_t idx = int64_t(vm.calls.size()) - 1;
    int64_t l = level;
    while (l > 0) {
        if (idx < 0) return -2;
        const CallRecord& r = vm.calls[size_t(idx)];
        l -= r.is_script() ? int64_t(r.tail_calls) + 1 : 1;
        if (l < 0) return -1;
        --idx;
    }
    if (idx < 0) return -2;
    return idx;
}

std::optional<uint32_t> record_line(const CallRecord& r) {
    if (!r.is_script()) return std::nullopt;
    uint32_t pc = record_pc(r);
    if (pc < r.proto->lines.size()) return r.proto->lines[pc];
    return std::nullopt;
}

std::string cut_at_zero(std::string_view s) {
    auto z = s.find('\0');
    return std::string(z == std::string_view::npos ? s : s.substr(0, z));
}

std::string constant_name(const Proto& p, uint32_t operand, const VmHeap* heap) {
    if (operand < 256) return "?";
    uint32_t k = operand - 256;
    if (k >= p.constants.size() || !p.constants[k].is_string() || heap == nullptr) return "?";
    return cut_at_zero(heap->str(p.constants[k]));
}

bool writes_register(const Instruction& i, uint32_t r) {
    switch (i.opcode()) {
    case Op::SetUpval: case Op::SetGlobal: case Op::SetTable: case Op::SetField: case Op::Jmp:
    case Op::JmpCmp: case Op::JmpCmpK: case Op::JmpCmpKR: case Op::Return: case Op::Return1:
    case Op::TForPrep: case Op::SetList: case Op::SetListTop: case Op::Close:
        return false;
    case Op::LoadNil: return r >= i.a && r <= i.b();
    case Op::SelfOp: case Op::SelfField: return r == i.a || r == uint32_t(i.a) + 1;
    case Op::Call: case Op::TailCall: case Op::TForLoop: return r >= i.a;
    default: return r == i.a;
    }
}


}  // namespace

std::optional<std::pair<std::string, std::string>> vm_object_name(const VmHeap& heap, const Proto& p, uint32_t pc,
                                                                  uint32_t reg) {
    const VmHeap* name_heap = &heap;
    for (int guard = 0; guard < 256; ++guard) {
        for (size_t i = p.local_vars.size(); i-- > 0;) {
            const LocalVarRecord& lv = p.local_vars[i];
            if (lv.reg != reg) continue;
            bool active = pc == 0 ? (lv.start_pc == 0 && lv.end_pc != 0) : (lv.start_pc <= pc && pc < lv.end_pc);
            if (active) return std::pair<std::string, std::string>{"local", lv.name ? *lv.name : ""};
        }
        int64_t found = -1;
        uint32_t l = 0;
        while (l < pc && l < p.code.size()) {
            const Instruction& ins = p.code[l];
            if (writes_register(ins, reg)) found = l;
            if (op_is_jump(ins.opcode())) {
                int64_t t = int64_t(l) + 1 + ins.offset();
                if (int64_t(l) < t && t <= int64_t(pc)) { l = uint32_t(t); continue; }
            }
            ++l;
        }
        if (found < 0) return std::nullopt;
        const Instruction& ins = p.code[size_t(found)];
        switch (ins.opcode()) {
        case Op::Move:
            if (ins.b() < ins.a) { reg = ins.b(); pc = uint32_t(found); continue; }
            return std::nullopt;
        case Op::GetGlobal: {
            if (ins.d >= p.constants.size() || !p.constants[ins.d].is_string() || name_heap == nullptr)
                return std::nullopt;
            return std::pair<std::string, std::string>{"global", cut_at_zero(name_heap->str(p.constants[ins.d]))};
        }
        case Op::GetTable: return std::pair<std::string, std::string>{"field", constant_name(p, ins.x(), name_heap)};
        case Op::GetField: return std::pair<std::string, std::string>{"field", constant_name(p, ins.x() + 256u, name_heap)};
        case Op::SelfOp: return std::pair<std::string, std::string>{"method", constant_name(p, ins.x(), name_heap)};
        case Op::SelfField: return std::pair<std::string, std::string>{"method", constant_name(p, ins.x() + 256u, name_heap)};
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {
std::optional<std::pair<std::string, std::string>> object_name(const VmHeap& h, const Proto& p, uint32_t pc, uint32_t r) {
    return vm_object_name(h, p, pc, r);
}
}  // namespace

std::string vm_where(LuaVm& vm, int level) {
    int64_t idx = level_record(vm, level);
    if (idx < 0) return "";
    const CallRecord& r = vm.calls[size_t(idx)];
    auto line = record_line(r);
    if (!line || *line == 0) return "";
    return fmt::format("{}:{}: ", chunk_id(*r.proto->source, 60), *line);
}

VmValue vm_error_at(LuaVm& vm, int level, std::string_view message) {
    std::string text = vm_where(vm, level);
    text.append(message);
    return vm_error_with_handler(vm, vm_intern(vm, text));
}

VmValue vm_run_error(LuaVm& vm, std::string_view message) { return vm_error_at(vm, 0, message); }

VmValue vm_error_with_handler(LuaVm& vm, VmValue e) {
    if (vm.abort_message) return vm_abort_error(vm);
    if (vm.protected_calls.empty() || !vm.protected_calls.back().has_handler) return e;
    VmValue handler = vm.protected_calls.back().handler;
    if (!handler.is_function()) return vm_intern(vm, "error in error handling");
    vm.handler_depth += 1;
    VmValue arg[1] = {e};
    auto r = vm_call_collect(vm, handler, arg, 1);
    vm.handler_depth -= 1;
    if (!r) return r.error();
    return r->empty() ? kNil : r->front();
}

VmValue vm_type_error(LuaVm& vm, VmValue v, int reg_kind, int reg, std::string_view op) {
    const char* t = vm_type_name(v);
    if (reg_kind == 1 && !vm.calls.empty() && vm.calls.back().is_script()) {
        const CallRecord& r = vm.calls.back();
        if (auto name = object_name(vm.heap, *r.proto, record_pc(r), uint32_t(reg)))
            return vm_run_error(vm, fmt::format("attempt to {} {} `{}' (a {} value)", op, name->first, name->second, t));
    }
    return vm_run_error(vm, fmt::format("attempt to {} a {} value", op, t));
}

VmValue vm_arg_error(LuaVm& vm, uint32_t i, std::string_view message) {
    std::optional<std::pair<std::string, std::string>> name;
    if (vm.calls.size() >= 2 && vm.calls.back().tail_calls == 0) {
        const CallRecord& caller = vm.calls[vm.calls.size() - 2];
        if (caller.is_script()) {
            uint32_t pc = record_pc(caller);
            if (pc < caller.proto->code.size()) {
                const Instruction& ins = caller.proto->code[pc];
                if (ins.opcode() == Op::Call || ins.opcode() == Op::TailCall)
                    name = object_name(vm.heap, *caller.proto, pc, ins.a);
            }
        }
    }
    int64_t n = i;
    if (name && name->first == "method") {
        n -= 1;
        if (n == 0)
            return vm_error_at(vm, 1, fmt::format("calling `{}' on bad self ({})", name->second, message));
    }
    return vm_error_at(vm, 1, fmt::format("bad argument #{} to `{}' ({})", n, name ? name->second : "?", message));
}

VmValue vm_arg_type_error(LuaVm& vm, uint32_t nargs, uint32_t i, std::string_view expected) {
    const char* actual = "no value";
    if (i <= nargs) actual = vm_type_name(vm_native_args(vm, nargs)[i - 1]);
    return vm_arg_error(vm, i, fmt::format("{} expected, got {}", expected, actual));
}

VmResult<VmValue> vm_check_string(LuaVm& vm, uint32_t nargs, uint32_t i) {
    if (i <= nargs) {
        VmValue v = vm_native_args(vm, nargs)[i - 1];
        if (v.is_string()) return v;
        if (v.is_number()) {
            VmValue s = *vm_to_string(vm, v);
            vm_native_args(vm, nargs)[i - 1] = s;
            return s;
        }
    }
    return VmError(vm_arg_type_error(vm, nargs, i, "string"));
}

VmResult<double> vm_check_number(LuaVm& vm, uint32_t nargs, uint32_t i) {
    if (i <= nargs) {
        VmValue v = vm_native_args(vm, nargs)[i - 1];
        if (auto d = vm_to_number(vm, v)) return *d;
    }
    return VmError(vm_arg_type_error(vm, nargs, i, "number"));
}

VmResult<VmValue> vm_opt_string(LuaVm& vm, uint32_t nargs, uint32_t i, std::string_view def) {
    if (i > nargs || vm_native_args(vm, nargs)[i - 1].is_nil()) return vm_intern(vm, def);
    return vm_check_string(vm, nargs, i);
}

std::optional<StackInfo> vm_stack_info(LuaVm& vm, int level) {
    int64_t idx = level_record(vm, level);
    if (idx == -2) return std::nullopt;
    StackInfo info;
    if (idx == -1) {
        info.what = "tail";
        return info;
    }
    const CallRecord& r = vm.calls[size_t(idx)];
    info.function = vm_function_value(r.function);
    if (!r.is_script()) {
        info.what = "C";
    } else {
        info.what = r.proto->line_defined == 0 ? "main" : "Lua";
        info.source = r.proto->source;
        info.current_line = record_line(r);
        info.line_defined = r.proto->line_defined;
    }
    if (r.tail_calls == 0 && idx > 0) {
        const CallRecord& caller = vm.calls[size_t(idx - 1)];
        if (caller.is_script()) {
            uint32_t pc = record_pc(caller);
            if (pc < caller.proto->code.size()) {
                const Instruction& ins = caller.proto->code[pc];
                if (ins.opcode() == Op::Call || ins.opcode() == Op::TailCall) {
                    if (auto n = object_name(vm.heap, *caller.proto, pc, ins.a)) {
                        info.name_kind = n->first;
                        info.name = n->second;
                    }
                }
            }
        }
    }
    return info;
}

}  // namespace korvath::lua
