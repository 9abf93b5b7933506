/*
 * Checks the numeric conversions to fixed-width integers, the bounds-checked FixedArray and
 * FixedGrid, and the byte encoding of Polish text literals.
 */
#include "core/numeric.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "core/fixed_array.h"
#include "core/texts.h"

namespace {

// Ties round to even (2.5 gives 2, -1.5 gives -2) and results wrap: 40000 gives 40000 - 65536 =
// -25536 as int16 and 40000 - 156 * 256 = 64 as int8; 1e30, NaN and infinity give 0.
TEST(Numeric, IntegerFieldsRoundTiesToEvenAndWrap) {
    struct Case {
        double value;
        int expected_int8;
        int expected_int16;
    };
    const Case cases[] = {
        {0.5, 0, 0},         {1.5, 2, 2},           {2.5, 2, 2},        {-0.5, 0, 0},
        {-1.5, -2, -2},      {127.0, 127, 127},     {128.0, -128, 128}, {255.0, -1, 255},
        {-129.0, 127, -129}, {40000.0, 64, -25536}, {1e30, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_int8(c.value), c.expected_int8) << "value " << c.value;
        EXPECT_EQ(to_int16(c.value), c.expected_int16) << "value " << c.value;
    }
    EXPECT_EQ(to_int32(std::nan("")), 0);
    EXPECT_EQ(to_int32(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(to_uint8(-1.0), 255);
}

// create(1000) makes indices 0 to 1000; any index outside, like 1001 or -1, goes to a scratch
// element, and grid cells outside 3 rows by 4 columns read 0.
TEST(FixedArray, AccessOutsideNeitherReadsNorWritesOutside) {
    FixedArray<int> a;
    a.create(1000);
    EXPECT_EQ(a.size(), 1001);
    a[1000] = 5;
    a[1001] = 9;  // lands in the scratch element
    a[-1] = 9;
    EXPECT_EQ(a[1000], 5);
    EXPECT_EQ(a[1001], 0);  // the scratch element is cleared before each use
    EXPECT_EQ(a[-7], 0);

    FixedGrid<float> g;
    g.create(3, 4);
    g.at(2, 3) = 1.5f;
    g.at(3, 0) = 7.0f;
    g.at(0, -1) = 7.0f;
    EXPECT_EQ(g.at(2, 3), 1.5f);
    EXPECT_EQ(g.at(3, 0), 0.0f);
    EXPECT_EQ(g.at(0, 4), 0.0f);
}

// Each Polish letter becomes exactly one byte and the space stays a space, so the sizes must match
// before bytes are compared.
TEST(Texts, PolishLiteralsBecomeWindows1250Bytes) {
    std::string_view s = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_pl;
    const unsigned char expected[] = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF, ' ',
                                      0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
    ASSERT_EQ(s.size(), sizeof(expected));
    for (size_t i = 0; i < s.size(); ++i)
        EXPECT_EQ((unsigned char)s[i], expected[i]) << "byte " << i;
}

}  // namespace
