#include "file/sector.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "korvath/mpq/error.hpp"

namespace korvath::mpq::detail {

namespace {

constexpr uint8_t kCodecZlib = 0x02;
constexpr uint8_t kCodecImplode = 0x08;
constexpr uint64_t kFirstChunk = 64 * 1024;

Result<void> inflate_into(std::span<const uint8_t> data, uint64_t expected, std::string_view path,
                          uint64_t index, std::vector<uint8_t>& out) {
    const size_t base = out.size();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return fail(mpq_error_kind(MpqErrorCode::Decompress), "decompress: {}: zlib: {}", path,
                    zs.msg ? zs.msg : "cannot start the decoder");
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(std::min<uint64_t>(data.size(), UINT_MAX));

    // The output grows with what the stream yields, never to `expected` on the stream's word.
    uint64_t produced = 0;
    uint64_t capacity = std::min<uint64_t>(expected, std::max<uint64_t>(kFirstChunk, data.size() * 4));
    out.resize(base + capacity);
    int ret = Z_OK;
    while (produced < expected) {
        if (produced == capacity) {
            capacity = std::min<uint64_t>(expected, capacity * 2);
            out.resize(base + capacity);
        }
        zs.next_out = out.data() + base + produced;
        zs.avail_out = static_cast<uInt>(std::min<uint64_t>(capacity - produced, UINT_MAX));
        const uInt before = zs.avail_out;
        ret = inflate(&zs, Z_NO_FLUSH);
        produced += before - zs.avail_out;
        if (ret == Z_STREAM_END) break;
        if (ret == Z_BUF_ERROR && zs.avail_out != 0) break;  // input ran out
        if (ret != Z_OK && ret != Z_BUF_ERROR) {
            std::string why = zs.msg ? zs.msg : zError(ret);
            inflateEnd(&zs);
            out.resize(base);
            return fail(mpq_error_kind(MpqErrorCode::Decompress), "decompress: {}: zlib: {}", path,
                        why);
        }
        if (zs.avail_out != 0 && zs.avail_in == 0) break;  // input used up before the end
    }
    inflateEnd(&zs);
    if (produced != expected) {
        out.resize(base);
        return fail(mpq_error_kind(MpqErrorCode::Decompress),
                    "decompress: {}: sector {} inflates to {} bytes, not {}", path, index, produced,
                    expected);
    }
    out.resize(base + produced);
    return {};
}

}  // namespace

Result<void> mpq_decompress_sector(uint8_t codec, std::span<const uint8_t> data, uint64_t expected,
                                   std::string_view path, uint64_t index,
                                   std::vector<uint8_t>& out) {
    if (codec != kCodecZlib)
        return fail(mpq_error_kind(MpqErrorCode::Unsupported),
                    "unsupported (outside 1.12.1 envelope): {}: sector codec 0x{:02X} not yet "
                    "implemented",
                    path, codec);
    return inflate_into(data, expected, path, index, out);
}

Result<void> read_sector(const SectorSource& src, uint64_t index, std::vector<uint8_t>& out,
                         std::vector<uint8_t>& scratch) {
    const uint64_t expected = std::min(src.sector_size, src.file_size - index * src.sector_size);
    if (index + 1 >= src.offsets.size())
        return fail(mpq_error_kind(MpqErrorCode::Corrupt),
                    "corrupt archive: {}: sector {} past the offset table", src.name, index);
    const uint64_t start = src.offsets[index];
    const uint64_t end = src.offsets[index + 1];
    if (end < start)
        return fail(mpq_error_kind(MpqErrorCode::Decompress),
                    "decompress: {}: sector {} offsets reversed", src.name, index);
    const uint64_t stored = end - start;
    if (stored > src.room)
        return fail(mpq_error_kind(MpqErrorCode::Corrupt),
                    "corrupt archive: {}: sector {} length ({}) larger than the archive", src.name,
                    index, stored);
    if (stored == 0)
        return fail(mpq_error_kind(MpqErrorCode::Corrupt), "corrupt archive: {}: sector {} is empty",
                    src.name, index);

    // A raw sector needs only its expected bytes, but the stored length must still lie in the
    // file.
    const bool raw = stored >= expected;
    const uint64_t wanted = raw ? expected : stored;
    if (src.data_position + start + stored > src.file->length())
        return std::unexpected(io_error_text("unexpected end of file"));
    std::span<const uint8_t> bytes;
    if (start >= src.prefetch_start && start + wanted <= src.prefetch_start + src.prefetch.size()) {
        bytes = src.prefetch.subspan(start - src.prefetch_start, wanted);
    } else {
        scratch.resize(wanted);
        KORVATH_TRY(src.file->read_exact(src.data_position + start, scratch));
        bytes = scratch;
    }
    if (raw) {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return {};
    }
    if (src.imploded) return mpq_decompress_sector(kCodecImplode, bytes, expected, src.name, index, out);
    return mpq_decompress_sector(bytes[0], bytes.subspan(1), expected, src.name, index, out);
}

}  // namespace korvath::mpq::detail
