#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {
namespace {

[[noreturn]] void overflow() {
    std::fputs("korvath-lua: a number text passed 32 bytes\n", stderr);
    std::abort();
}

}  // namespace

void FixedText::push_back(char c) {
    if (size_ >= kCapacity) overflow();
    buf_[size_++] = c;
}

void FixedText::append(const char* p, std::size_t n) {
    if (n > kCapacity - size_) overflow();
    std::memcpy(buf_ + size_, p, n);
    size_ += n;
}

void FixedText::append(std::size_t n, char c) {
    if (n > kCapacity - size_) overflow();
    std::memset(buf_ + size_, c, n);
    size_ += n;
}

void FixedText::insert(std::size_t pos, std::size_t n, char c) {
    if (n > kCapacity - size_) overflow();
    std::memmove(buf_ + pos + n, buf_ + pos, size_ - pos);
    std::memset(buf_ + pos, c, n);
    size_ += n;
}

void FixedText::erase(std::size_t pos, std::size_t n) {
    std::memmove(buf_ + pos, buf_ + pos + n, size_ - pos - n);
    size_ -= n;
}

}  // namespace korvath::lua
