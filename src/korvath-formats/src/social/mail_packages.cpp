#include "korvath/formats/social/mail_packages.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using Package = PackageRecord;
constexpr detail::TableColumns kPackageColumns{
    "Package", 12,
    column<&Package::id>(0),
    column<&Package::icon>(1),
    column<&Package::cost>(2),
    column<&Package::name, detail::Localized>(3),
};

}  // namespace

Result<std::vector<PackageRecord>> packages_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kPackageColumns));
    std::vector<PackageRecord> out;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        out.push_back(detail::read_record(kPackageColumns, table, row, data.locale_index));
    }
    return out;
}

}  // namespace korvath::formats
