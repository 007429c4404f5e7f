#include "glue_session/glue_env.hpp"

#include <cstdlib>

#include "korvath/core/utf8.hpp"
#include "lib/run_mode.hpp"

namespace korvath::app::glue_session {

GlueEnvOptions glue_env_options_from_environment() {
    GlueEnvOptions options;
    if (const char* realm = std::getenv("ZAT_REALM");
        realm && *realm && korvath::utf8::valid(realm))
        options.realm = realm;
    options.unattended = lib::run_is_driverless();
    return options;
}

}  // namespace korvath::app::glue_session
