#include "tessmar/rogue/game/meters.hpp"

#include <algorithm>
#include <cmath>

#include "tessmar/rogue/game/json_text.hpp"

namespace tessmar::rogue::game {

void meter_add(std::vector<MeterEntry>& meter, const MeterSource& source, double amount) {
    for (MeterEntry& e : meter) {
        if (e.name == source.name && e.proc == source.proc) {
            e.amount += amount;
            return;
        }
    }
    meter.push_back({source.name, source.icon, amount, source.proc});
}

std::string meter_rows_json(const std::vector<MeterEntry>& meter) {
    std::vector<const MeterEntry*> rows;
    for (const MeterEntry& e : meter) {
        if (e.amount > 0) rows.push_back(&e);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const MeterEntry* a, const MeterEntry* b) { return a->amount > b->amount; });
    JsonArray out;
    for (const MeterEntry* e : rows) {
        out.push_raw(JsonObject()
                         .str("name", e->name)
                         .str("icon", e->icon)
                         .num("dmg", std::round(e->amount))
                         .boolean("proc", e->proc)
                         .finish());
    }
    return out.finish();
}

double meter_total(const std::vector<MeterEntry>& meter) {
    double sum = 0;
    for (const MeterEntry& e : meter) sum += e.amount;
    return std::round(sum);
}

}  // namespace tessmar::rogue::game
