#pragma once
// The start-up set in which the install's data is opened; catalog loaders run after it.

namespace korvath::app::lib {

struct Open {};

}  // namespace korvath::app::lib
