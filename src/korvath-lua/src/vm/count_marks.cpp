// Marks that let the instrumented loop count a prototype with zero-weight instructions by
// program-counter distance, as it counts the ones without any.

#include "vm/internal.hpp"

namespace korvath::lua {

namespace {

void mark_one(Proto& p) {
    const std::vector<uint32_t>& z = p.zero_weight_pcs;
    // The nils at the start: skipped by starting the count after them, which holds only when no
    // jump lands among them.
    size_t h = 0;
    while (h < z.size() && z[h] == h && h < p.code.size() && p.code[h].opcode() == Op::LoadNil) ++h;
    for (size_t pc = 0; pc < p.code.size() && h != 0; ++pc) {
        const Instruction& ins = p.code[pc];
        if (op_is_jump(ins.opcode()) && int64_t(pc) + 1 + ins.offset() < int64_t(h)) return;
    }
    // Every other one must be a forward jump: it always ends its straight run, which then hands
    // its room back.
    for (size_t i = h; i < z.size(); ++i) {
        if (z[i] >= p.code.size()) return;
        const Instruction& ins = p.code[z[i]];
        if (ins.opcode() != Op::Jmp || ins.offset() < 0) return;
    }
    for (size_t i = h; i < z.size(); ++i) p.code[z[i]].a = 1;
    p.distance_start = uint32_t(h);
}

}  // namespace

void proto_mark_distance_counting(Proto& p) {
    mark_one(p);
    for (const std::shared_ptr<Proto>& c : p.children) proto_mark_distance_counting(*c);
}

}  // namespace korvath::lua
