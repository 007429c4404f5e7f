// The program entry of Mirefall.

#include <string>

#include "korvath/app/run_client.hpp"

int main() {
    korvath::app::BuildInfo build;
    build.version = "0.2.0";
    build.describe = KORVATH_DESCRIBE;
    build.commit = KORVATH_COMMIT;
    build.short_commit = build.commit.substr(0, 8);
    build.date = KORVATH_BUILD_DATE;
    build.profile = KORVATH_PROFILE;
    return korvath::app::run_client(build);
}
