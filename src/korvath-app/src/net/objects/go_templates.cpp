#include "net/objects/go_templates.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::net::objects {

const protocol::GameObjectInfo* go_template_lookup(const GoTemplateCache& cache, uint32_t entry, bool retry,
                                                   const apply::OutgoingCommands* out, protocol::Guid object) {
    auto policy = retry ? names::QueryPolicy::Retry : names::QueryPolicy::Ask;
    return cache.templates.lookup(entry, policy, [&](uint32_t key) {
        log::logger("korvath_app::go_templates").debug("go: asking template (entry {}, guid {:#x})", key, object);
        apply::outgoing_send(out, apply::GameObjectQuery{key, object});
    });
}

}  // namespace korvath::app::net::objects
