// Session, character-state and handshake messages.

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage auth_challenge(Reader& r, uint16_t) { return AuthChallenge{r.u32()}; }

ServerMessage auth_response(Reader& r, uint16_t) {
    AuthResponse m;
    m.result = r.u8();
    if (!r.ok() || (m.result != AUTH_OK && m.result != AUTH_WAIT_QUEUE)) return m;
    if (r.remaining() > 4) {
        BillingInfo b;
        b.time = r.u32();
        b.flags = r.u8();
        b.rested = r.u32();
        m.billing = b;
    }
    if (m.result == AUTH_WAIT_QUEUE) {
        if (r.remaining() >= 4) m.queue_position = r.u32();
        else r.skip(r.remaining());
    }
    return m;
}

ServerMessage tutorial_flags(Reader& r, uint16_t) {
    auto rest = r.bytes(r.remaining());
    return TutorialFlags{{rest.begin(), rest.end()}};
}

}  // namespace

AddonInfo read_addon_info(Reader& r) {
    AddonInfo out;
    while (r.remaining() > 0) {
        AddonInfoEntry e;
        e.addon_type = r.u8();
        if (r.remaining() == 0) break;
        e.info_present = r.u8() != 0;
        if (e.info_present) {
            if (r.remaining() == 0) break;
            e.key_present = r.u8() != 0;
            if (e.key_present) {
                if (r.remaining() < 256) break;
                r.skip(256);
            }
            if (r.remaining() < 4) break;
            e.update_available = r.u32();
        }
        if (r.remaining() == 0) break;
        if (r.u8() != 0) {
            if (r.remaining() == 0) break;
            auto window = r.rest().first(std::min<size_t>(r.remaining(), 256));
            auto zero = std::find(window.begin(), window.end(), uint8_t{0});
            if (zero != window.end()) {
                auto len = static_cast<size_t>(zero - window.begin());
                e.url = lossy_utf8(window.first(len));
                r.skip(len + 1);
            } else if (window.size() < 256) {
                break;
            } else {
                e.url = std::string();
                out.entries.push_back(std::move(e));
                break;
            }
        }
        out.entries.push_back(std::move(e));
    }
    return out;
}

void register_session_arms(ArmTable& t) {
    t.add(0x1EC, auth_challenge);
    t.add(0x1EE, auth_response);
    t.add(0x0FD, tutorial_flags);
}

}  // namespace korvath::protocol::detail
