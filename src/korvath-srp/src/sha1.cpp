#include "korvath/srp/sha1.hpp"

#include <openssl/evp.h>

#include <memory>

namespace korvath::srp {

Digest sha1_parts(std::span<const std::span<const uint8_t>> parts) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Digest out{};
    unsigned len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha1(), nullptr) != 1) std::abort();
    for (auto p : parts) EVP_DigestUpdate(ctx.get(), p.data(), p.size());
    EVP_DigestFinal_ex(ctx.get(), out.data(), &len);
    return out;
}

Digest sha1_parts(std::initializer_list<std::span<const uint8_t>> parts) {
    return sha1_parts(std::span<const std::span<const uint8_t>>(parts.begin(), parts.size()));
}

}  // namespace korvath::srp
