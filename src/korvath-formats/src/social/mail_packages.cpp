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
    detail::for_each_record(kPackageColumns, table, data.locale_index,
                            [&](uint32_t, PackageRecord r) { out.push_back(std::move(r)); });
    return out;
}

}  // namespace korvath::formats
