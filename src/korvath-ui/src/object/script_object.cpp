#include "korvath/ui/object/script_object.hpp"

#include <string>

#include "korvath/binding/registry.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/object/frame_kinds.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"

namespace korvath::ui {

namespace {

using binding::LuaResult;
using binding::LuaTable;
using binding::Value;

// A new table whose only field is `__index`.
LuaResult<LuaTable> index_link(const Lua& lua, const LuaTable& target) {
    LuaTable link = binding::lua_create_table(lua);
    KORVATH_TRY(binding::lua_table_raw_set(link, "__index", Value(target)));
    return link;
}

// The cached object of the id, or a new one that `make_meta` gives its metatable (and that
// `after_cached` then sees, e.g. to bind its global).
template <typename MakeMeta, typename AfterCached>
LuaResult<LuaTable> cached_object(const Lua& lua, NodeId id, MakeMeta make_meta, AfterCached after_cached) {
    const LuaTable cache = KORVATH_TRY(binding::lua_named_registry_table(lua, kWrappersTable));
    Value hit = KORVATH_TRY(binding::lua_table_raw_get(cache, id));
    if (hit.kind() == Value::Kind::Table) return hit.as_table();

    LuaTable object = binding::lua_create_table(lua);
    KORVATH_TRY(binding::lua_table_raw_set(object, int32_t(0), Value(binding::LightUserData{id})));
    const LuaTable meta = KORVATH_TRY(make_meta());
    binding::lua_table_set_metatable(object, meta);
    KORVATH_TRY(binding::lua_table_raw_set(cache, id, Value(object)));
    KORVATH_TRY(after_cached(object));
    return object;
}

std::string_view region_meta_name(std::optional<RegionKind> kind) {
    if (!kind) return kRegionMetaTable;
    switch (*kind) {
        case RegionKind::Texture: return kTextureMetaTable;
        case RegionKind::FontString: return kFontStringMetaTable;
        case RegionKind::Title: return kTitleMetaTable;
    }
    return kRegionMetaTable;
}

}  // namespace

LuaResult<LuaTable> ui_object_wrapper(const Lua& lua, NodeId id) {
    std::optional<FrameKind> kind;
    std::optional<std::string> name;
    auto make_meta = [&]() -> LuaResult<LuaTable> {
        {
            const auto model = lua_ui_model_ref(lua);
            if (const auto h = frame_of_node(*model, id)) {
                if (const FrameRecord* frame = frame_record(*model, *h)) {
                    kind = frame->kind;
                    name = frame->name;
                }
            }
        }
        return frame_meta_for_kind(lua, kind);
    };
    auto bind_name = [&](const LuaTable& object) -> LuaResult<void> {
        if (!name) return {};
        return global_bind_if_free(lua, *name, object);
    };
    return cached_object(lua, id, make_meta, bind_name);
}

LuaResult<LuaTable> ui_region_wrapper(const Lua& lua, NodeId id) {
    auto make_meta = [&]() -> LuaResult<LuaTable> {
        std::optional<RegionKind> kind;
        {
            const auto model = lua_ui_model_ref(lua);
            if (const auto h = region_of_node(*model, id)) {
                if (const RegionRecord* region = region_record(*model, *h)) kind = region->kind;
            }
        }
        return binding::lua_named_registry_table(lua, region_meta_name(kind));
    };
    return cached_object(lua, id, make_meta, [](const LuaTable&) -> LuaResult<void> { return {}; });
}

LuaResult<LuaTable> frame_meta_for_kind(const Lua& lua, std::optional<FrameKind> kind) {
    const auto chain = frame_kind_method_chain(kind);
    const std::string_view key = chain.empty() ? std::string_view() : chain.front();
    const LuaTable by_kind = KORVATH_TRY(binding::lua_named_registry_table(lua, kFrameMetaByKindTable));
    Value hit = KORVATH_TRY(binding::lua_table_raw_get(by_kind, key));
    if (hit.kind() == Value::Kind::Table) return hit.as_table();

    LuaTable current = KORVATH_TRY(binding::lua_named_registry_table(lua, kFrameMethodsTable));
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        LuaTable kind_table = KORVATH_TRY(binding::lua_named_registry_table(lua, *it));
        const LuaTable link = KORVATH_TRY(index_link(lua, current));
        binding::lua_table_set_metatable(kind_table, link);
        current = std::move(kind_table);
    }
    LuaTable meta = KORVATH_TRY(index_link(lua, current));
    KORVATH_TRY(binding::lua_table_raw_set(by_kind, key, Value(meta)));
    return meta;
}

LuaResult<void> global_bind_if_free(const Lua& lua, std::string_view name, const LuaTable& object) {
    const LuaTable globals = binding::lua_globals(lua);
    const Value current = KORVATH_TRY(binding::lua_table_get(globals, name));
    if (!current.is_nil()) return {};
    return binding::lua_table_set(globals, name, Value(object));
}

}  // namespace korvath::ui
