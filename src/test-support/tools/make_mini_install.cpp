// make-mini-install DIR: writes a tiny install (DIR/Data) the client starts from.

#include <cstdio>

#include "korvath/testing/install/mini_install.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-mini-install DIR\n");
        return 2;
    }
    auto data = korvath::testing::write_mini_install(argv[1]);
    if (!data) {
        std::fprintf(stderr, "make-mini-install: %s\n", data.error().full().c_str());
        return 1;
    }
    std::printf("%s\n", data->c_str());
    return 0;
}
