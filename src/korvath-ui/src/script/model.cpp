#include "korvath/ui/model.hpp"

namespace korvath::ui {

std::string_view addon_security_name(AddonSecurity security) {
    switch (security) {
        case AddonSecurity::Secure: return "SECURE";
        case AddonSecurity::Insecure: return "INSECURE";
        case AddonSecurity::Banned: return "BANNED";
    }
    return "SECURE";
}

uint64_t char_create_seed(std::chrono::system_clock::time_point now) {
    const auto since_epoch = now.time_since_epoch();
    if (since_epoch < std::chrono::system_clock::duration::zero()) return 0x9e3779b97f4a7c15ULL;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since_epoch);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch - seconds);
    return (uint64_t(seconds.count()) * 1000000000ULL + uint64_t(nanos.count())) | 1ULL;
}

std::map<uint8_t, RestState> default_rest_states() {
    return {
        {1, {"Rested", 2.0}},   {2, {"Normal", 1.0}},        {3, {"XXXTired", 1.0}},
        {4, {"XXXTired", 0.5}}, {5, {"XXXExhausted", 0.25}},
    };
}

void ui_model_attach(const Lua& lua, uint8_t mode) {
    UiModel model;
    model.mode = mode;
    binding::lua_set_app_data(lua, std::move(model));
}

std::shared_ptr<UiModelCell> lua_ui_model_app_data(const Lua& lua) { return binding::lua_app_data<UiModel>(lua); }

namespace {

std::shared_ptr<UiModelCell> required_model(const Lua& lua) {
    auto cell = lua_ui_model_app_data(lua);
    if (!cell) binding::binding_fatal("model app_data set");
    return cell;
}

}  // namespace

UiModelRef lua_ui_model_ref(const Lua& lua) { return UiModelRef(required_model(lua)); }
UiModelMut lua_ui_model_mut(const Lua& lua) { return UiModelMut(required_model(lua)); }

}  // namespace korvath::ui
