#include "korvath/formats/game_data/loose_index.hpp"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "game_data/ascii_case.hpp"
#include "korvath/dbc/utf8.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"
#include "korvath/formats/game_data/folders.hpp"
#include "korvath/mpq/archive.hpp"

namespace korvath::formats {

namespace fs = std::filesystem;
using detail::ascii_lower;
using detail::equal_ignoring_ascii_case;

namespace {

enum class EntryKind : uint8_t { Unknown, Directory, File, Other };

// A path's kind and canonical form, asked of the file system on first use and then kept;
// working either out twice at once gives the same answer.
class PathFacts {
public:
    explicit PathFacts(fs::path p) : full(std::move(p)) {}

    fs::path full;

    // Following links; a path whose status cannot be read is Other.
    EntryKind entry_kind() const {
        EntryKind k = kind_.load(std::memory_order_acquire);
        if (k != EntryKind::Unknown) return k;
        std::error_code ec;
        auto st = fs::status(full, ec);
        k = ec ? EntryKind::Other
               : fs::is_directory(st) ? EntryKind::Directory
               : fs::is_regular_file(st) ? EntryKind::File
                                         : EntryKind::Other;
        kind_.store(k, std::memory_order_release);
        return k;
    }

    // None when the path cannot be made canonical.
    const std::optional<fs::path>& canonical_path() const {
        std::call_once(canonical_once_, [&] {
            std::error_code ec;
            auto c = fs::canonical(full, ec);
            if (!ec) canonical_ = std::move(c);
        });
        return canonical_;
    }

private:
    mutable std::atomic<EntryKind> kind_{EntryKind::Unknown};
    mutable std::once_flag canonical_once_;
    mutable std::optional<fs::path> canonical_;
};

struct DirEntry : PathFacts {
    std::string name;
    std::string lower;

    DirEntry(std::string n, fs::path f) : PathFacts(std::move(f)), name(std::move(n)), lower(ascii_lower(name)) {}
};

struct DirListing {
    std::deque<DirEntry> entries;  // sorted by lower-cased name (stable)
    bool has_backslash = false;
};

using DirListingPtr = std::shared_ptr<const DirListing>;

DirListingPtr list_folder(const fs::path& folder) {
    std::vector<std::string> names = dir_list_names(folder);
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names.size());
    for (auto& n : names) keyed.emplace_back(ascii_lower(n), std::move(n));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto listing = std::make_shared<DirListing>();
    for (auto& [lower, name] : keyed) {
        if (name.find('\\') != std::string::npos) listing->has_backslash = true;
        listing->entries.emplace_back(name, folder / name);
    }
    return listing;
}

struct LooseRoot {
    LooseRoot(fs::path f, bool install) : folder(std::move(f)), install_folder(install), facts(folder) {}

    fs::path folder;
    bool install_folder = false;
    // The root folder's kind and canonical path, worked out on first use.
    PathFacts facts;

    // The canonical path, or the folder itself when it has none.
    const fs::path& canonical() const {
        const auto& c = facts.canonical_path();
        return c ? *c : folder;
    }
    mutable std::mutex mutex;
    mutable std::unordered_map<std::string, DirListingPtr> listings;

    DirListingPtr listing(const fs::path& f) const {
        const std::string key = f.string();
        {
            std::lock_guard lock(mutex);
            if (auto it = listings.find(key); it != listings.end()) return it->second;
        }
        auto made = list_folder(f);  // the file system is read without the lock
        std::lock_guard lock(mutex);
        return listings.try_emplace(key, std::move(made)).first->second;
    }
};

bool ends_with_ignoring_case(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && equal_ignoring_ascii_case(s.substr(s.size() - tail.size()), tail);
}

std::string_view extension_of(std::string_view lname) {
    auto dot = lname.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : lname.substr(dot + 1);
}

}  // namespace

class LooseIndex {
public:
    std::deque<LooseRoot> roots;  // the data folder's root last
    mutable std::mutex cache_mutex;
    mutable std::unordered_map<std::string, std::optional<FileSource>> cache;

    std::optional<FileSource> search(const LooseRoot& root, const fs::path& folder,
                                     const std::string& prefix, std::string_view rest) const;
    bool skipped_folder(const LooseRoot& root, const std::string& rel, const DirEntry& e) const;
};

bool LooseIndex::skipped_folder(const LooseRoot& root, const std::string& rel,
                                const DirEntry& e) const {
    if (rel.size() <= 5 && std::string_view("Data\\").substr(0, rel.size()) == rel) return true;
    if (equal_ignoring_ascii_case(rel, "Interface\\AddOns")) return true;
    if (root.install_folder && (equal_ignoring_ascii_case(rel, "Interface\\ZevirIRO") ||
                                equal_ignoring_ascii_case(rel, "Interface\\RaruZUZ")))
        return true;
    if (!roots.empty()) {
        // A data folder without a canonical path is compared as written.
        const auto& c = e.canonical_path();
        if (c && *c == roots.back().canonical()) return true;
    }
    return false;
}

std::optional<FileSource> LooseIndex::search(const LooseRoot& root, const fs::path& folder,
                                             const std::string& prefix, std::string_view rest) const {
    const DirListingPtr listing = root.listing(folder);
    const auto& entries = listing->entries;
    std::vector<const DirEntry*> candidates;
    if (listing->has_backslash) {
        for (const auto& e : entries) candidates.push_back(&e);
    } else {
        auto add_named = [&](std::string_view lname) {
            auto lo = std::lower_bound(entries.begin(), entries.end(), lname,
                                       [](const DirEntry& e, std::string_view n) { return e.lower < n; });
            for (; lo != entries.end() && lo->lower == lname; ++lo) candidates.push_back(&*lo);
        };
        const size_t slash = rest.find('\\');
        add_named(rest.substr(0, slash));
        if (slash == std::string_view::npos) add_named(std::string(rest) + ".mpq");
    }
    for (const DirEntry* e : candidates) {
        const std::string& lname = e->lower;
        const bool descend = rest.size() > lname.size() && rest.starts_with(lname) && rest[lname.size()] == '\\';
        const std::string_view ext = extension_of(lname);
        bool whole = false;
        if (ext != "bz") {
            whole = rest == lname ||
                    (ext == "mpq" && rest == std::string_view(lname).substr(0, lname.size() - 4));
        }
        if (!descend && !whole) continue;
        const std::string rel = prefix.empty() ? e->name : prefix + "\\" + e->name;
        const EntryKind kind = e->entry_kind();
        if (kind == EntryKind::File && whole) {
            if (ends_with_ignoring_case(rel, ".mpq")) {
                std::string_view last = rel;
                last = last.substr(last.rfind('\\') == std::string_view::npos ? 0 : last.rfind('\\') + 1);
                return FileSource{FileSource::Kind::Mpq, e->full, std::string(last.substr(0, last.size() - 4))};
            }
            return FileSource{FileSource::Kind::Loose, e->full, {}};
        }
        if (kind == EntryKind::Directory && descend && !skipped_folder(root, rel, *e)) {
            if (auto found = search(root, e->full, rel, rest.substr(lname.size() + 1))) return found;
        }
    }
    return std::nullopt;
}

LooseIndexPtr loose_index_build_at(std::optional<fs::path> data_dir) {
    auto index = std::make_shared<LooseIndex>();
    if (!data_dir) return index;
    if (data_dir->has_parent_path()) index->roots.emplace_back(data_dir->parent_path(), true);
    index->roots.emplace_back(*data_dir, false);
    return index;
}

LooseIndexPtr loose_index_build() { return loose_index_build_at(find_game_data_dir()); }

std::shared_ptr<LooseIndexCell> loose_index_cell_get() {
    static auto cell = std::make_shared<LooseIndexCell>(&loose_index_build);  // process-wide
    return cell;
}

LooseIndexPtr loose_index_get(LooseIndexCell& cell) {
    {
        std::shared_lock read(cell.lock_);
        if (cell.index_) return cell.index_;
    }
    std::unique_lock write(cell.lock_);
    if (!cell.index_) cell.index_ = cell.builder_();
    return cell.index_;
}

void loose_index_invalidate(LooseIndexCell& cell) {
    std::unique_lock write(cell.lock_);
    cell.index_.reset();
    cell.generation_.fetch_add(1, std::memory_order_acq_rel);
}

uint64_t loose_index_generation(const LooseIndexCell& cell) {
    return cell.generation_.load(std::memory_order_acquire);
}

std::optional<FileSource> loose_resolve(const LooseIndex& index, std::string_view path) {
    std::string key = ascii_lower(path);
    {
        std::lock_guard lock(index.cache_mutex);
        if (auto it = index.cache.find(key); it != index.cache.end()) return it->second;
    }
    std::optional<FileSource> found;
    for (const auto& root : index.roots) {
        if (root.facts.entry_kind() != EntryKind::Directory) continue;  // nothing to list
        found = index.search(root, root.folder, {}, key);
        if (found) break;
    }
    std::lock_guard lock(index.cache_mutex);
    return index.cache.try_emplace(std::move(key), std::move(found)).first->second;
}

std::optional<FileSource> loose_resolve_with_mode(const LooseIndex& index, std::string_view path,
                                                  LooseLookup mode) {
    switch (mode) {
        case LooseLookup::Never: return std::nullopt;
        case LooseLookup::Path: return loose_resolve(index, path);
        case LooseLookup::NameThenPath: {
            const auto slash = path.rfind('\\');
            if (auto found = loose_resolve(index, slash == std::string_view::npos ? path : path.substr(slash + 1)))
                return found;
            return loose_resolve(index, path);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> file_source_read(const FileSource& source) {
    if (source.kind == FileSource::Kind::Loose) {
        auto bytes = fs_read_file(source.path);
        if (!bytes) return std::nullopt;
        return std::move(*bytes);
    }
    auto archive = mpq::mpq_archive_open(source.path);
    if (!archive) return std::nullopt;
    auto bytes = mpq::mpq_read_file(**archive, source.inner_name);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

}  // namespace korvath::formats
