#include "korvath/testing/install/mini_install.hpp"

#include <fstream>
#include <system_error>

#include "korvath/testing/mpq/mpq_builder.hpp"

namespace korvath::testing {

namespace fs = std::filesystem;

namespace {

Result<void> write_bytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) return std::unexpected(Error("cannot write " + file.string()));
    return {};
}

}  // namespace

Result<fs::path> write_mini_install(const fs::path& dir) {
    const fs::path data = dir / "Data";
    std::error_code ec;
    fs::create_directories(data, ec);
    if (ec) return std::unexpected(Error(data.string() + ": " + ec.message()));

    // The base archive with the settings file that names the locale.
    auto dbc = MpqBuilder()
                   .listfile(true)
                   .add("Zat.ini", "[zat config]\r\nLanguage=enUS\r\nCountry=US\r\n")
                   .build();
    if (auto written = write_bytes(data / "dbc.MPQ", dbc); !written)
        return std::unexpected(written.error());
    auto patch = MpqBuilder().listfile(true).add("Patch\\readme.txt", "mini install\n").build();
    if (auto written = write_bytes(data / "patch.MPQ", patch); !written)
        return std::unexpected(written.error());
    return data;
}

}  // namespace korvath::testing
