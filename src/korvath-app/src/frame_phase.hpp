#pragma once
// The client's frame phases: the system sets of `Update` in which the client's systems run,
// in this order. The order between them is configured by the world plugins.

#include <cstdint>

namespace korvath::app {

enum class FramePhase : uint8_t { Net, Input, Stream, Present };

}  // namespace korvath::app
