#include <fstream>
#include <system_error>

#include "korvath/ui/loader/markup_host.hpp"

namespace korvath::ui::loader {
namespace {

bool inside(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *r != *p) return false;
    }
    return p != path.end();
}

}  // namespace

FolderFileProvider::FolderFileProvider(std::filesystem::path root) {
    std::error_code error;
    root_ = std::filesystem::canonical(root, error);
    if (error) root_.clear();
}

std::optional<std::string> FolderFileProvider::read(std::string_view path) const {
    if (root_.empty() || !provider_path_allowed(path)) return std::nullopt;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(root_ / std::filesystem::path(path), error);
    if (error || !inside(root_, file) || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace korvath::ui::loader
