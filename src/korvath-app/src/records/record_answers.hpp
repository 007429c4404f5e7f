#pragma once
// The server's answers to page text and quest queries: each is stored in its cache. The
// network plugin schedules them through `register_record_handlers`.

#include "korvath/platform/app.hpp"
#include "korvath/protocol/events.hpp"
#include "records/page_text_cache.hpp"
#include "records/quest_cache.hpp"

namespace korvath::app::records {

void on_page_text(platform::In<protocol::SessionEvent> event, platform::ResMut<PageTextCache> cache);
void on_quest_template(platform::In<protocol::SessionEvent> event, platform::ResMut<QuestTemplateCache> cache);

// Adds both caches and registers the two handlers under their event kinds.
void register_record_handlers(platform::App& app);

}  // namespace korvath::app::records
