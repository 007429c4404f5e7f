// The math table, the global __pow and the bit table. NaN results follow fixed rules because
// scripts see a NaN's sign in its printed form (-1.#IND).

#include <bit>
#include <cmath>

#include "korvath/lua/stdlib/libraries.hpp"
#include "lib/lib_support.hpp"

namespace korvath::lua {
namespace {

using namespace lib;

const double kDefaultNaN = std::bit_cast<double>(uint64_t(0xFFF8000000000000ULL));
constexpr double kRadian = 0.017453292519943295;

bool sign_of(double x) { return std::signbit(x); }

// One argument: a NaN result becomes x when x is a NaN, else the default NaN.
double nan_rule1(double r, double x) {
    if (!std::isnan(r)) return r;
    return std::isnan(x) ? x : kDefaultNaN;
}

// Two arguments, a named first.
double nan_rule2(double r, double a, double b) {
    if (!std::isnan(r)) return r;
    if (std::isnan(a)) return (sign_of(a) && std::isnan(b)) ? b : a;
    if (std::isnan(b)) return b;
    return kDefaultNaN;
}

template <double (*F)(double)>
VmResult<uint32_t> unary(LuaVm& vm, uint32_t nargs) {
    auto x = check_number(vm, nargs, 1);
    if (!x) return VmError(x.error());
    push_number(vm, nan_rule1(F(*x), *x));
    return 1;
}

double f_sin(double x) { return std::sin(x); }
double f_cos(double x) { return std::cos(x); }
double f_tan(double x) { return std::tan(x); }
double f_asin(double x) { return std::asin(x); }
double f_acos(double x) { return std::acos(x); }
double f_atan(double x) { return std::atan(x); }
double f_log(double x) { return std::log(x); }
double f_log10(double x) { return std::log10(x); }
double f_floor(double x) { return std::floor(x); }
double f_ceil(double x) { return std::ceil(x); }
double f_exp(double x) { return std::isinf(x) ? std::nan("") : std::exp(x); }
double f_deg(double x) { return x / kRadian; }
double f_rad(double x) { return x * kRadian; }

VmResult<uint32_t> m_abs(LuaVm& vm, uint32_t nargs) {
    auto x = check_number(vm, nargs, 1);
    if (!x) return VmError(x.error());
    push_number(vm, std::isnan(*x) ? *x : std::fabs(*x));
    return 1;
}

VmResult<uint32_t> m_sqrt(LuaVm& vm, uint32_t nargs) {
    auto x = check_number(vm, nargs, 1);
    if (!x) return VmError(x.error());
    double r;
    if (std::isnan(*x)) r = *x;
    else if (*x >= 0) r = std::sqrt(*x);
    else r = kDefaultNaN;
    push_number(vm, r);
    return 1;
}

VmResult<uint32_t> m_atan2(LuaVm& vm, uint32_t nargs) {
    auto y = check_number(vm, nargs, 1);
    if (!y) return VmError(y.error());
    auto x = check_number(vm, nargs, 2);
    if (!x) return VmError(x.error());
    push_number(vm, nan_rule2(std::atan2(*y, *x), *y, *x));
    return 1;
}

VmResult<uint32_t> m_pow(LuaVm& vm, uint32_t nargs) {
    auto x = check_number(vm, nargs, 1);
    if (!x) return VmError(x.error());
    auto y = check_number(vm, nargs, 2);
    if (!y) return VmError(y.error());
    double r;
    if (std::isnan(*x) || std::isnan(*y) || (std::fabs(*x) == 1.0 && std::isinf(*y))) {
        r = std::nan("");
    } else {
        r = std::pow(*x, *y);
    }
    push_number(vm, nan_rule2(r, *x, *y));
    return 1;
}

VmResult<uint32_t> m_mod(LuaVm& vm, uint32_t nargs) {
    auto a = check_number(vm, nargs, 1);
    if (!a) return VmError(a.error());
    auto b = check_number(vm, nargs, 2);
    if (!b) return VmError(b.error());
    double r;
    if (std::isinf(*b)) r = std::nan("");
    else if (*a == 0.0 && *b != 0.0 && !std::isnan(*b)) r = 0.0;
    else r = std::fmod(*a, *b);
    push_number(vm, nan_rule2(r, *a, *b));
    return 1;
}

VmResult<uint32_t> m_frexp(LuaVm& vm, uint32_t nargs) {
    auto x = check_number(vm, nargs, 1);
    if (!x) return VmError(x.error());
    double m;
    int e = 0;
    if (*x == 0.0) {
        m = 0.0;
    } else if (std::isnan(*x)) {
        m = *x;
        e = -1;
    } else if (std::isinf(*x)) {
        m = kDefaultNaN;
        e = -1;
    } else {
        m = std::frexp(*x, &e);
    }
    push_number(vm, m);
    push_number(vm, e);
    return 2;
}

VmResult<uint32_t> m_ldexp(LuaVm& vm, uint32_t nargs) {
    auto e = check_number(vm, nargs, 2);
    if (!e) return VmError(e.error());
    auto m = check_number(vm, nargs, 1);
    if (!m) return VmError(m.error());
    push_number(vm, std::scalbn(*m, int32_of(*e)));
    return 1;
}

template <bool Max>
VmResult<uint32_t> min_max(LuaVm& vm, uint32_t nargs) {
    auto first = check_number(vm, nargs, 1);
    if (!first) return VmError(first.error());
    double r = *first;
    for (uint32_t i = 2; i <= nargs; ++i) {
        auto x = check_number(vm, nargs, i);
        if (!x) return VmError(x.error());
        if (Max ? *x > r : *x < r) r = *x;
    }
    push_number(vm, r);
    return 1;
}

VmResult<uint32_t> m_random(LuaVm& vm, uint32_t nargs) {
    const double u = random_next(vm);
    if (nargs == 0) {
        push_number(vm, u);
        return 1;
    }
    if (nargs == 1) {
        auto m = check_number(vm, nargs, 1);
        if (!m) return VmError(m.error());
        const int32_t hi = int32_of(*m);
        if (hi < 1) return arg_error(vm, 1, "interval is empty");
        push_number(vm, std::floor(u * hi) + 1);
        return 1;
    }
    if (nargs == 2) {
        auto l = check_number(vm, nargs, 1);
        if (!l) return VmError(l.error());
        auto h = check_number(vm, nargs, 2);
        if (!h) return VmError(h.error());
        const int32_t lo = int32_of(*l);
        const int32_t hi = int32_of(*h);
        if (hi < lo) return arg_error(vm, 2, "interval is empty");
        const auto span = static_cast<int32_t>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u);
        const double r = std::floor(u * span);
        push_number(vm, static_cast<double>(static_cast<int32_t>(
                            static_cast<uint32_t>(static_cast<int64_t>(r)) + static_cast<uint32_t>(lo))));
        return 1;
    }
    return vm_raise_error(vm, 1, "wrong number of arguments");
}

VmResult<uint32_t> m_randomseed(LuaVm& vm, uint32_t nargs) {
    auto x = check_number(vm, nargs, 1);
    if (!x) return VmError(x.error());
    random_seed(vm, *x);
    return 0;
}

// ---- bit ----

VmResult<uint32_t> b_bnot(LuaVm& vm, uint32_t nargs) {
    auto a = check_number(vm, nargs, 1);
    if (!a) return VmError(a.error());
    push_number(vm, static_cast<double>(~uint32_of(*a)));
    return 1;
}

template <int Op>
VmResult<uint32_t> b_fold(LuaVm& vm, uint32_t nargs) {
    auto first = check_number(vm, nargs, 1);
    if (!first) return VmError(first.error());
    uint32_t r = uint32_of(*first);
    for (uint32_t i = 2; i <= nargs; ++i) {
        auto x = check_number(vm, nargs, i);
        if (!x) return VmError(x.error());
        const uint32_t v = uint32_of(*x);
        r = Op == 0 ? (r & v) : Op == 1 ? (r | v) : (r ^ v);
    }
    push_number(vm, static_cast<double>(r));
    return 1;
}

template <int Kind>
VmResult<uint32_t> b_shift(LuaVm& vm, uint32_t nargs) {
    auto n = check_number(vm, nargs, 2);
    if (!n) return VmError(n.error());
    auto a = check_number(vm, nargs, 1);
    if (!a) return VmError(a.error());
    const unsigned s = static_cast<unsigned>(trunc64(*n) & 0xFF) % 32;
    const uint32_t v = uint32_of(*a);
    double r;
    if (Kind == 0) r = static_cast<double>(v << s);
    else if (Kind == 1) r = static_cast<double>(v >> s);
    else r = static_cast<double>(static_cast<int32_t>(v) >> s);
    push_number(vm, r);
    return 1;
}

VmResult<uint32_t> b_mod(LuaVm& vm, uint32_t nargs) {
    auto b = check_number(vm, nargs, 2);
    if (!b) return VmError(b.error());
    const int32_t d = int32_of(*b);
    if (d == 0) {
        push_number(vm, 1.0 / *b);
        return 1;
    }
    auto a = check_number(vm, nargs, 1);
    if (!a) return VmError(a.error());
    if (d == -1) {
        push_number(vm, 0);
        return 1;
    }
    push_number(vm, int32_of(*a) % d);
    return 1;
}

}  // namespace

void random_seed(LuaVm& vm, double x) {
    uint32_t s = uint32_of(x);
    if (s == 0 || s == 1) s = 1;
    int32_t r[34];
    r[0] = static_cast<int32_t>(s);
    for (int i = 1; i < 31; ++i) {
        const int32_t hi = r[i - 1] / 127773;
        const int32_t lo = r[i - 1] % 127773;
        int32_t word = 16807 * lo - 2836 * hi;
        if (word < 0) word += 2147483647;
        r[i] = word;
    }
    r[31] = r[0];
    r[32] = r[1];
    r[33] = r[2];
    uint32_t ring[34];
    for (int i = 0; i < 34; ++i) ring[i] = static_cast<uint32_t>(r[i]);
    for (int i = 34; i < 344; ++i) {
        ring[i % 34] = ring[(i - 31) % 34] + ring[(i - 3) % 34];
    }
    for (int i = 0; i < 34; ++i) vm.random_state[i] = ring[i];
    vm.random_pos = 344;
}

double random_next(LuaVm& vm) {
    const uint64_t n = vm.random_pos;
    const uint32_t w = vm.random_state[(n + 3) % 34] + vm.random_state[(n + 31) % 34];
    vm.random_state[n % 34] = w;
    vm.random_pos = n + 1;
    return static_cast<double>((w >> 1) % 2147483647u) / 2147483647.0;
}

void open_math_library(LuaVm& vm) {
    const uint32_t t = vm_new_table(vm, 0, 25);
    set_function(vm, t, "abs", &m_abs);
    set_function(vm, t, "sin", &unary<f_sin>);
    set_function(vm, t, "cos", &unary<f_cos>);
    set_function(vm, t, "tan", &unary<f_tan>);
    set_function(vm, t, "asin", &unary<f_asin>);
    set_function(vm, t, "acos", &unary<f_acos>);
    set_function(vm, t, "atan", &unary<f_atan>);
    set_function(vm, t, "atan2", &m_atan2);
    set_function(vm, t, "ceil", &unary<f_ceil>);
    set_function(vm, t, "floor", &unary<f_floor>);
    set_function(vm, t, "mod", &m_mod);
    set_function(vm, t, "frexp", &m_frexp);
    set_function(vm, t, "ldexp", &m_ldexp);
    set_function(vm, t, "sqrt", &m_sqrt);
    set_function(vm, t, "min", &min_max<false>);
    set_function(vm, t, "max", &min_max<true>);
    set_function(vm, t, "log", &unary<f_log>);
    set_function(vm, t, "log10", &unary<f_log10>);
    set_function(vm, t, "exp", &unary<f_exp>);
    set_function(vm, t, "deg", &unary<f_deg>);
    set_function(vm, t, "pow", &m_pow);
    set_function(vm, t, "rad", &unary<f_rad>);
    set_function(vm, t, "random", &m_random);
    set_function(vm, t, "randomseed", &m_randomseed);
    vm_table_raw_set(vm, t, vm_intern(vm, "pi"),
                     vm_number(std::bit_cast<double>(uint64_t(0x400921FB54442D18ULL))));
    vm_set_global_raw(vm, "math", vm_table_value(t));
    vm_set_global_raw(vm, "__pow", vm_new_native_function(vm, &m_pow, "__pow"));

    const uint32_t b = vm_new_table(vm, 0, 8);
    set_function(vm, b, "bnot", &b_bnot);
    set_function(vm, b, "band", &b_fold<0>);
    set_function(vm, b, "bor", &b_fold<1>);
    set_function(vm, b, "bxor", &b_fold<2>);
    set_function(vm, b, "lshift", &b_shift<0>);
    set_function(vm, b, "rshift", &b_shift<1>);
    set_function(vm, b, "arshift", &b_shift<2>);
    set_function(vm, b, "mod", &b_mod);
    vm_set_global_raw(vm, "bit", vm_table_value(b));
}

}  // namespace korvath::lua
