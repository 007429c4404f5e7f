#pragma once
// A folder under the system's temporary folder, removed with everything in it on destruction.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace korvath::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes a file below the folder, making the folders on the way.
    std::filesystem::path write(std::string_view relative, std::span<const uint8_t> bytes) const;
    std::filesystem::path write(std::string_view relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};

// Sets an environment variable for the life of the object and restores the old value after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);  // value nullptr: unset
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

}  // namespace korvath::testing
