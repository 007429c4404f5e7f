#include "net/io/net_command.hpp"

#include <utility>

namespace korvath::app::net::io {

void NetCommand::destroy() {
    switch (tag_) {
#define KORVATH_NET_COMMAND(variant, writer, ...) \
    case NetCommandTag::variant: get_if<command::variant>()->~variant(); break;
#include "net/io/net_command.def"
    }
}

void NetCommand::copy_from(const NetCommand& other) {
    tag_ = other.tag_;
    switch (tag_) {
#define KORVATH_NET_COMMAND(variant, writer, ...) \
    case NetCommandTag::variant: new (storage_) command::variant(*other.get_if<command::variant>()); break;
#include "net/io/net_command.def"
    }
}

void NetCommand::move_from(NetCommand&& other) {
    tag_ = other.tag_;
    switch (tag_) {
#define KORVATH_NET_COMMAND(variant, writer, ...)                                          \
    case NetCommandTag::variant:                                                         \
        new (storage_) command::variant(std::move(*other.get_if<command::variant>()));   \
        break;
#include "net/io/net_command.def"
    }
}

NetCommand::NetCommand(const NetCommand& other) { copy_from(other); }
NetCommand::NetCommand(NetCommand&& other) noexcept { move_from(std::move(other)); }
NetCommand& NetCommand::operator=(const NetCommand& other) {
    if (this != &other) {
        NetCommand copy(other);
        destroy();
        move_from(std::move(copy));
    }
    return *this;
}
NetCommand& NetCommand::operator=(NetCommand&& other) noexcept {
    if (this != &other) {
        destroy();
        move_from(std::move(other));
    }
    return *this;
}
NetCommand::~NetCommand() { destroy(); }

}  // namespace korvath::app::net::io
