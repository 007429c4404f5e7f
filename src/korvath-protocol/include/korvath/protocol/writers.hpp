#pragma once
// Every client message writer: `send_` plus the request, each taking the session's write
// half first and returning the send's result.

#include "korvath/protocol/world/session.hpp"
#include "korvath/protocol/writers/body.hpp"
#include "korvath/protocol/writers/custom.hpp"
#include "korvath/protocol/writers/simple.hpp"
