#include "glue_session/glue_env.hpp"

#include <cstdlib>

#include "korvath/core/utf8.hpp"

namespace korvath::app::glue_session {

GlueEnvOptions glue_env_options_from_environment() {
    GlueEnvOptions options;
    if (const char* realm = std::getenv("ZAT_REALM");
        realm && *realm && korvath::utf8::valid(realm))
        options.realm = realm;
    for (const char* name : {"ZAT_UNATTENDED", "ZAT_CAPTURE", "ZAT_RIG"})
        if (std::getenv(name)) {
            options.unattended = true;
            break;
        }
    return options;
}

}  // namespace korvath::app::glue_session
