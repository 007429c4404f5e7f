#include "net/io/refuse_login.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::net::io {

protocol::Guid refuse_login_guid(std::atomic<bool>& refuse_next, protocol::Guid picked) {
    if (!refuse_next.exchange(false)) return picked;
    korvath::log::logger("korvath_app::net::io").warn("net: ZAT_REFUSE_LOGIN — sending this pick with a non-player guid");
    return REFUSED_LOGIN_GUID;
}

}  // namespace korvath::app::net::io
