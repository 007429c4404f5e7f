#include "cvars/config_save.hpp"

#include <cstdio>
#include <cstring>

#include "cvars/number_text.hpp"
#include "korvath/core/log.hpp"
#include "local_state/atomic_write.hpp"

namespace korvath::app::cvars {

namespace fs = std::filesystem;

namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::cvars"); }

// Sets a malformed file aside so that the next save does not replace what the player wrote.
void set_aside(CvarStore& store, const fs::path& path) {
    fs::path bad = path;
    bad += ".bad";
    if (std::rename(path.c_str(), bad.c_str()) == 0) {
        log().warn("config: the malformed file is kept as {}", bad.string());
        return;
    }
    log().warn("config: cannot keep the malformed file as {}: {} — {} is not written this run",
               bad.string(), std::strerror(errno), path.string());
    store.file_held = true;
}

void apply_entry(CvarStore& store, const std::string& key, const std::string& value) {
    Cvar* cvar = store.find(key);
    if (!cvar) {
        log().warn("config: unknown cvar '{}' — preserved, not applied", key);
        return;
    }
    if (cvar_is_session_owned(store, key)) {
        log().info("config: {} is owned by this session, not the file (file value kept)", key);
        return;
    }
    if (cvar_is_numeric(*cvar) && !is_cvar_number(value)) {
        log().warn("config: {}: unparseable value '{}' ignored", key, value);
        return;
    }
    bool accepted = true;
    if (cvar->validator) {
        CvarVerdict verdict = cvar->validator(value, cvar->value);
        if (verdict.message) store.console_lines.push_back(std::move(*verdict.message));
        accepted = verdict.accept;
    }
    if (value == cvar->value) return;
    std::string old = std::exchange(cvar->value, value);
    cvar->staged.reset();
    if (accepted) store.changes.push_back({cvar->name, std::move(old), value});
}

}  // namespace

void local_config_apply(CvarStore& store, const LocalConfigLoad& loaded) {
    if (!loaded) {
        const LocalConfigError& error = loaded.error();
        log().warn("{}", error.message);
        if (error.malformed)
            set_aside(store, error.path);
        else
            store.file_held = true;
        return;
    }
    if (!*loaded) return;
    for (const auto& [key, value] : **loaded) apply_entry(store, key, value);
    store.file_values = **loaded;
}

void cvars_write_local_config(CvarStore& store) {
    auto path = local_config_path();
    if (!path || store.file_held) {
        store.dirty = false;
        return;
    }
    LocalConfigMap copy = store.file_values;
    for (const Cvar& cvar : store.cvars) {
        if (cvar_is_session_owned(store, cvar.name)) continue;
        auto key = find_file_key(copy, cvar.name);
        if (cvar.value != cvar.default_value) {
            if (key != copy.end())
                copy.find(key->first)->second = cvar.value;
            else
                copy.emplace(cvar.name, cvar.value);
        } else if (key != copy.end()) {
            copy.erase(key);
        }
    }
    if (auto ec = local_state::write_file_atomic(*path, local_config_text(copy))) {
        log().warn("config: cannot write {}: {}", path->string(), ec.message());
        store.write_failed = true;
        return;
    }
    store.file_values = std::move(copy);
    store.dirty = false;
    store.write_failed = false;
}

bool config_save_due(const CvarStore& store, MonotonicInstant now) {
    if (!store.dirty || store.write_failed) return false;
    return !store.last_change || now - *store.last_change >= std::chrono::seconds(1);
}

}  // namespace korvath::app::cvars
