#pragma once

#include "korvath/core/error.hpp"
#include "korvath/m2/model.hpp"

namespace korvath::m2::detail {

inline ErrorKind m2_kind(M2ErrorCode code) { return {kM2Error, static_cast<int>(code)}; }

inline std::unexpected<Error> truncated() {
    return fail(m2_kind(M2ErrorCode::Truncated), "truncated M2");
}

}  // namespace korvath::m2::detail
