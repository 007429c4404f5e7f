#include "records/record_answers.hpp"

#include "net/handlers/register_handler.hpp"

namespace korvath::app::records {

void on_page_text(platform::In<protocol::SessionEvent> event, platform::ResMut<PageTextCache> cache) {
    auto* page = event->get_if<protocol::PageTextQueryResponse>();
    if (!page || page->page_id == 0) return;
    cache->pages.store(page->page_id, PageText{std::move(page->text), page->next_page});
}

void on_quest_template(platform::In<protocol::SessionEvent> event, platform::ResMut<QuestTemplateCache> cache) {
    auto* answer = event->get_if<protocol::QuestQueryResponse>();
    if (!answer || !answer->quest || answer->quest->quest_id == 0) return;
    const uint32_t quest = answer->quest->quest_id;
    cache->quests.store(quest, std::move(*answer->quest));
}

void register_record_handlers(platform::App& app) {
    using protocol::EventKind;
    app.init_resource<PageTextCache>().init_resource<QuestTemplateCache>();
    net::handlers::register_net_handler(app, static_cast<uint16_t>(EventKind::PageTextQueryResponse), on_page_text,
                                        "korvath_app::records::on_page_text");
    net::handlers::register_net_handler(app, static_cast<uint16_t>(EventKind::QuestQueryResponse),
                                        on_quest_template, "korvath_app::records::on_quest_template");
}

}  // namespace korvath::app::records
