// Query responses: items, names, pages, quests, game objects and creatures.

#include "messages/arms.hpp"

namespace korvath::protocol {

bool item_template_has_first_slot_spell(const ItemTemplate& t) {
    for (const auto& s : t.spells)
        if (s.index == 0) return true;
    return false;
}

bool item_template_is_consumable(const ItemTemplate& t) {
    if (t.inventory_type == 24 || t.inventory_type == 25) return true;
    for (const auto& s : t.spells)
        if (s.trigger == 0 && s.charges < 0) return true;
    return false;
}

std::optional<uint8_t> item_template_on_use_spell(const ItemTemplate& t) {
    for (const auto& s : t.spells)
        if (s.trigger == 0) return s.index;
    return std::nullopt;
}

namespace detail {
namespace {

constexpr uint32_t kUnknownBit = 0x80000000u;

void read_words(Reader& r, std::initializer_list<uint32_t*> words) {
    for (auto* w : words) *w = r.u32();
}

ServerMessage item_query(Reader& r, uint16_t) {
    ItemQuerySingleResponse m;
    uint32_t id = r.u32();
    m.item_id = id & ~kUnknownBit;
    if (!r.ok() || (id & kUnknownBit)) return m;
    auto t = std::make_unique<ItemTemplate>();
    t->item_class = r.u32();
    t->subclass = r.u32();
    t->name = r.cstring();
    for (int i = 0; i < 3; ++i) (void)r.cstring();
    read_words(r, {&t->display_info_id, &t->quality, &t->flags, &t->buy_price, &t->sell_price, &t->inventory_type,
                   &t->allowable_class, &t->allowable_race, &t->item_level, &t->required_level,
                   &t->required_skill, &t->required_skill_rank, &t->required_spell, &t->required_honor_rank,
                   &t->required_city_rank, &t->required_rep_faction, &t->required_rep_rank, &t->max_count,
                   &t->stackable, &t->container_slots});
    for (int i = 0; i < 10; ++i) {
        ItemStat s{r.u32(), r.i32()};
        if (s.stat_type != 0 || s.value != 0) t->stats.push_back(s);
    }
    for (int i = 0; i < 5; ++i) {
        ItemDamage d;
        d.min = r.f32();
        d.max = r.f32();
        d.school = r.u32();
        if (d.max > 0.0f) t->damages.push_back(d);
        if (i == 0) t->dmg_min = d.min, t->dmg_max = d.max, t->dmg_type = d.school;
    }
    t->armor = r.u32();
    for (auto& res : t->resistances) res = r.u32();
    t->delay_ms = r.u32();
    t->ammo_type = r.u32();
    t->ranged_mod_range = r.f32();
    for (uint8_t i = 0; i < 5; ++i) {
        ItemSpellEntry s;
        s.index = i;
        s.spell_id = r.u32();
        s.trigger = r.u32();
        s.charges = r.i32();
        s.cooldown_ms = r.i32();
        s.category = r.u32();
        s.category_cooldown_ms = r.i32();
        if (i == 0) t->spell_charges_0 = s.charges;
        if (s.spell_id != 0) {
            t->spells.push_back(s);
            if (s.trigger == 0 && !t->use_spell)
                t->use_spell = ItemUseSpell{s.spell_id, s.cooldown_ms, s.category, s.category_cooldown_ms};
        }
    }
    t->bonding = r.u32();
    t->description = r.cstring();
    read_words(r, {&t->page_text, &t->language_id, &t->page_material, &t->start_quest, &t->lock_id, &t->material,
                   &t->sheath, &t->random_property, &t->block, &t->item_set, &t->max_durability, &t->area, &t->map,
                   &t->bag_family});
    m.item = std::move(t);
    return m;
}

ServerMessage name_query(Reader& r, uint16_t) {
    NameQueryResponse m;
    m.guid = r.u64();
    m.name = r.cstring();
    (void)r.cstring();
    m.race = r.u32();
    m.gender = r.u32();
    m.char_class = r.u32();
    return m;
}

ServerMessage pet_name_query(Reader& r, uint16_t) {
    PetNameQueryResponse m;
    m.pet_number = r.u32();
    m.name = r.cstring();
    r.skip(4);
    return m;
}

ServerMessage page_text(Reader& r, uint16_t) {
    PageTextQueryResponse m;
    m.page_id = r.u32();
    m.text = r.cstring();
    m.next_page = r.u32();
    return m;
}

ServerMessage quest_query(Reader& r, uint16_t) {
    auto q = std::make_unique<QuestQueryPayload>();
    read_words(r, {&q->quest_id, &q->quest_method, &q->quest_level, &q->zone_or_sort, &q->quest_type,
                   &q->rep_objective_faction, &q->rep_objective_value, &q->required_opposite_faction,
                   &q->required_opposite_rep_value, &q->next_quest_in_chain, &q->reward_money,
                   &q->max_level_reward_money, &q->reward_spell, &q->source_item_id, &q->quest_flags});
    for (auto& rw : q->rewards) rw = {r.u32(), r.u32()};
    for (auto& rw : q->choice_rewards) rw = {r.u32(), r.u32()};
    q->point_map_id = r.u32();
    q->point_x = r.f32();
    q->point_y = r.f32();
    q->point_opt = r.u32();
    q->title = r.cstring();
    q->objectives_text = r.cstring();
    q->details = r.cstring();
    q->end_text = r.cstring();
    for (auto& o : q->objectives) {
        o.creature_or_go = r.u32();
        o.required_count = r.u32();
        o.item_id = r.u32();
        o.item_count = r.u32();
    }
    for (auto& o : q->objectives) o.text = r.cstring();
    return QuestQueryResponse{std::move(q)};
}

ServerMessage gameobject_query(Reader& r, uint16_t) {
    GameobjectQueryResponse m;
    uint32_t entry = r.u32();
    m.entry = entry & ~kUnknownBit;
    if (!r.ok() || (entry & kUnknownBit)) return m;
    GameObjectInfo info;
    info.info_type = r.u32();
    info.display_id = r.u32();
    info.name = r.cstring();
    for (int i = 0; i < 4; ++i) (void)r.cstring();
    for (auto& d : info.data) d = r.u32();
    m.info = std::move(info);
    return m;
}

ServerMessage creature_query(Reader& r, uint16_t) {
    CreatureQueryResponse m;
    uint32_t entry = r.u32();
    m.entry = entry & ~kUnknownBit;
    if (!r.ok() || (entry & kUnknownBit)) return m;
    CreatureInfo info;
    info.name = r.cstring();
    for (int i = 0; i < 3; ++i) (void)r.cstring();
    info.sub_name = r.cstring();
    info.type_flags = r.u32();
    info.creature_type = r.u32();
    info.creature_family = r.u32();
    info.creature_rank = r.u32();
    r.skip(8);
    info.display_id = r.u32();
    info.civilian = r.flag();
    info.racial_leader = r.flag();
    m.info = std::move(info);
    return m;
}

}  // namespace

void register_query_arms(ArmTable& t) {
    t.add(SMSG_ITEM_QUERY_SINGLE_RESPONSE, item_query);
    t.add(SMSG_NAME_QUERY_RESPONSE, name_query);
    t.add(SMSG_PET_NAME_QUERY_RESPONSE, pet_name_query);
    t.add(SMSG_PAGE_TEXT_QUERY_RESPONSE, page_text);
    t.add(SMSG_QUEST_QUERY_RESPONSE, quest_query);
    t.add(SMSG_GAMEOBJECT_QUERY_RESPONSE, gameobject_query);
    t.add(SMSG_CREATURE_QUERY_RESPONSE, creature_query);
}

}  // namespace detail
}  // namespace korvath::protocol
