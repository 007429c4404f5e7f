#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "object_fixture.hpp"

namespace korvath::ui {
namespace {

using testing::ObjectTestState;

TEST(ObjectInstall, RegistryTablesAndMetatables) {
    ObjectTestState s;
    for (const std::string_view name :
         {kWrappersTable, kScriptsTable, kFrameMethodsTable, kFrameMetaByKindTable, kFrameMetaTable, kRegionMethodsTable,
          kTextureMethodsTable, kFontStringMethodsTable, kTitleMethodsTable, kRegionMetaTable, kTextureMetaTable,
          kFontStringMetaTable, kTitleMetaTable}) {
        const auto t = binding::lua_named_registry_table(s.lua, name);
        ASSERT_TRUE(t) << name;
        s.expose(std::string(name.substr(2)).c_str(), *t);
    }
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"rawequal(__framescript_meta, korvath_frame_meta), rawequal(korvath_frame_meta.__index, korvath_frame_methods)",
         "true,true"},
        {"rawequal(korvath_frame_meta_by_kind[''], korvath_frame_meta), next(korvath_scripts), next(korvath_wrappers)",
         "true,nil,nil"},
        {"rawequal(korvath_texture_meta.__index, korvath_texture_methods), "
         "rawequal(korvath_fontstring_meta.__index, korvath_fontstring_methods), "
         "rawequal(korvath_title_meta.__index, korvath_title_methods), "
         "rawequal(korvath_region_meta.__index, korvath_region_methods)",
         "true,true,true,true"},
        {"type(korvath_frame_methods.GetName), type(korvath_frame_methods.GetObjectType), "
         "type(korvath_frame_methods.IsObjectType)",
         "function,function,function"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.text(c.expression), c.expected) << c.expression;
}

}  // namespace
}  // namespace korvath::ui
