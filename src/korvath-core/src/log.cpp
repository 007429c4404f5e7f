#include "korvath/core/log.hpp"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <spdlog/sinks/stdout_sinks.h>

namespace korvath::log {

namespace {

std::optional<Level> parse_level(std::string_view word) {
    static constexpr std::pair<std::string_view, Level> kLevels[] = {
        {"trace", Level::trace}, {"debug", Level::debug}, {"info", Level::info},
        {"warn", Level::warn},   {"warning", Level::warn}, {"error", Level::err},
        {"err", Level::err},     {"critical", Level::critical}, {"off", Level::off},
    };
    for (auto& [name, level] : kLevels)
        if (name == word) return level;
    return std::nullopt;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

struct Registry {
    std::mutex mutex;
    LevelFilter filter;
    std::shared_ptr<spdlog::sinks::sink> sink;
    std::unordered_map<std::string, std::unique_ptr<spdlog::logger>> loggers;

    Registry() {
        const char* env = std::getenv("SPDLOG_LEVEL");
        filter = LevelFilter::parse(env ? env : "");
        sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        // level, target, message
        sink->set_pattern("%Y-%m-%dT%H:%M:%S.%fZ %l %n: %v");
    }
};

Registry& registry() {
    // The process-wide logger table. Never destroyed: threads still running while the process
    // exits (the network threads) may log until the very end.
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

LevelFilter LevelFilter::parse(std::string_view spec) {
    LevelFilter f;
    while (!spec.empty()) {
        auto comma = spec.find(',');
        auto item = trim(spec.substr(0, comma));
        spec = comma == std::string_view::npos ? std::string_view{} : spec.substr(comma + 1);
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string_view::npos) {
            if (auto level = parse_level(item)) f.fallback = *level;
            continue;
        }
        auto target = trim(item.substr(0, eq));
        auto level = parse_level(trim(item.substr(eq + 1)));
        if (target.empty() || !level) continue;
        bool replaced = false;
        for (auto& [name, l] : f.targets)
            if (name == target) {
                l = *level;
                replaced = true;
            }
        if (!replaced) f.targets.emplace_back(std::string(target), *level);
    }
    return f;
}

Level LevelFilter::level_for(std::string_view target) const {
    Level best = fallback;
    size_t best_len = 0;
    bool found = false;
    for (auto& [name, level] : targets) {
        if (target.size() < name.size() || target.substr(0, name.size()) != name) continue;
        bool boundary = target.size() == name.size() || target.substr(name.size(), 2) == "::";
        if (!boundary) continue;
        if (!found || name.size() > best_len) {
            best = level;
            best_len = name.size();
            found = true;
        }
    }
    return best;
}

spdlog::logger& logger(std::string_view target) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.loggers.find(std::string(target));
    if (it != r.loggers.end()) return *it->second;
    auto made = std::make_unique<spdlog::logger>(std::string(target), r.sink);
    made->set_level(r.filter.level_for(target));
    auto& ref = *made;
    r.loggers.emplace(std::string(target), std::move(made));
    return ref;
}

void set_filter(LevelFilter filter) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.filter = std::move(filter);
    for (auto& [name, l] : r.loggers) l->set_level(r.filter.level_for(name));
}

LevelFilter filter() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.filter;
}

}  // namespace korvath::log
