#pragma once
// The archive reader's error kinds. Every failure is a korvath::Error of kind "MpqError" whose
// code is one of these and whose text is the variant's display form ("corrupt archive: ...").

#include <string_view>

#include "korvath/core/error.hpp"

namespace korvath::mpq {

enum class MpqErrorCode : int { Io = 1, NotMpq, NotFound, Unsupported, Decompress, Corrupt };

inline constexpr std::string_view kMpqError = "MpqError";
// Seeking an MpqFile before its start: an input error of the stream, not an archive error.
inline constexpr ErrorKind kMpqSeekError{"IoError", 22};

constexpr ErrorKind mpq_error_kind(MpqErrorCode code) {
    return ErrorKind{kMpqError, static_cast<int>(code)};
}

// True when `e` is an MpqError with this code.
inline bool mpq_error_is(const Error& e, MpqErrorCode code) {
    return e.kind() == mpq_error_kind(code);
}

}  // namespace korvath::mpq
