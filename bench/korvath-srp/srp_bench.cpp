// The logon arithmetic and the header cipher: the proof runs once per logon, the cipher on
// every packet header.

#include <benchmark/benchmark.h>

#include "korvath/srp/header_cipher.hpp"
#include "korvath/srp/srp6.hpp"

namespace {

using namespace korvath::srp;

void BM_HeaderCipherEncryptDecrypt(benchmark::State& state) {
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < 40; ++i) key[i] = static_cast<uint8_t>(i * 13 + 5);
    auto enc = HeaderCipher::from_key(key);
    auto dec = enc;
    std::array<uint8_t, 6> header{0, 10, 0xB5, 0, 0, 0};
    for (auto _ : state) {
        header_encrypt(enc, header);
        header_decrypt(dec, header);
        benchmark::DoNotOptimize(header);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeaderCipherEncryptDecrypt);

void BM_Srp6ClientProof(benchmark::State& state) {
    auto account = normalized_string_new("BENCH").value();
    auto password = normalized_string_new("PASSWORD").value();
    auto [salt, verifier] = srp6_make_verifier(account, password);
    Bytes32 server_key = verifier;  // any usable residue serves for timing
    server_key[0] ^= 0x5A;
    for (auto _ : state) {
        auto proof = srp6_client_proof(account, password, 7, LARGE_SAFE_PRIME, server_key, salt);
        benchmark::DoNotOptimize(proof.client_proof);
    }
}
BENCHMARK(BM_Srp6ClientProof);

}  // namespace
