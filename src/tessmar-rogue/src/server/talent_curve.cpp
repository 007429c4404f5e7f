#include "server/talent_curve.hpp"

namespace tessmar::rogue::server {

TalentProgress talent_progress(uint64_t experience) {
    TalentProgress p;
    for (uint64_t cost = 80; p.points < MAX_TALENT_POINTS; cost += 15) {
        if (experience < cost) {
            p.into = experience;
            p.next = cost;
            return p;
        }
        experience -= cost;
        ++p.points;
    }
    return p;
}

}  // namespace tessmar::rogue::server
