// Finishing function states into prototypes, function identities, and instruction texts.

#include <fmt/format.h>

#include "korvath/lua/heap_strings.hpp"
#include "vm/vm_state.hpp"
#include "parse/parser.hpp"

namespace korvath::lua {

namespace {

constexpr const char* kOpNames[kOpCount] = {
    "Move", "LoadK", "LoadNil", "LoadBool", "GetUpval", "SetUpval", "GetGlobal", "SetGlobal", "GetTable",
    "SetTable", "GetField", "SetField", "NewTable", "SelfOp", "SelfField", "Add", "Sub", "Mul", "Div", "Pow",
    "AddK", "SubK", "MulK", "DivK", "AddKR", "SubKR", "MulKR", "DivKR", "Unm", "Not", "Concat", "Jmp",
    "JmpCmp", "JmpCmpK", "JmpCmpKR", "JmpIf", "TestSet", "Call", "TailCall", "Return", "Return1", "ForLoop",
    "ForLoopUp", "TForPrep", "TForLoop", "SetList", "SetListTop", "Close", "Closure"};

// SipHash-1-3 with a zero key.
struct SipHash13 {
    uint64_t v0 = 0x736f6d6570736575ull, v1 = 0x646f72616e646f6dull, v2 = 0x6c7967656e657261ull,
             v3 = 0x7465646279746573ull;
    uint64_t tail = 0;
    size_t ntail = 0, length = 0;

    static uint64_t rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }
    void round() {
        v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
        v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
        v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
        v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
    }
    void byte(uint8_t b) {
        tail |= uint64_t(b) << (8 * ntail);
        ++length;
        if (++ntail == 8) {
            v3 ^= tail;
            round();
            v0 ^= tail;
            tail = 0;
            ntail = 0;
        }
    }
    void u64(uint64_t x) { for (int i = 0; i < 8; ++i) byte(uint8_t(x >> (8 * i))); }
    void u32(uint32_t x) { for (int i = 0; i < 4; ++i) byte(uint8_t(x >> (8 * i))); }
    uint64_t finish() {
        uint64_t b = (uint64_t(length & 0xFF) << 56) | tail;
        v3 ^= b;
        round();
        v0 ^= b;
        v2 ^= 0xFF;
        round();
        round();
        round();
        return v0 ^ v1 ^ v2 ^ v3;
    }
};

}  // namespace

const char* op_name(Op op) { return uint8_t(op) < kOpCount ? kOpNames[uint8_t(op)] : "?"; }

std::string instruction_text(const Instruction& i) {
    auto cmp = [](uint8_t c) {
        CompareKind k = compare_kind(c);
        return fmt::format("{}={}", k == CompareKind::Eq ? "Eq" : k == CompareKind::Lt ? "Lt" : "Le",
                           (c & 1) ? "true" : "false");
    };
    std::string name = op_name(Op(i.op));
    switch (Op(i.op)) {
    case Op::Jmp: return fmt::format("{}({})", name, i.offset());
    case Op::JmpCmp: case Op::JmpCmpK: case Op::JmpCmpKR:
        return fmt::format("{}({}, {}, {}, {})", name, cmp(i.a), i.b(), i.c(), i.offset());
    case Op::JmpIf: return fmt::format("{}({}, {}, {})", name, i.a, (i.b() & 1) ? "true" : "false", i.offset());
    case Op::TestSet:
        return fmt::format("{}({}, {}, {}, {})", name, i.a, i.b(), (i.c() & 1) ? "true" : "false", i.offset());
    case Op::LoadBool: return fmt::format("{}({}, {})", name, i.a, (i.b() & 1) ? "true" : "false");
    case Op::Move: case Op::LoadNil: case Op::Unm: case Op::Not:
        return fmt::format("{}({}, {})", name, i.a, i.b());
    case Op::Add: case Op::Sub: case Op::Mul: case Op::Div: case Op::Concat: case Op::Call:
        return fmt::format("{}({}, {}, {})", name, i.a, i.b(), i.c());
    case Op::TailCall: case Op::Return: case Op::TForLoop:
        return fmt::format("{}({}, {})", name, i.a, i.b());
    case Op::Return1: case Op::SetListTop: case Op::Close:
        if (Op(i.op) == Op::SetListTop) return fmt::format("{}({}, {})", name, i.a, i.d);
        return fmt::format("{}({})", name, i.a);
    case Op::GetUpval: case Op::SetUpval: return fmt::format("{}({}, {})", name, i.a, i.w);
    case Op::LoadK: case Op::GetGlobal: case Op::SetGlobal: case Op::Closure:
        return fmt::format("{}({}, {})", name, i.a, i.d);
    case Op::ForLoop: case Op::ForLoopUp: case Op::TForPrep:
        return fmt::format("{}({}, {})", name, i.a, i.offset());
    case Op::NewTable: return fmt::format("{}({}, {}, {})", name, i.a, i.d, i.b());
    case Op::SetList: return fmt::format("{}({}, {}, {})", name, i.a, i.d, i.w);
    case Op::AddKR: case Op::SubKR: case Op::MulKR: case Op::DivKR:
        return fmt::format("{}({}, {}, {})", name, i.a, i.x(), i.b());
    case Op::SetTable: case Op::SetField: case Op::Pow:
        return fmt::format("{}({}, {}, {})", name, i.a, i.w, i.x());
    default: return fmt::format("{}({}, {}, {})", name, i.a, i.b(), i.x());
    }
}

std::string identity_path(const FunctionIdentity* id) {
    std::vector<const FunctionIdentity*> chain;
    for (; id != nullptr; id = id->parent.get()) chain.push_back(id);
    std::string out;
    for (size_t i = chain.size(); i-- > 0;) {
        if (!out.empty()) out.push_back('/');
        out.append(chain[i]->name);
        if (chain[i]->occurrence >= 2) out.append(fmt::format("#{}", chain[i]->occurrence));
    }
    return out;
}

std::shared_ptr<FunctionIdentity> Parser::name_child_function(const std::optional<std::string>& hint) {
    auto id = std::make_shared<FunctionIdentity>();
    id->name = hint ? hint->substr(0, 128) : "anon";
    FunctionState& f = fs();
    id->occurrence = ++f.child_name_counts[id->name];
    id->parent = f.identity;
    SipHash13 h;
    h.u64(f.identity ? f.identity->hash : 0);
    h.u64(id->name.size());
    for (char c : id->name) h.byte(uint8_t(c));
    h.u32(id->occurrence);
    id->hash = h.finish();
    return id;
}

std::shared_ptr<Proto> Parser::close_function(std::unique_ptr<FunctionState> fp) {
    FunctionState& f = *fp;
    auto p = std::make_shared<Proto>();
    if (f.hidden_prefix != 0 && f.hidden_prefix < f.lines.size())
        for (size_t i = 0; i < f.hidden_prefix; ++i) f.lines[i] = f.lines[f.hidden_prefix];
    for (size_t pc = 0; pc < f.code.size(); ++pc) {
        uint32_t next = pc + 1 < f.code.size() ? f.reference_pcs[pc + 1] : f.weight_total;
        if (next == f.reference_pcs[pc]) p->zero_weight_pcs.push_back(uint32_t(pc));
    }
    int64_t ref = int64_t(f.weight_total) + f.correction;
    p->reference_code_size = ref > 0 ? uint64_t(ref) : 0;
    std::string_view src = *f.source;
    if (auto z = src.find('\0'); z != std::string_view::npos) src = src.substr(0, z);
    intern_name_list(vm_.heap, src, f.local_vars, f.upvalue_names, p->debug_names);
    p->frame_size = std::max<uint16_t>(uint16_t(f.max_stack + 1), uint16_t(f.for_need));
    p->owner_id = heap_register_chunk(vm_.heap, *f.source);
    p->reference_constant_count = f.reference_constants.size();
    p->code = std::move(f.code);
    p->lines = std::move(f.lines);
    p->constants = std::move(f.constants);
    p->children = std::move(f.children);
    p->upvalue_descs = std::move(f.upvalue_descs);
    p->upvalue_names = std::move(f.upvalue_names);
    p->upvalue_identities = std::move(f.upvalue_identities);
    p->local_vars = std::move(f.local_vars);
    p->source = f.source;
    p->identity = f.identity;
    p->line_defined = f.line_defined;
    p->is_vararg = f.is_vararg;
    p->raises_stack_mark = f.raises_stack_mark;
    p->num_params = f.num_params;
    p->high_water = f.high_water;
    p->identity_list = std::make_shared<std::vector<std::shared_ptr<FunctionIdentity>>>();
    return p;
}

namespace {
void collect_identities(Proto& p, std::vector<std::shared_ptr<FunctionIdentity>>& out) {
    out.push_back(p.identity);
    std::unordered_map<std::string, uint32_t> counts;
    for (auto& c : p.children) counts[c->identity ? c->identity->name : std::string()] += 1;
    for (auto& c : p.children) {
        if (c->identity) c->identity->sibling_count = counts[c->identity->name];
        collect_identities(*c, out);
    }
}
void store_list(Proto& p, const std::shared_ptr<std::vector<std::shared_ptr<FunctionIdentity>>>& list) {
    p.identity_list = list;
    for (auto& c : p.children) store_list(*c, list);
}
}  // namespace

void finish_identities(Proto& main) {
    auto list = std::make_shared<std::vector<std::shared_ptr<FunctionIdentity>>>();
    collect_identities(main, *list);
    store_list(main, list);
}

}  // namespace korvath::lua
