#pragma once
// The error value of every format and table reader: korvath::Error. Its short text
// (fmt "{}") is the outer message, its full text (fmt "{:#}") the whole chain.

#include "korvath/core/error.hpp"

namespace korvath::formats {

using FormatError = Error;

// Kinds of the errors the game data set makes itself (archive and table errors keep theirs).
enum class GameDataErrorCode : int { NotInPatchChain = 1, DeletedFromPatchChain, NoArchives, Listing };
inline constexpr std::string_view kGameDataError = "GameDataError";
constexpr ErrorKind game_data_error_kind(GameDataErrorCode code) {
    return ErrorKind{kGameDataError, static_cast<int>(code)};
}

}  // namespace korvath::formats
