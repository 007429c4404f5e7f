// Seeds for the base library fuzz target: each function of the library called with numbers,
// strings, ordered lists, sized lists with callbacks, special numbers and earlier results.

#include "library_call_seeds.hpp"

int main(int argc, char** argv) { return korvath::lua::fuzzing::write_library_call_seeds(argc, argv, 24); }
