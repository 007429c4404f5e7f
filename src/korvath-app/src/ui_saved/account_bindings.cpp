#include "ui_saved/account_bindings.hpp"

#include <algorithm>
#include <unordered_map>

#include "cvars/name_fold.hpp"
#include "cvars/number_text.hpp"
#include "korvath/core/log.hpp"
#include "local_state/atomic_write.hpp"
#include "local_state/state_file_read.hpp"
#include "local_state/state_root.hpp"

namespace korvath::app::ui_saved {

namespace fs = std::filesystem;

namespace {

std::string upper_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
    return out;
}

// Groups pairs by action; `fold` matches actions without regard to ASCII case.
std::vector<BindingOverride> group_by_action(const std::vector<BindingPair>& pairs, bool fold) {
    std::vector<BindingOverride> groups;
    for (const BindingPair& pair : pairs) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const BindingOverride& g) {
            return fold ? cvars::names_equal_folded(g.action, pair.action)
                        : g.action == pair.action;
        });
        if (it == groups.end()) it = groups.insert(groups.end(), BindingOverride{pair.action, {}});
        it->keys.push_back(pair.key);
    }
    return groups;
}

}  // namespace

std::vector<BindingOverride> bindings_parse(std::string_view text) {
    std::vector<BindingOverride> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = cvars::trim_unicode_space(line);
        if (line.empty() || line.starts_with('#')) continue;
        auto [first, rest] = cvars::split_first_word(line);
        if (first != "bind") continue;
        auto [action, keys] = cvars::split_first_word(rest);
        if (action.empty()) continue;
        BindingOverride group{upper_ascii(action), {}};
        while (!keys.empty()) {
            auto [key, more] = cvars::split_first_word(keys);
            group.keys.push_back(upper_ascii(key));
            keys = more;
        }
        out.push_back(std::move(group));
    }
    return out;
}

std::vector<BindingPair> bindings_merge(const std::vector<BindingOverride>& overrides,
                                        const std::vector<BindingPair>& defaults) {
    // Pairs are appended and marked dead instead of erased, with indexes by key and by folded
    // action, so a long file costs time in proportion to its length.
    std::vector<BindingPair> pairs = defaults;
    std::vector<bool> dead(pairs.size(), false);
    std::unordered_multimap<std::string, size_t> by_key;
    std::unordered_multimap<std::string, size_t, cvars::FoldedHash, cvars::FoldedEqual> by_action;
    auto index = [&](size_t i) {
        by_key.emplace(pairs[i].key, i);
        by_action.emplace(pairs[i].action, i);
    };
    for (size_t i = 0; i < pairs.size(); ++i) index(i);
    for (const BindingOverride& group : overrides) {
        auto [first, last] = by_action.equal_range(group.action);
        for (auto it = first; it != last; ++it) dead[it->second] = true;
        by_action.erase(first, last);
        for (const std::string& key : group.keys) {
            auto [kfirst, klast] = by_key.equal_range(key);
            for (auto it = kfirst; it != klast; ++it) dead[it->second] = true;
            by_key.erase(kfirst, klast);
        }
        for (const std::string& key : group.keys) {
            pairs.push_back({key, group.action});
            dead.push_back(false);
            index(pairs.size() - 1);
        }
    }
    std::vector<BindingPair> merged;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (!dead[i]) merged.push_back(std::move(pairs[i]));
    return merged;
}

std::vector<BindingOverride> bindings_group(const std::vector<BindingPair>& pairs) {
    return group_by_action(pairs, false);
}

std::string bindings_diff_text(const std::vector<BindingOverride>& player,
                               const std::vector<BindingPair>& defaults) {
    const std::vector<BindingOverride> default_groups = group_by_action(defaults, true);
    auto line = [](const BindingOverride& group) {
        std::string text = "bind " + group.action;
        for (const std::string& key : group.keys) text += " " + key;
        return text + "\n";
    };
    std::string out(kBindingsHeader);
    for (const BindingOverride& group : player) {
        auto def = std::find_if(default_groups.begin(), default_groups.end(), [&](const auto& d) {
            return cvars::names_equal_folded(d.action, group.action);
        });
        if (def == default_groups.end() || def->keys != group.keys) out += line(group);
    }
    for (const BindingOverride& def : default_groups) {
        const bool mentioned = std::any_of(player.begin(), player.end(), [&](const auto& group) {
            return cvars::names_equal_folded(def.action, group.action);
        });
        if (!mentioned && !def.keys.empty()) out += line({def.action, {}});
    }
    return out;
}

std::optional<fs::path> bindings_account_path() {
    auto root = local_state::local_state_root();
    if (!root) return std::nullopt;
    return *root / "bindings" / "account.txt";
}

std::vector<BindingPair> bindings_account_load(const std::vector<BindingPair>& defaults) {
    auto path = bindings_account_path();
    if (!path) return defaults;
    auto text = local_state::read_state_file(*path);
    if (!text || !*text) return defaults;
    return bindings_merge(bindings_parse(**text), defaults);
}

void bindings_account_save(const std::vector<BindingPair>& pairs,
                           const std::vector<BindingPair>& defaults) {
    auto path = bindings_account_path();
    if (!path) return;
    if (auto ec = local_state::write_file_atomic(
            *path, bindings_diff_text(bindings_group(pairs), defaults)))
        korvath::log::logger("korvath_app::ui_saved")
            .warn("bindings: saving {}: {}", path->string(), ec.message());
}

}  // namespace korvath::app::ui_saved
