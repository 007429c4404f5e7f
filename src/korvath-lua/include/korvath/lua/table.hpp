#pragma once
// VmTable: an array part for keys 1..n and a chained hash part of 2^node_log2 nodes, with the
// raw operations of Lua 5.0 tables (main positions, collision rule, free pointer, array-size
// computation, iteration order). No metamethods here.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "korvath/lua/value.hpp"

namespace korvath::lua {

struct PoolStats;

struct TableNode {
    VmValue key = kNil;
    VmValue value = kNil;
    int32_t next = -1;
    uint8_t dead_key = 0;
};

// The hash part's nodes: one node inline (the placeholder hash part of most tables costs no
// allocation), larger parts in one heap block.
class NodeStore {
public:
    NodeStore() = default;
    NodeStore(const NodeStore& o) { copy_from(o); }
    NodeStore(NodeStore&& o) noexcept { take(o); }
    NodeStore& operator=(const NodeStore& o) {
        if (this != &o) {
            release();
            copy_from(o);
        }
        return *this;
    }
    NodeStore& operator=(NodeStore&& o) noexcept {
        if (this != &o) {
            release();
            take(o);
        }
        return *this;
    }
    ~NodeStore() { release(); }

    // n empty nodes (n >= 1).
    void assign(size_t n) {
        release();
        size_ = n;
        if (n > 1) heap_ = new TableNode[n];
        else inline_ = TableNode{};
    }
    size_t size() const { return size_; }
    TableNode* data() { return heap_ ? heap_ : &inline_; }
    const TableNode* data() const { return heap_ ? heap_ : &inline_; }
    TableNode& operator[](size_t i) { return data()[i]; }
    const TableNode& operator[](size_t i) const { return data()[i]; }
    TableNode* begin() { return data(); }
    TableNode* end() { return data() + size_; }
    const TableNode* begin() const { return data(); }
    const TableNode* end() const { return data() + size_; }

private:
    void release() {
        delete[] heap_;
        heap_ = nullptr;
        size_ = 1;
        inline_ = TableNode{};
    }
    void copy_from(const NodeStore& o) {
        size_ = o.size_;
        if (o.heap_) {
            heap_ = new TableNode[size_];
            std::copy(o.heap_, o.heap_ + size_, heap_);
        } else {
            inline_ = o.inline_;
        }
    }
    void take(NodeStore& o) {
        size_ = o.size_;
        heap_ = o.heap_;
        inline_ = o.inline_;
        o.heap_ = nullptr;
        o.size_ = 1;
        o.inline_ = TableNode{};
    }

    TableNode inline_{};
    TableNode* heap_ = nullptr;
    size_t size_ = 1;
};

// Where a key lives: an array slot, a hash node, or nowhere.
struct SlotRef {
    enum Kind : uint8_t { Absent, Array, Hash } kind = Absent;
    uint32_t index = 0;
    static SlotRef absent() { return {}; }
    static SlotRef array(uint32_t i) { return {Array, i}; }
    static SlotRef hash(uint32_t n) { return {Hash, n}; }
    bool found() const { return kind != Absent; }
};

enum class TableSetError : uint8_t { Nil, NaN, Overflow };
// "table index is nil", "table index is NaN", "table overflow".
const char* table_set_error_text(TableSetError e);

struct PoolState {
    uint8_t kind = 0;   // 0 no block, 1 pooled, 2 too large
    uint8_t klass = 0;
};

struct VmTable {
    std::vector<VmValue> array;
    NodeStore nodes;
    bool has_metatable = false;
    uint32_t metatable = 0;
    std::optional<uint32_t> explicit_size;
    uint64_t free_pos = 0;
    VmValue next_key = kNil;
    PoolStats* pool_stats = nullptr;  // the heap's shared statistics (tables never outlive it)
    uint32_t owner = 0;
    uint32_t next_pos = 0;
    PoolState array_pool{};
    uint8_t node_log2 = 0;
    uint8_t weak_mode = 0;

    VmValue* array_data() { return array.data(); }
    uint32_t array_size() const { return uint32_t(array.size()); }
    uint32_t node_mask() const { return (1u << node_log2) - 1; }
};

VmTable table_new(uint32_t array_size, uint8_t node_log2);
// Turns a table back into the empty table of table_new(0, 0) in place (small array storage is
// kept for the next table made in the slot).
void table_reset(VmTable& t);
uint8_t size_bits(uint64_t n);
// Accounted bytes of a table of this shape (Lua 5.0, 32-bit).
uint64_t table_accounted_size(uint32_t array_size, uint8_t node_log2);

// Integer key test: x is an integer key when it converts to a 32-bit integer and back exactly.
bool number_is_int_key(double x, int32_t& out);

SlotRef table_find_slot(const VmTable& t, VmValue key);
SlotRef table_find_int(const VmTable& t, int32_t k);
SlotRef table_find_str(const VmTable& t, VmValue key);
VmValue table_get_int(const VmTable& t, int32_t k);
VmValue table_get(const VmTable& t, VmValue key);       // raw read, nil when absent
VmValue table_get_str(const VmTable& t, VmValue key);   // raw read of a string key
std::variant<SlotRef, TableSetError> table_slot_for_set(VmTable& t, VmValue key);
std::variant<SlotRef, TableSetError> table_new_key(VmTable& t, VmValue key);
// Raw assignment; nil and NaN keys and overflow fail.
std::optional<TableSetError> table_set(VmTable& t, VmValue key, VmValue value);
inline VmValue& table_slot(VmTable& t, SlotRef s) {
    return s.kind == SlotRef::Array ? t.array[s.index] : t.nodes[s.index].value;
}
inline VmValue table_slot_value(const VmTable& t, SlotRef s) {
    return s.kind == SlotRef::Array ? t.array[s.index]
           : s.kind == SlotRef::Hash ? t.nodes[s.index].value
                                     : kNil;
}
uint64_t table_length(const VmTable& t);

struct TableNextResult {
    enum Kind : uint8_t { Pair, End, InvalidKey } kind = End;
    VmValue key = kNil;
    VmValue value = kNil;
};
TableNextResult table_next(VmTable& t, VmValue key);

}  // namespace korvath::lua
