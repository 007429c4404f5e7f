#pragma once
// The log-in flow's resources: what the environment chose, the character in hand and the
// glue session's slot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvath::app::glue_session {

struct GlueEnvOptions {
    std::optional<std::string> realm;  // ZAT_REALM when set, valid text and not empty
    bool unattended = false;           // ZAT_UNATTENDED, ZAT_CAPTURE or ZAT_RIG present
};

// Reads the two options from the process environment.
GlueEnvOptions glue_env_options_from_environment();

// The character in hand: the pick in progress (its head word), the roster's names and the
// realm and character last entered.
struct CharacterContext {
    uint32_t head = 0;  // the roster position of the pick in progress plus one; 0: none
    std::vector<std::string> roster;
    std::optional<std::string> realm;
    std::optional<std::string> character;
    bool entered = false;
};

// The glue session's slot; tag 2 means no glue session is in hand.
struct GlueSessionSlot {
    uint8_t tag = 2;
};

}  // namespace korvath::app::glue_session
