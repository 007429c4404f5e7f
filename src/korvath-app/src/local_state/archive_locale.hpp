#pragma once
// The locale code of the opened game archives as text.

#include <string>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::app::local_state {

// The four characters of the data set's locale code (first most significant), leading zero
// characters dropped; empty when no archives are open.
std::string archive_locale_text(const formats::GameData& data);
// The same for the client's own patch chain.
std::string archive_locale_text();

}  // namespace korvath::app::local_state
