#pragma once
// VmHeap: one slot arena per object kind (strings, tables, functions, upvalues, userdata),
// interned strings, emulated Lua 5.0 memory accounting and the collector's pacing counters.
// Objects are named by 32-bit slot indexes, always masked with the arena's capacity.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/lua/function.hpp"
#include "korvath/lua/table.hpp"
#include "korvath/lua/value.hpp"

namespace korvath::lua {

template <typename S>
struct Arena {
    std::vector<S> slots;
    std::vector<uint8_t> marks;  // 0 free, 1 in use, 2 marked
    std::vector<uint32_t> free;
    uint32_t mask = 63;
    uint32_t high = 0;

    Arena() : slots(64), marks(64, 0) {}
    explicit Arena(const S& empty) : slots(64, empty), marks(64, 0) {}
    uint32_t capacity() const { return uint32_t(slots.size()); }
    S& at(uint32_t i) { return slots[i & mask]; }
    const S& at(uint32_t i) const { return slots[i & mask]; }
    bool live(uint32_t i) const { return i < slots.size() && marks[i] != 0; }
};

// String bytes: inline up to 22 bytes, otherwise an exactly sized heap block.
class CompactStr {
public:
    CompactStr() { std::memset(raw_, 0, sizeof raw_); }
    explicit CompactStr(std::string_view s);
    CompactStr(const CompactStr&) = delete;
    CompactStr& operator=(const CompactStr&) = delete;
    CompactStr(CompactStr&& o) noexcept { std::memcpy(raw_, o.raw_, sizeof raw_); std::memset(o.raw_, 0, sizeof raw_); }
    CompactStr& operator=(CompactStr&& o) noexcept;
    ~CompactStr();
    std::string_view view() const;
    bool is_heap() const { return raw_[0] == 1; }

private:
    alignas(8) unsigned char raw_[24];
};

struct StrEntry {
    CompactStr text;
    uint32_t hash = 0;
};

struct VmUserdata {
    uint32_t has_metatable = 0;
    uint32_t metatable = 0;
    uint64_t payload = 0;
};

inline constexpr std::array<uint32_t, 6> kPoolClassSize{16, 32, 64, 96, 128, 256};
inline constexpr std::array<uint32_t, 6> kPoolBlocksPerPage{8192, 4096, 2048, 1365, 1024, 512};

struct PoolStats {
    int64_t pending_delta = 0;
    std::array<uint32_t, 6> counts{};
    std::array<uint32_t, 6> pages{};
};

void pool_tally(PoolStats& p, uint32_t klass);
void pool_untally(PoolStats& p, uint32_t klass);
void pool_tally_bytes(PoolStats& p, uint64_t bytes);  // no class above 256 bytes
void pool_untally_bytes(PoolStats& p, uint64_t bytes);
PoolState pool_resize(PoolStats& p, PoolState current, uint64_t new_size);
int pool_class_of(uint64_t bytes);  // -1 above 256

struct ChunkRegistry {
    std::vector<std::shared_ptr<const std::string>> names;
    std::unordered_map<std::string, uint32_t> index;
    std::vector<uint64_t> sequence;
    std::vector<std::pair<uint32_t, uint64_t>> parent;
    std::vector<uint32_t> free;
    uint64_t next_sequence = 0;
    uint64_t changes = 0;
    uint64_t countdown = 64;
};

struct VmHeap {
    Arena<StrEntry> strings;
    std::vector<uint32_t> intern_index;
    Arena<VmTable> tables;
    std::unique_ptr<PoolStats> pool_stats = std::make_unique<PoolStats>();
    Arena<VmFunction> functions;
    Arena<VmUpvalue> upvalues;
    Arena<VmUserdata> userdata;
    ChunkRegistry chunks;
    std::string scratch;
    std::vector<VmFunction> dead_natives;
    uint64_t heap_serial = 0;
    uint64_t strtab_size = 32;
    uint64_t buffer_size = 0;
    PoolState buffer_pool{};
    uint64_t bytes_in_use = 128;
    uint64_t threshold = 65536;
    uint64_t trigger = 65536;
    uint64_t collections = 0;
    StrRef memory_error{};
    uint32_t current_owner = 0;
    uint32_t string_limit = 0xFFFFFF;
    uint32_t string_trigger = 0x7FFFFF;
    uint8_t collect_now = 0;
    uint8_t out_of_memory = 0;

    VmHeap();
    VmHeap(const VmHeap&) = delete;
    VmHeap& operator=(const VmHeap&) = delete;

    std::string_view str(VmValue v) const { return strings.at(v.string_index()).text.view(); }
    std::string_view str(uint32_t index) const { return strings.at(index).text.view(); }
    VmTable& table(VmValue v) { return tables.at(v.index()); }
    VmTable& table(uint32_t i) { return tables.at(i); }
    const VmTable& table(uint32_t i) const { return tables.at(i); }
    VmFunction& function(VmValue v) { return functions.at(v.index()); }
    const VmFunction& function(VmValue v) const { return functions.at(v.index()); }
    VmUpvalue& upvalue(uint32_t i) { return upvalues.at(i); }
    VmUserdata& user(VmValue v) { return userdata.at(v.index()); }
    const VmUserdata& user(VmValue v) const { return userdata.at(v.index()); }
    VmValue memory_error_value() const { return memory_error.value(); }
};

// Lua 5.0 string hash.
uint32_t lua_string_hash(std::string_view s);

StrRef heap_intern(VmHeap& h, std::string_view bytes);
inline VmValue heap_intern_value(VmHeap& h, std::string_view bytes) { return heap_intern(h, bytes).value(); }
StrRef heap_out_of_memory(VmHeap& h);
uint32_t heap_new_table(VmHeap& h, uint32_t array_size, uint8_t node_log2);
uint32_t heap_new_function(VmHeap& h, VmFunction f);
// A script closure written straight into its slot (no temporary record, storage reused).
uint32_t heap_new_script_closure(VmHeap& h, const std::shared_ptr<Proto>& p, const uint32_t* upvalues,
                                 size_t count, uint32_t env);
uint32_t heap_new_upvalue(VmHeap& h, VmUpvalue u);
uint32_t heap_new_userdata(VmHeap& h, VmUserdata u);

// Folds the tables' pending byte delta into bytes_in_use (saturating).
void heap_fold_pending(VmHeap& h);
void heap_set_next_threshold(VmHeap& h);
void heap_account_strtab_resize(VmHeap& h, uint64_t new_slots);
void heap_account_buffer(VmHeap& h, uint64_t needed);
void heap_account_proto(VmHeap& h, const Proto& p);
uint32_t heap_register_chunk(VmHeap& h, std::string_view name);

// Substring and case-mapped copies through the heap's scratch buffer.
StrRef heap_intern_substring(VmHeap& h, StrRef s, uint64_t start, uint64_t end);
StrRef heap_intern_mapped(VmHeap& h, StrRef s, uint32_t (*map)(uint32_t));

// One retained closure: kept alive while it may still run.
struct RetainedClosure {
    std::shared_ptr<Proto> proto;
    std::vector<uint32_t> upvalues;
};

// Stop-the-world mark and sweep. Returns the new accounted bytes in use.
uint64_t heap_collect(VmHeap& h, const std::vector<VmValue>& roots,
                      const std::vector<uint32_t>& root_upvalues,
                      const std::vector<RetainedClosure>& retained, StrRef mode_name,
                      const std::vector<PoolState>& vm_pools);

}  // namespace korvath::lua
