#include "korvath/core/log.hpp"
#include "korvath/platform/one_shot.hpp"
#include "korvath/platform/schedule.hpp"

namespace korvath::platform {

namespace {
auto& log() {
    static auto& l = korvath::log::logger("korvath_platform::one_shot");
    return l;
}
}  // namespace

namespace detail {

SystemId SystemRegistry::add(std::unique_ptr<SystemBase> system, TypeIndex input,
                             TypeIndex output) {
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = std::uint32_t(slots.size());
        slots.emplace_back();
    }
    auto& slot = slots[index];
    slot.name = system->name();
    slot.system = std::move(system);
    slot.input = input;
    slot.output = output;
    slot.live = true;
    return SystemId{index, slot.generation};
}

RegisteredSystem* SystemRegistry::find(SystemId id) {
    if (id.index >= slots.size()) return nullptr;
    auto& slot = slots[id.index];
    if (!slot.live || slot.generation != id.generation) return nullptr;
    return &slot;
}

bool SystemRegistry::remove(SystemId id) {
    auto* slot = find(id);
    if (!slot) return false;
    slot->live = false;
    slot->system.reset();
    slot->generation = slot->generation + 1 == 0 ? 1 : slot->generation + 1;
    free.push_back(id.index);
    return true;
}

void log_run_failure(const RunSystemError& error) { log().error("{}", error.message); }

RunSystemError run_error(RunSystemErrorKind kind, SystemId id, const std::string& name,
                         const std::string& detail) {
    using K = RunSystemErrorKind;
    std::string who = name.empty() ? fmt::format("{}", id) : fmt::format("`{}`", name);
    switch (kind) {
        case K::NotRegistered: return {kind, fmt::format("System {} was not registered", who)};
        case K::Recursive:
            return {kind, fmt::format("System {} tried to run itself recursively", who)};
        case K::WrongType:
            return {kind, fmt::format("System {} takes a different input or output type", who)};
        case K::InvalidParams:
            return {kind, fmt::format("System {} did not run due to failed parameter "
                                      "validation: {}",
                                      who, detail)};
        case K::Skipped: return {kind, fmt::format("System {} was skipped: {}", who, detail)};
    }
    return {kind, detail};
}

}  // namespace detail
}  // namespace korvath::platform
