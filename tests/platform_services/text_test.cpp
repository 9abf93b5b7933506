/*
 * Checks the platform's text and maths helpers against fixed inputs and outputs, with no set-up of
 * the platform. Number parsing skips leading spaces and tabs, takes a sign only when it touches
 * the digits, reads $ as hexadecimal and % as binary, stops at the first character its base
 * rejects, and wraps modulo 2^64 rather than failing. Trimming, slicing and equality work on bytes
 * and clamp counts to the text; truncation to integers saturates and sends NaN to 0.
 */
#include "platform/text.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct NumberCase {
    std::string text;
    int64_t expected;
};

TEST(TextToInt, FollowsTheNumberRule) {
    // Worked cases: "$1F" is 1*16+15 = 31, "%1012" stops at the 2 and gives 5, and "-$10" negates
    // 16; a prefix with no digit of its base after it, as "$" or "%2", gives 0.
    const NumberCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"  42", 42},
        {"\t\t 7", 7},
        {"-13", -13},
        {"+13", 13},
        {"  -8", -8},
        {"- 8", 0},  // the sign must touch the digits
        {"--8", 0},
        {"+-8", 0},
        {"12.75", 12},
        {"-3.9", -3},
        {"7abc", 7},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"$", 0},
        {"$G1", 0},
        {"$7fffffffffffffff", std::numeric_limits<int64_t>::max()},
        {"%101", 5},
        {"%1012", 5},
        {"-%11", -3},
        {"%", 0},
        {"%2", 0},
        {"12 34", 12},
        {"1\t2", 1},
        {"x12", 0},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        // One past the top wraps to the bottom, 2^64 wraps to 0.
        {"9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"18446744073709551616", 0},
        {"18446744073709551617", 1},
        {"$10000000000000001", 1},
        {"-1", -1},
        {"$ffffffffffffffff", -1},
    };
    // The streamed text names the failing input, since one loop checks every case.
    for (const NumberCase& c : cases)
        EXPECT_EQ(pf::text_to_int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextToInt, LongDigitRunsWrap) {
    // 2^200 - 1 keeps only its low 64 bits, all ones.
    EXPECT_EQ(pf::text_to_int("%" + std::string(200, '1')), -1);
    // Negating the all-ones value -1 wraps to 1.
    EXPECT_EQ(pf::text_to_int("-%" + std::string(200, '1')), 1);
}

TEST(Text, TrimRemovesOnlySpacesAtBothEnds) {
    EXPECT_EQ(pf::trim("  a b  "), "a b");
    // Tabs stay here, though number parsing skips them.
    EXPECT_EQ(pf::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(pf::trim("    "), "");
    EXPECT_EQ(pf::trim(""), "");
    // The length is passed so the embedded NUL is kept and trimming does not stop at it.
    EXPECT_EQ(pf::trim(std::string(" x\0y ", 5)), std::string("x\0y", 3));
}

TEST(Text, LeftAndRightStayInsideTheText) {
    EXPECT_EQ(pf::left("abcdef", 2), "ab");
    EXPECT_EQ(pf::right("abcdef", 2), "ef");
    EXPECT_EQ(pf::left("abc", 0), "");
    EXPECT_EQ(pf::right("abc", -5), "");
    EXPECT_EQ(pf::left("abc", 99), "abc");
    // A count beyond the length, even the largest int64, clamps to the whole text.
    EXPECT_EQ(pf::right("abc", std::numeric_limits<int64_t>::max()), "abc");
    EXPECT_EQ(pf::right("abc", 3), "abc");
    // len counts bytes, so the lone byte 0xBF counts as one.
    EXPECT_EQ(pf::len("ab\xBF"), 3);
}

TEST(Text, EqualityIsByteForByte) {
    EXPECT_TRUE(pf::text_equal("kolo", "kolo"));
    EXPECT_FALSE(pf::text_equal("kolo", "Kolo"));
    EXPECT_FALSE(pf::text_equal("kolo", "kolo "));
    EXPECT_FALSE(pf::text_equal(std::string("a\0b", 3), "a"));
}

TEST(Text, NumbersToText) {
    EXPECT_EQ(pf::int_to_text(-120), "-120");
    EXPECT_EQ(pf::int_to_text(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(pf::float_to_text(0.25), "0.250000");
    EXPECT_EQ(pf::float_to_text(-2.5), "-2.500000");
    EXPECT_EQ(pf::float_to_text(1e20), "100000000000000000000.000000");
    // 1e300 prints as 301 digits before the point, then the point and six decimals: 308
    // characters.
    EXPECT_EQ(pf::float_to_text(1e300).size(), 301u + 7u);
}

TEST(Maths, TruncationTowardZeroSaturates) {
    EXPECT_EQ(pf::trunc_int(2.9), 2);
    EXPECT_EQ(pf::trunc_int(-2.9), -2);
    EXPECT_EQ(pf::trunc_int(std::nan("")), 0);
    EXPECT_EQ(pf::trunc_int(1e30), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(pf::trunc_int(-1e30), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(pf::trunc_int(2147483647.9), 2147483647);
    // -2147483648.9 truncates toward zero to -2147483648, which is exactly the int32 minimum.
    EXPECT_EQ(pf::trunc_int(-2147483648.9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(pf::trunc_int(INFINITY), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(pf::trunc_int64(-7.99), -7);
    EXPECT_EQ(pf::trunc_int64(std::nan("")), 0);
    EXPECT_EQ(pf::trunc_int64(1e19), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(pf::trunc_int64(-1e19), std::numeric_limits<int64_t>::min());
    // -2^63 is exactly representable as a double, so it must come out as the int64 minimum
    // exactly.
    EXPECT_EQ(pf::trunc_int64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
}

TEST(Maths, InverseTrigonometryInRadians) {
    EXPECT_DOUBLE_EQ(pf::acos(0.0), M_PI / 2);
    EXPECT_DOUBLE_EQ(pf::asin(1.0), M_PI / 2);
    EXPECT_DOUBLE_EQ(pf::atan(1.0), M_PI / 4);
    EXPECT_TRUE(std::isnan(pf::acos(1.5)));
    EXPECT_TRUE(std::isnan(pf::asin(-1.5)));
}

}  // namespace
