// Opens fuzzed bytes as an archive and reads what its tables hold: every file the hash table
// points at (by block index, whole and as a stream) and the names its listfile gives (by path),
// a bounded number of each.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "file/entry.hpp"
#include "korvath/mpq/archive.hpp"
#include "korvath/mpq/file.hpp"

using namespace korvath::mpq;

namespace {

constexpr size_t kMaxEntries = 32;
constexpr size_t kMaxNames = 16;
constexpr int kMaxStreamReads = 16;

// Reads the file in steps through the stream, then seeks around.
void stream(korvath::Result<MpqFile> file) {
    if (!file) return;
    uint8_t buf[700];
    for (int i = 0; i < kMaxStreamReads; ++i) {
        auto n = mpq_file_read(*file, buf);
        if (!n || *n == 0) break;
    }
    (void)mpq_file_seek(*file, MpqSeekFrom::End, -1);
    (void)mpq_file_read(*file, buf);
    (void)mpq_file_seek(*file, MpqSeekFrom::Current, -2);
    (void)mpq_file_read(*file, buf);
}

void read_entries(const MpqArchive& archive) {
    std::set<uint32_t> seen;
    for (const MpqHashEntry& slot : archive.hashes) {
        if (seen.size() == kMaxEntries) break;
        if (slot.block_index >= archive.blocks.size() || !seen.insert(slot.block_index).second)
            continue;
        const MpqBlockEntry* entry = &archive.blocks[slot.block_index];
        (void)detail::read_entry(archive, entry, "entry");
        stream(detail::open_entry(archive, entry, "entry"));
    }
}

void read_listed(const MpqArchive& archive) {
    auto list = mpq_read_file(archive, "(listfile)");
    if (!list) return;
    std::string_view text(reinterpret_cast<const char*>(list->data()), list->size());
    size_t names = 0;
    while (!text.empty() && names < kMaxNames) {
        const size_t end = text.find_first_of("\r\n;");
        const std::string_view name = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (name.empty()) continue;
        ++names;
        (void)mpq_contains(archive, name);
        (void)mpq_is_delete_marker(archive, name);
        (void)mpq_file_size(archive, name);
        (void)mpq_read_file(archive, name);
        stream(mpq_open_file(archive, name));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = memfd_create("mpq-fuzz", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return 0;
    }
    auto archive = mpq_archive_open("/proc/self/fd/" + std::to_string(fd));
    if (archive) {
        read_entries(**archive);
        read_listed(**archive);
    }
    close(fd);
    return 0;
}
