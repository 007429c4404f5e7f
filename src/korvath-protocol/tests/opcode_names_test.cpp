#include "korvath/protocol/opcode_names.hpp"

#include <gtest/gtest.h>

#include <set>

namespace korvath::protocol {
namespace {

TEST(OpcodeNames, LookupsAndGaps) {
    EXPECT_EQ(opcode_name(0), "MSG_NULL_ACTION");
    EXPECT_EQ(opcode_name(0x33B), "SMSG_DEFENSE_MESSAGE");
    EXPECT_EQ(opcode_name(0x1ED), "CMSG_AUTH_SESSION");
    EXPECT_EQ(opcode_name(0x1EE), "SMSG_AUTH_RESPONSE");
    for (uint32_t gap : {0x13Fu, 0x140u, 0x33Au, 0x33Cu, 0x400u, 0xFFFFu})
        EXPECT_EQ(opcode_name(static_cast<uint16_t>(gap)), std::nullopt) << gap;
    EXPECT_EQ(opcode_name_or_unknown(0x140), "?");
}

TEST(OpcodeNames, TableIsSortedAndNamesAreUnique) {
    std::set<std::string_view> names;
    for (size_t i = 0; i < OPCODE_NAMES.size(); ++i) {
        if (i) {
            EXPECT_LT(OPCODE_NAMES[i - 1].opcode, OPCODE_NAMES[i].opcode);
        }
        EXPECT_TRUE(names.insert(OPCODE_NAMES[i].name).second) << OPCODE_NAMES[i].name;
    }
}

}  // namespace
}  // namespace korvath::protocol
