#pragma once
// Taxi, trainer, pet and mount messages.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct Showtaxinodes {
    static constexpr uint16_t INDEX = message_index::Showtaxinodes;
    uint32_t show = 0;
    Guid guid = 0;
    uint32_t current_node = 0;
    std::array<uint32_t, 8> known_mask{};
};
struct TaxinodeStatus {
    static constexpr uint16_t INDEX = message_index::TaxinodeStatus;
    Guid guid = 0;
    bool known = false;
};
struct Activatetaxireply {
    static constexpr uint16_t INDEX = message_index::Activatetaxireply;
    uint32_t result = 0;
};
struct NewTaxiPath {
    static constexpr uint16_t INDEX = message_index::NewTaxiPath;
};
struct TrainerSpell {
    uint32_t spell = 0;
    uint8_t state = 0;
    uint32_t cost = 0;
    bool costs_talent_point = false, first_rank = false;
    uint8_t required_level = 0;
    uint32_t required_skill = 0, required_skill_value = 0, chain_required = 0, chain_previous = 0, trailing_word = 0;
};
struct TrainerList {
    static constexpr uint16_t INDEX = message_index::TrainerList;
    Guid trainer = 0;
    uint32_t trainer_type = 0;
    std::vector<TrainerSpell> spells;
    std::string greeting;
};
struct TrainerBuySucceeded {
    static constexpr uint16_t INDEX = message_index::TrainerBuySucceeded;
    Guid trainer = 0;
    uint32_t spell = 0;
};
struct TrainerBuyFailed {
    static constexpr uint16_t INDEX = message_index::TrainerBuyFailed;
    Guid trainer = 0;
    uint32_t spell = 0, error = 0;
};

struct MountDismountResult {
    static constexpr uint16_t INDEX = message_index::MountDismountResult;
    uint32_t result = 0;
    bool mount = false;
};
struct MountspecialAnim {
    static constexpr uint16_t INDEX = message_index::MountspecialAnim;
    Guid guid = 0;
};
struct PetTameFailure {
    static constexpr uint16_t INDEX = message_index::PetTameFailure;
    uint8_t reason = 0;
};
struct PetNameInvalid {
    static constexpr uint16_t INDEX = message_index::PetNameInvalid;
};
struct PetSpellCooldown {
    uint32_t spell = 0;
    uint16_t category = 0;
    uint32_t cooldown = 0, category_cooldown = 0;
};
struct PetSpells {
    static constexpr uint16_t INDEX = message_index::PetSpells;
    Guid pet = 0;
    uint32_t duration = 0, state_word = 0;
    std::array<uint32_t, 10> action_bar{};
    std::vector<uint32_t> spells;
    std::vector<PetSpellCooldown> cooldowns;
};
struct PetMode {
    static constexpr uint16_t INDEX = message_index::PetMode;
    Guid guid = 0;
    uint32_t mode = 0;
};

bool pet_action_is_spell(uint32_t action_word);

}  // namespace korvath::protocol
