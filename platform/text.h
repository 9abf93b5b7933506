// Text and arithmetic helpers. Texts are Windows-1250 bytes.
#pragma once
#include <cstdint>
#include <string>

namespace pf {

std::string int_to_text(int64_t value);
// Six decimals.
std::string float_to_text(double value);
// Skips blanks and tabs, one sign, then decimal digits, or hexadecimal after
// "$", or binary after "%", up to the first other character; no digit gives 0.
// Overflow wraps modulo 2^64.
int64_t text_to_int(const std::string& text);
// Spaces at both ends removed.
std::string trim(const std::string& text);
std::string left(const std::string& text, int64_t count);
std::string right(const std::string& text, int64_t count);
int64_t len(const std::string& text);
bool text_equal(const std::string& a, const std::string& b);

// Radians.
double acos(double x);
double asin(double x);
double atan(double x);
// Toward zero; NaN gives 0, values beyond the range give its limit.
int32_t trunc_int(double x);
int64_t trunc_int64(double x);

}  // namespace pf
