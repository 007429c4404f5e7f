#pragma once
// The one-pass compiler: the parser and the code generator share the FunctionState of the
// function being compiled and the expression descriptors.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "korvath/lua/proto.hpp"
#include "korvath/lua/value.hpp"
#include "lex/lexer.hpp"

namespace korvath::lua {

struct LuaVm;

inline constexpr int32_t kNoJump = -1;
inline constexpr uint8_t kNoReg = 255;
inline constexpr uint32_t kMaxRegisters = 249;
inline constexpr uint32_t kMaxConstants = 262143;

enum class ExprKind : uint8_t {
    Void, Nil, True, False, Constant, Number, Local, Upvalue, Global, Indexed, Jump, Relocatable,
    InRegister, OpenCall
};

struct ExprDesc {
    ExprKind kind = ExprKind::Void;
    uint8_t reg = 0;
    uint16_t aux = 0;
    uint32_t const_index = 0;
    int64_t info = 0;  // pc of Jump, Relocatable, OpenCall
    double number = 0;
    int32_t true_list = kNoJump;
    int32_t false_list = kNoJump;
    uint8_t folded = 0;

    static ExprDesc make(ExprKind k) {
        ExprDesc e;
        e.kind = k;
        return e;
    }
    bool has_jumps() const { return true_list != false_list; }
};

struct ConstKey {
    uint8_t kind = 0;  // 0 nil, 1 boolean, 2 number, 3 string
    uint64_t payload = 0;
    friend bool operator==(const ConstKey&, const ConstKey&) = default;
};
struct ConstKeyHash {
    size_t operator()(const ConstKey& k) const { return std::hash<uint64_t>()(k.payload * 31 + k.kind); }
};

struct BlockScope {
    int32_t break_list = kNoJump;
    uint8_t active_locals = 0;
    uint8_t has_upvalue = 0;
    uint8_t breakable = 0;
};

struct FunctionState {
    std::vector<Instruction> code;
    std::vector<uint32_t> lines;
    std::vector<uint32_t> reference_pcs;
    std::vector<VmValue> constants;
    std::vector<std::shared_ptr<Proto>> children;
    std::vector<UpvalueDesc> upvalue_descs;
    std::vector<std::shared_ptr<const std::string>> upvalue_names;
    std::vector<UpvalueIdentity> upvalue_identities;
    std::vector<LocalVarRecord> local_vars;
    std::vector<uint16_t> active_vars;
    std::vector<BlockScope> blocks;
    std::vector<int32_t> local_occurrence;
    std::unordered_map<ConstKey, uint32_t, ConstKeyHash> const_map;
    std::unordered_set<ConstKey, ConstKeyHash> reference_constants;
    std::shared_ptr<const std::string> source;
    std::unordered_map<std::string, uint32_t> child_name_counts;
    std::unordered_map<std::string, uint32_t> local_name_counts;
    int64_t correction = 0;
    int64_t last_target = -1;
    uint64_t hidden_prefix = 0;
    std::shared_ptr<FunctionIdentity> identity;
    uint32_t weight_total = 0;
    int32_t pending_jumps = kNoJump;
    uint32_t line_defined = 0;
    uint32_t for_need = 0;
    uint8_t nil_open = 0, nil_first = 0, nil_last = 0;
    uint8_t is_vararg = 0;
    uint8_t raises_stack_mark = 0;
    uint8_t active_locals = 0;
    uint8_t free_reg = 0;
    uint8_t max_stack = 2;
    uint8_t high_water = 2;
    uint8_t num_params = 0;

    uint32_t pc() const { return uint32_t(code.size()); }
};

class Parser {
public:
    Parser(std::string_view source, std::string_view chunk_name, LuaVm& vm);
    std::shared_ptr<Proto> compile();

    // ---- code generator ----
    FunctionState& fs() { return *funcs_.back(); }
    uint32_t emit(Instruction i, uint32_t weight);
    uint32_t emit_here(Instruction i, uint32_t weight);
    void patch_pending();
    void reserve_register();
    void reserve_registers(uint32_t n);
    void check_stack_3();
    uint32_t add_constant(ConstKey key, VmValue v);
    uint32_t string_constant(std::string_view s, bool note_reference = true);
    void note_reference(ConstKey key) { fs().reference_constants.insert(key); }
    void note_reference_one();
    static ConstKey number_key(double d);
    int32_t emit_jump();
    void concat_jumps(int32_t& l1, int32_t l2);
    void fix_jump(uint32_t pc, uint32_t target);
    int32_t jump_next(uint32_t pc);
    void patch_list_to(int32_t list, uint32_t vtarget, uint8_t reg, uint32_t dtarget);
    void patch_to_here(int32_t list);
    void patch_list(int32_t list, uint32_t target);
    void remove_values(int32_t list);
    bool need_values(int32_t list);
    void free_reg(uint8_t r);
    void free_expr(const ExprDesc& e);
    void discharge_vars(ExprDesc& e);
    void discharge_to_register(ExprDesc& e, uint8_t r);
    void discharge_to_any_register(ExprDesc& e);
    void expr_to_register(ExprDesc& e, uint8_t r);
    void expr_to_next_register(ExprDesc& e);
    uint8_t expr_to_any_register(ExprDesc& e);
    uint16_t expr_to_rk(ExprDesc& e);
    void emit_nil(uint8_t first, uint32_t count);
    uint32_t jump_on_condition(ExprDesc& e, bool value);
    void go_if_true(ExprDesc& e);
    void go_if_false(ExprDesc& e);
    void emit_comparison(CompareKind kind, int sense, ExprDesc& e1, ExprDesc& e2);
    void emit_arith(int op, ExprDesc& e1, ExprDesc& e2);
    void store_var(ExprDesc& var, ExprDesc& value);
    void emit_set_table(uint8_t t, uint16_t key, uint16_t value);
    void make_indexed(ExprDesc& t, ExprDesc& key);
    void emit_set_list(uint8_t t, uint32_t items, int32_t count);
    void set_multiple_results(ExprDesc& e);
    void call_to_value(ExprDesc& e);
    void set_last_line(uint32_t line);
    Instruction& instr(const ExprDesc& e) { return fs().code[size_t(e.info)]; }

    // ---- parser ----
    void enter_level();
    void leave_level() { --nesting_level_; }
    ExprDesc parse_expr();
    ExprDesc parse_subexpr(uint32_t limit, int& next_op);
    ExprDesc parse_simple_expr();
    ExprDesc parse_expr_to_next_register();
    uint32_t parse_expr_list(ExprDesc& last);
    ExprDesc parse_prefix_exp(bool build_name, std::optional<std::string>* name);
    ExprDesc parse_primary(std::optional<std::string>* name);
    std::string parse_field_selector(ExprDesc& e);
    ExprDesc parse_index();
    void parse_call_args(ExprDesc& f, const std::optional<std::string>& callee);
    ExprDesc resolve_name(std::string* text);
    ExprDesc find_variable(size_t level, std::string_view name, bool base);
    int search_upvalue(size_t level, const ExprDesc& v, std::string_view name);
    void apply_unary(int op, ExprDesc& e);

    void parse_statement_list();
    bool parse_statement();
    void parse_block();
    void open_block(bool breakable);
    void leave_block();
    int32_t parse_condition();
    int32_t parse_condition_block();
    void parse_if(uint32_t line);
    void parse_while(uint32_t line);
    void parse_repeat(uint32_t line);
    void parse_for(uint32_t line);
    void parse_numeric_for(uint32_t base, uint32_t line);
    void parse_generic_for(uint32_t base, uint32_t line);
    void parse_for_body(uint32_t base, uint32_t line, uint32_t nvars, int kind, uint32_t prep);
    void parse_function_stat(uint32_t line);
    void parse_local_function();
    void parse_local();
    void parse_return();
    void parse_break();
    void parse_expr_stat();
    void adjust_assignment(uint32_t nvars, uint32_t nexps, ExprDesc& last);

    void open_function(uint32_t line, std::shared_ptr<FunctionIdentity> id);
    std::unique_ptr<FunctionState> finish_function();
    std::shared_ptr<Proto> close_function(std::unique_ptr<FunctionState> f);
    std::shared_ptr<FunctionIdentity> name_child_function(const std::optional<std::string>& hint);
    ExprDesc parse_function_body(bool has_self, uint32_t line, std::optional<std::string> hint);
    void declare_local(std::string_view name, uint32_t n);
    UpvalueIdentity local_identity(FunctionState& f, uint8_t reg);
    void activate_locals(uint32_t n);
    ExprDesc parse_constructor(std::optional<std::string> hint);

    // Token codes: a token kind below 256, or 256 + a single character.
    static constexpr int ch(char c) { return 256 + uint8_t(c); }
    bool matches(int code) const;
    static std::string code_text(int code);
    bool test_token(int code);
    void expect_token(int code);
    void expect_closing(int what, int who, uint32_t line);
    [[noreturn]] void error_expected(int code);
    [[noreturn]] void error_too_many(uint32_t limit, std::string_view what);
    bool is_char(char c) const { return lex_.current().kind == TkChar && lex_.current().ch == uint8_t(c); }
    bool check_block_end() const;
    std::string take_hint();

    Lexer lex_;
    LuaVm& vm_;
    std::vector<std::unique_ptr<FunctionState>> funcs_;
    uint32_t nesting_level_ = 0;
    std::optional<std::string> name_hint_;
    std::shared_ptr<const std::string> source_;
};

void verify_proto(const Proto& p);
void finish_identities(Proto& main);

}  // namespace korvath::lua
