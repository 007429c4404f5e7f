// Opens fuzzed bytes as an archive and reads a few names through both read paths.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "korvath/mpq/archive.hpp"
#include "korvath/mpq/file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = memfd_create("mpq-fuzz", MFD_CLOEXEC);
    if (fd < 0) return 0;
    if (write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return 0;
    }
    auto archive = korvath::mpq::mpq_archive_open("/proc/self/fd/" + std::to_string(fd));
    if (archive) {
        for (const char* name : {"(listfile)", "a", "Zat.ini", "DBFilesClient\\Spell.dbc"}) {
            (void)korvath::mpq::mpq_read_file(**archive, name);
            auto file = korvath::mpq::mpq_open_file(**archive, name);
            if (!file) continue;
            uint8_t buf[700];
            for (int i = 0; i < 16; ++i) {
                auto n = korvath::mpq::mpq_file_read(*file, buf);
                if (!n || *n == 0) break;
            }
            (void)korvath::mpq::mpq_file_seek(*file, korvath::mpq::MpqSeekFrom::End, -1);
        }
    }
    close(fd);
    return 0;
}
