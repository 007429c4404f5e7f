#include "records/quest_cache.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::records {

void quest_query_ask(uint32_t quest, const net::apply::OutgoingCommands* out) {
    log::logger("korvath_app::ui_quest_log").debug("ui_quest_log: asking quest template (quest {})", quest);
    (void)net::apply::outgoing_send(out, net::apply::QuestQuery{quest});
}

const protocol::QuestQueryPayload* quest_template_lookup(const QuestTemplateCache& cache, uint32_t quest,
                                                         names::QueryPolicy policy,
                                                         const net::apply::OutgoingCommands* out) {
    return cache.quests.lookup(quest, policy, [&](uint32_t key) { quest_query_ask(key, out); });
}

}  // namespace korvath::app::records
