#pragma once
// Loose files of the install: files in the install folder or its data folder under the paths
// the archives use, found ignoring ASCII case, possibly wrapped in a one-file MPQ named after
// the file ("Bar.blp.mpq" holding "Bar.blp").
//
//   auto cell = loose_index_cell_get();
//   auto index = loose_index_get(*cell);
//   if (auto source = loose_resolve(*index, "Interface\\Icons\\Foo.blp"))
//       auto bytes = file_source_read(*source);
//
// Users that derive caches from the index remember loose_index_generation and drop them when it
// changes (after loose_index_invalidate).

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::formats {

struct FileSource {
    enum class Kind : uint8_t { Loose, Mpq };
    Kind kind = Kind::Loose;
    std::filesystem::path path;  // the file, or the archive that wraps it
    std::string inner_name;      // the file's name inside the archive (Mpq only)
    friend bool operator==(const FileSource&, const FileSource&) = default;
};

enum class LooseLookup : uint8_t { Never = 0, Path = 1, NameThenPath = 2 };

class LooseIndex;
using LooseIndexPtr = std::shared_ptr<const LooseIndex>;

class LooseIndexCell {
public:
    explicit LooseIndexCell(std::function<LooseIndexPtr()> builder) : builder_(std::move(builder)) {}

private:
    friend LooseIndexPtr loose_index_get(LooseIndexCell& cell);
    friend void loose_index_invalidate(LooseIndexCell& cell);
    friend uint64_t loose_index_generation(const LooseIndexCell& cell);

    std::function<LooseIndexPtr()> builder_;
    std::shared_mutex lock_;
    LooseIndexPtr index_;
    std::atomic<uint64_t> generation_{0};
};

// The process-wide cell, created on first use with loose_index_build as its builder.
std::shared_ptr<LooseIndexCell> loose_index_cell_get();

// A new index over the folder find_game_data_dir gives (no roots when there is none).
LooseIndexPtr loose_index_build();
// A new index over the given data folder.
LooseIndexPtr loose_index_build_at(std::optional<std::filesystem::path> data_dir);

LooseIndexPtr loose_index_get(LooseIndexCell& cell);
void loose_index_invalidate(LooseIndexCell& cell);
uint64_t loose_index_generation(const LooseIndexCell& cell);

// The source of an archive-style path (backslash-separated, any case), or none.
std::optional<FileSource> loose_resolve(const LooseIndex& index, std::string_view path);
std::optional<FileSource> loose_resolve_with_mode(const LooseIndex& index, std::string_view path,
                                                  LooseLookup mode);

// The source's bytes, or none when they cannot be read.
std::optional<std::vector<uint8_t>> file_source_read(const FileSource& source);

}  // namespace korvath::formats
