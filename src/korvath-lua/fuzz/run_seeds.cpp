// Seeds for the run fuzz target: small chunks of every statement and expression kind.

#include "script_seeds.hpp"

int main(int argc, char** argv) { return korvath::lua::fuzzing::write_script_seeds(argc, argv); }
