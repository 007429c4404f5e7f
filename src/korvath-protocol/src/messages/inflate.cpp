#include "messages/inflate.hpp"

#include <fmt/format.h>
#include <zlib.h>

#include "korvath/protocol/messages/update_object.hpp"

namespace korvath::protocol::detail {

std::expected<Inflated, DecodeError> inflate_stream(std::span<const uint8_t> input, size_t reserve) {
    Inflated out;
    out.bytes.reserve(std::min(reserve, MAX_INFLATED_BODY));
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::unexpected(DecodeError{DecodeError::Kind::InvalidData, "corrupt deflate stream"});
    z.next_in = const_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(input.size());
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        size_t produced = sizeof chunk - z.avail_out;
        if (out.bytes.size() + produced > MAX_INFLATED_BODY) {
            inflateEnd(&z);
            return std::unexpected(DecodeError{DecodeError::Kind::InvalidData,
                                               fmt::format("inflated body exceeds {} bytes", MAX_INFLATED_BODY)});
        }
        out.bytes.insert(out.bytes.end(), chunk, chunk + produced);
        if (rc == Z_BUF_ERROR) break;  // input used up before the stream's end
    }
    out.consumed = input.size() - z.avail_in;
    inflateEnd(&z);
    if (rc != Z_STREAM_END && rc != Z_BUF_ERROR)
        return std::unexpected(DecodeError{DecodeError::Kind::InvalidData, "corrupt deflate stream"});
    return out;
}

}  // namespace korvath::protocol::detail
