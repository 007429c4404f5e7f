#pragma once
// Instructions and prototypes: what passes between the compiler and the interpreter.
//
// An Instruction is 8 bytes: byte 0 opcode, byte 1 operand A, bytes 2..3 either B (byte 2) and
// C (byte 3) or one 16-bit operand, bytes 4..7 a 32-bit operand (signed jump offset, constant,
// child or size) or a 16-bit operand in bytes 4..5.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/lua/value.hpp"

namespace korvath::lua {

enum class Op : uint8_t {
    Move, LoadK, LoadNil, LoadBool, GetUpval, SetUpval, GetGlobal, SetGlobal, GetTable, SetTable,
    GetField, SetField, NewTable, SelfOp, SelfField, Add, Sub, Mul, Div, Pow, AddK, SubK, MulK,
    DivK, AddKR, SubKR, MulKR, DivKR, Unm, Not, Concat, Jmp, JmpCmp, JmpCmpK, JmpCmpKR, JmpIf,
    TestSet, Call, TailCall, Return, Return1, ForLoop, ForLoopUp, TForPrep, TForLoop, SetList,
    SetListTop, Close, Closure,
};
inline constexpr int kOpCount = 49;
const char* op_name(Op op);

struct Instruction {
    uint8_t op = 0;
    uint8_t a = 0;
    uint16_t w = 0;  // B = low byte, C = high byte
    uint32_t d = 0;

    Op opcode() const { return Op(op); }
    uint8_t b() const { return uint8_t(w & 0xFF); }
    uint8_t c() const { return uint8_t(w >> 8); }
    int32_t offset() const { return int32_t(d); }
    uint16_t x() const { return uint16_t(d & 0xFFFF); }
};
static_assert(sizeof(Instruction) == 8);

inline Instruction make_abc(Op op, uint8_t a, uint8_t b, uint8_t c) {
    return {uint8_t(op), a, uint16_t(b | (c << 8)), 0};
}
inline Instruction make_aw(Op op, uint8_t a, uint16_t w, uint32_t d = 0) { return {uint8_t(op), a, w, d}; }
inline Instruction make_ad(Op op, uint8_t a, uint32_t d) { return {uint8_t(op), a, 0, d}; }

// Comparison byte: bit 0 the expected outcome, the bits above the kind (0 Eq, 1 Lt, else Le).
enum class CompareKind : uint8_t { Eq = 0, Lt = 1, Le = 2 };
inline CompareKind compare_kind(uint8_t cmp) {
    uint8_t k = cmp >> 1;
    return k == 0 ? CompareKind::Eq : k == 1 ? CompareKind::Lt : CompareKind::Le;
}

// Text form: Name(operands...), e.g. Jmp(-1), Move(3, 4), JmpCmp(Lt=true, 1, 2, 5).
std::string instruction_text(const Instruction& i);

struct UpvalueDesc {
    uint8_t from_registers = 0;
    uint16_t index = 0;
};

struct LocalVarRecord {
    std::shared_ptr<const std::string> name;
    uint32_t start_pc = 0;
    uint32_t end_pc = 0;
    uint8_t reg = 0;
};

struct FunctionIdentity {
    std::string name;
    std::shared_ptr<FunctionIdentity> parent;
    uint64_t hash = 0;
    uint32_t occurrence = 1;
    uint32_t sibling_count = 0;
};
// Which variable of which function an upvalue captures: the n-th local of that name declared
// in its function (from 1).
struct UpvalueIdentity {
    std::shared_ptr<const std::string> name;
    std::shared_ptr<FunctionIdentity> function;
    int32_t occurrence = 0;
};

// "outer/inner#2/anon".
std::string identity_path(const FunctionIdentity* id);

struct Proto {
    std::vector<Instruction> code;
    std::vector<uint32_t> lines;
    std::vector<VmValue> constants;
    std::vector<std::shared_ptr<Proto>> children;
    std::vector<UpvalueDesc> upvalue_descs;
    std::vector<std::shared_ptr<const std::string>> upvalue_names;
    std::vector<UpvalueIdentity> upvalue_identities;
    std::vector<LocalVarRecord> local_vars;
    std::shared_ptr<const std::string> source;
    std::vector<VmValue> debug_names;
    std::vector<uint32_t> zero_weight_pcs;
    std::shared_ptr<std::vector<std::shared_ptr<FunctionIdentity>>> identity_list;
    uint64_t reference_code_size = 0;
    uint64_t reference_constant_count = 0;
    std::shared_ptr<FunctionIdentity> identity;
    uint32_t line_defined = 0;
    uint32_t owner_id = 0;
    uint32_t marked_collection = 0;
    uint16_t frame_size = 0;
    uint8_t is_vararg = 0;
    uint8_t raises_stack_mark = 0;
    uint8_t num_params = 0;
    uint8_t high_water = 2;
    // Set when the VM loads the chunk: where the instrumented loop starts counting a frame that
    // enters at the first instruction, when it may count this prototype by program-counter
    // distance (its zero-weight instructions are only nils at its start, skipped by starting
    // after them, and forward jumps it marks with A = 1); kCountedByTable otherwise.
    static constexpr uint32_t kCountedByTable = 0xFFFFFFFF;
    uint32_t distance_start = kCountedByTable;
};

// Executed instructions from pc `from` up to (not including) `to`, minus the zero-weight ones;
// 1 when `to` lies before `from` or outside the code.
uint64_t proto_count_instructions(uint64_t from, uint64_t to, const Proto& p);

}  // namespace korvath::lua
