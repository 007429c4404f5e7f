#pragma once
// Damage and healing meters: what each source of the hero's damage or healing has done.

#include <cstdint>
#include <string>
#include <vector>

namespace tessmar::rogue::game {

struct MeterEntry {
    std::string name;
    std::string icon;
    double amount = 0;
    bool proc = false;
};

struct MeterSource {
    std::string name;
    std::string icon;
    bool proc = false;
};

// Adds to the row of the same name and proc flag, else appends one (order of first appearance).
void meter_add(std::vector<MeterEntry>& meter, const MeterSource& source, double amount);

// The rows above 0, largest first (ties keep list order), as a JSON array.
[[nodiscard]] std::string meter_rows_json(const std::vector<MeterEntry>& meter);

// The sum of a meter, rounded half away from zero.
[[nodiscard]] double meter_total(const std::vector<MeterEntry>& meter);

}  // namespace tessmar::rogue::game
