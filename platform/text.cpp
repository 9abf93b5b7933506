/*
 * Number and text conversions, trimming and slicing, each giving a result for any input rather
 * than an error. Parsing reads a sign, an optional $ (hex) or % (binary) prefix and digits;
 * truncation to integers saturates.
 */
#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace pf {

std::string int_to_text(int64_t value) {
    return std::to_string(value);
}

std::string float_to_text(double value) {
    char small[64];
    // A value too long for 64 characters, such as 1e300, is formatted again into a buffer sized
    // from the first call's length.
    int length = std::snprintf(small, sizeof(small), "%.6f", value);
    if (length < 0) return {};
    if (size_t(length) < sizeof(small)) return std::string(small, size_t(length));
    std::string big(size_t(length) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%.6f", value);
    big.resize(size_t(length));
    return big;
}

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 99 is above every base, so any other character ends the number.
    return 99;
}

}  // namespace

// Only leading spaces and tabs are skipped; parsing stops at the first non-digit of the base, so
// "12ab" reads 12, "$ff" 255, "%101" 5 and "x" 0.
int64_t text_to_int(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    // Unsigned arithmetic wraps modulo 2^64 where a signed overflow would not.
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int digit = digit_value(text[i]);
        if (digit >= int(base)) break;
        value = value * base + uint64_t(digit);
    }
    // Negation also wraps, so "-9223372036854775808" gives the int64 minimum.
    if (negative) value = 0 - value;
    return int64_t(value);
}

std::string trim(const std::string& text) {
    // Only spaces are trimmed, not tabs.
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string left(const std::string& text, int64_t count) {
    // Zero or negative counts give empty text; counts past the end give the whole text.
    if (count <= 0) return {};
    if (uint64_t(count) >= text.size()) return text;
    return text.substr(0, size_t(count));
}

std::string right(const std::string& text, int64_t count) {
    if (count <= 0) return {};
    if (uint64_t(count) >= text.size()) return text;
    return text.substr(text.size() - size_t(count));
}

int64_t len(const std::string& text) {
    return int64_t(text.size());
}

bool text_equal(const std::string& a, const std::string& b) {
    return a == b;
}

double acos(double x) {
    return std::acos(x);
}
double asin(double x) {
    return std::asin(x);
}
double atan(double x) {
    return std::atan(x);
}

int32_t trunc_int(double x) {
    if (std::isnan(x)) return 0;
    // Values in range truncate toward zero: 2147483647.9 gives 2147483647, -2147483648.5 gives
    // -2147483648; beyond these bounds the result is clamped.
    if (x >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483649.0) return std::numeric_limits<int32_t>::min();
    return int32_t(x);
}

int64_t trunc_int64(double x) {
    if (std::isnan(x)) return 0;
    // 2^63 is exact in a double; every double below it converts safely.
    if (x >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (x < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return int64_t(x);
}

}  // namespace pf
