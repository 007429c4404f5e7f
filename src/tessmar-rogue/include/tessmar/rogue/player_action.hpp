#pragma once
// What the game screens ask of the run: one action, taken by the server tick.

#include <cstdint>

namespace tessmar::rogue {

// Kinds in their fixed numbering; the payload fields a kind does not use stay 0.
#define TESSMAR_PLAYER_ACTIONS(X) \
    X(PickChoice, 2)              \
    X(Reroll, 3)                  \
    X(Banish, 4)                  \
    X(SkipChoice, 5)              \
    X(Restart, 6)                 \
    X(SetPaused, 7)               \
    X(KeepFighting, 8)            \
    X(ReturnToCharacterSelect, 9) \
    X(LeaveRun, 10)               \
    X(PickHero, 11)               \
    X(SetHero, 12)                \
    X(SetOutfit, 13)              \
    X(SetTalents, 14)             \
    X(SetSpec, 15)                \
    X(ReloadSave, 16)             \
    X(SetPerks, 17)               \
    X(ResetPerks, 18)             \
    X(SetPets, 19)                \
    X(SetManualCaches, 20)        \
    X(SetHoldLevelUps, 21)        \
    X(OpenPendingLevelUp, 22)

enum class PlayerActionKind : uint8_t {
#define TESSMAR_ACTION_ENUM(name, value) name = value,
    TESSMAR_PLAYER_ACTIONS(TESSMAR_ACTION_ENUM)
#undef TESSMAR_ACTION_ENUM
};

struct PlayerAction {
    PlayerActionKind kind = PlayerActionKind::PickChoice;
    uint64_t choice = 0;  // PickChoice, Banish: the offered card's index
    bool on = false;      // SetPaused, SetManualCaches, SetHoldLevelUps
    friend bool operator==(const PlayerAction&, const PlayerAction&) = default;
};

}  // namespace tessmar::rogue
