#pragma once
// The table reader's error kinds: korvath::Error of kind "DbcError" with one of these codes.

#include <string_view>

#include "korvath/core/error.hpp"

namespace korvath::dbc {

enum class DbcErrorCode : int {
    BadMagic = 1,
    Truncated,
    FieldCountMismatch,
    StringRefOutOfBounds,
    SizeOverflow,
};

inline constexpr std::string_view kDbcError = "DbcError";

constexpr ErrorKind dbc_error_kind(DbcErrorCode code) {
    return ErrorKind{kDbcError, static_cast<int>(code)};
}

inline bool dbc_error_is(const Error& e, DbcErrorCode code) {
    return e.kind() == dbc_error_kind(code);
}

}  // namespace korvath::dbc
