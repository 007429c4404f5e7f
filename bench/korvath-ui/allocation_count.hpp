#pragma once
// The number of operator new calls of this benchmark process so far (the replacement lives in
// its own file so that no call site is inlined against it).

#include <cstdint>

uint64_t allocations_so_far();
