#include <gtest/gtest.h>

#include "korvath/ui/script/message_catalog.hpp"

namespace korvath::ui {
namespace {

TEST(MessageCatalog, KeysFindTheirRows) {
    const struct {
        const char* key;
        int position;  // -1: not checked
        uint8_t surface;
        uint8_t chat_type;
        uint8_t sound_code;
        const char* sound;
    } cases[] = {
        {"ERR_INV_FULL", 0, 2, 10, 0, nullptr},
        {"ERR_RECEIVE_ITEM_S", 38, 0, 10, 68, "ITEMGENERICSOUND"},
        {"ERR_SKILL_UP_SI", 54, 0, 23, 68, nullptr},
        {"ERR_FILTERING_YOU_S", 464, 0, 10, 68, nullptr},
        {"ERR_BUTTON_LOCKED", -1, 2, 10, 61, nullptr},
    };
    for (const auto& c : cases) {
        const auto row = ui_error_key_lookup(c.key);
        ASSERT_TRUE(row) << c.key;
        if (c.position >= 0) {
            EXPECT_EQ(row->position, c.position) << c.key;
        }
        EXPECT_EQ(row->surface, c.surface) << c.key;
        EXPECT_EQ(row->chat_type, c.chat_type) << c.key;
        EXPECT_EQ(row->sound_code, c.sound_code) << c.key;
        EXPECT_EQ(row->sound, c.sound ? std::optional<std::string_view>(c.sound) : std::nullopt) << c.key;
    }
    EXPECT_EQ(ui_error_key_lookup("ERR_INV_FULL")->code(), 0x0000'0002'0a00'0000u);
    for (const char* missing : {"err_inv_full", "", "ERR_INV_FUL", "ERR_INV_FULLX"}) EXPECT_FALSE(ui_error_key_lookup(missing)) << missing;
}

}  // namespace
}  // namespace korvath::ui
