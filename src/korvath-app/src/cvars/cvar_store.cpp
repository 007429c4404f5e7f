#include "cvars/cvar_store.hpp"

#include <algorithm>

#include "cvars/number_text.hpp"
#include "korvath/core/log.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::app::cvars {

namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::cvars"); }

}  // namespace

const Cvar* CvarStore::find(std::string_view name) const {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &cvars[it->second];
}

Cvar* CvarStore::find(std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &cvars[it->second];
}

void CvarStore::mark_dirty() {
    dirty = true;
    write_failed = false;
    last_change = std::chrono::steady_clock::now();
}

bool cvar_is_numeric(const Cvar& cvar) { return is_cvar_number(cvar.default_value); }

std::map<std::string, std::string>::const_iterator find_file_key(
    const std::map<std::string, std::string>& file_values, std::string_view name) {
    return std::find_if(file_values.begin(), file_values.end(),
                        [&](const auto& entry) { return names_equal_folded(entry.first, name); });
}

std::optional<size_t> cvar_lookup(const CvarStore& store, std::string_view name) {
    auto it = store.index.find(name);
    if (it == store.index.end()) return std::nullopt;
    return it->second;
}

void cvar_store_push(CvarStore& store, Cvar record) {
    store.index.emplace(fold_name(record.name), store.cvars.size());
    store.cvars.push_back(std::move(record));
}

void cvar_register(CvarStore& store, std::string_view name, std::string_view default_value) {
    if (store.find(name)) return;
    auto file = find_file_key(store.file_values, name);
    Cvar record{
        .name = std::string(name),
        .default_value = std::string(default_value),
        .value = file != store.file_values.end() ? file->second : std::string(default_value),
        .addon = true};
    cvar_store_push(store, std::move(record));
}

CvarSetResult cvar_set(CvarStore& store, std::string_view name, std::string_view value,
                       bool from_script) {
    Cvar* cvar = store.find(name);
    if (!cvar) {
        log().warn("cvar {}: not registered — write ignored", name);
        return CvarSetResult::Unknown;
    }
    if (cvar_is_numeric(*cvar) && !is_cvar_number(value)) {
        log().warn("cvar {}: unparseable value '{}' refused (still {})", cvar->name, value,
                   cvar->value);
        if (from_script) store.script_mirror.push_back({cvar->name, cvar->value});
        return CvarSetResult::NotANumber;
    }
    if (!from_script && cvar->validator) {
        CvarVerdict verdict = cvar->validator(value, cvar->value);
        if (verdict.message) store.console_lines.push_back(std::move(*verdict.message));
        if (!verdict.accept) return CvarSetResult::Refused;
    }
    if (cvar->staged_apply) {
        if (value == cvar->value) {
            cvar->staged.reset();
            return CvarSetResult::Unchanged;
        }
        if (cvar->staged && value == *cvar->staged) return CvarSetResult::Unchanged;
        cvar->staged = std::string(value);
        return CvarSetResult::Staged;
    }
    if (value == cvar->value) return CvarSetResult::Unchanged;
    std::string old = std::exchange(cvar->value, std::string(value));
    store.changes.push_back({cvar->name, std::move(old), cvar->value});
    if (!from_script) store.script_mirror.push_back({cvar->name, cvar->value});
    store.mark_dirty();
    return CvarSetResult::Changed;
}

void cvar_set_session(CvarStore& store, std::string_view name,
                      std::optional<std::string_view> value) {
    store.session_owned.emplace(fold_name(name));
    if (!value) return;
    Cvar* cvar = store.find(name);
    if (!cvar) {
        log().warn("cvar {}: not registered — session value ignored", name);
        return;
    }
    if (cvar->value == *value) return;
    cvar->value = std::string(*value);
    cvar->staged.reset();
    store.script_mirror.push_back({cvar->name, cvar->value});
}

bool cvar_mirror(CvarStore& store, std::string_view name, std::string_view value) {
    Cvar* cvar = store.find(name);
    if (!cvar) {
        log().warn("cvar {}: not registered — mirror ignored", name);
        return false;
    }
    if (cvar->value == value) return false;
    cvar->value = std::string(value);
    cvar->staged.reset();
    store.script_mirror.push_back({cvar->name, cvar->value});
    store.mark_dirty();
    return true;
}

bool cvar_is_session_owned(const CvarStore& store, std::string_view name) {
    return store.session_owned.contains(name);
}

std::optional<std::string> cvar_take_file_value(CvarStore& store, std::string_view name) {
    if (store.find(name)) return std::nullopt;
    auto it = find_file_key(store.file_values, name);
    if (it == store.file_values.end()) return std::nullopt;
    std::string value = it->second;
    store.file_values.erase(it);
    store.mark_dirty();
    return value;
}

void cvar_apply_script_queue(CvarStore& store, CvarScriptQueue& queue) {
    for (const auto& [name, default_value] : std::exchange(queue.registrations, {}))
        cvar_register(store, name, default_value);
    for (const auto& [name, value] : std::exchange(queue.sets, {}))
        cvar_set(store, name, value, true);
    store.script_counter = std::max(store.script_counter, queue.counter);
    for (auto& line : std::exchange(queue.output_lines, {}))
        store.console_lines.push_back(std::move(line));
}

void cvar_flush_console_lines(CvarStore& store) {
    for (const auto& line : std::exchange(store.console_lines, {})) log().info("console: {}", line);
}

size_t cvar_apply_staged_gx(CvarStore& store) {
    size_t changed = 0;
    for (Cvar& cvar : store.cvars) {
        if (!cvar.name.starts_with("gx") || !cvar.staged) continue;
        std::string staged = std::move(*cvar.staged);
        cvar.staged.reset();
        if (staged == cvar.value) continue;
        std::string old = std::exchange(cvar.value, std::move(staged));
        store.changes.push_back({cvar.name, std::move(old), cvar.value});
        store.script_mirror.push_back({cvar.name, cvar.value});
        ++changed;
    }
    if (changed) store.mark_dirty();
    return changed;
}

void cvar_deliver_changes(platform::World& world) {
    auto* store = world.get_resource_mut<CvarStore>();
    if (!store) return;
    for (auto& change : std::exchange(store->changes, {})) world.trigger(std::move(change));
}

void cvar_changes_dispatch(platform::World& world, CvarScriptQueue* script_queue) {
    auto* store = world.get_resource_mut<CvarStore>();
    if (!store) return;
    if (script_queue) cvar_apply_script_queue(*store, *script_queue);
    cvar_flush_console_lines(*store);
    store->script_mirror.clear();
    cvar_deliver_changes(world);
}

}  // namespace korvath::app::cvars
