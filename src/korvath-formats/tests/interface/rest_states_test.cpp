#include "korvath/formats/interface/rest_states.hpp"

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;

TEST(RestStates, AFactorOfAnotherKindLeavesTheRowOut) {
    const std::vector<DbcField> int_factor = {{DbcFieldKind::U32, 1}, {DbcFieldKind::U32, 0}, {DbcFieldKind::U32, 0x3F800000}};
    const std::vector<DbcField> float_factor = {{DbcFieldKind::U32, 2}, {DbcFieldKind::U32, 0}, {DbcFieldKind::F32, 0x3F800000}};
    const auto rest = exhaustion_from_table(dbc::DbcTable::from_rows({}, {int_factor, float_factor}, {0}), 0);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].factor, 1.0f);
}

}  // namespace
}  // namespace korvath::formats
