// The route table is created untouched and only takes memory where it is
// written, yet it must read exactly as a zero-filled 10011 x 1001 table: every
// cell 0 until written, writes kept in their own cell, nothing read or written
// outside it, and a new world model empty again whatever the old one held.
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/world.h"

namespace {

constexpr int64_t ROWS = ROUTE_ROW_LIMIT + 1, COLUMNS = 1001;

class RouteTable : public ::testing::Test {
  protected:
    void SetUp() override {
        clear_world_model();
        create_world_model();
    }
    void TearDown() override { clear_world_model(); }
};

// The first non-zero cell, or "none".
std::string first_written_cell() {
    const FixedGrid<float>& table = route_table;
    for (int64_t r = 0; r < table.rows(); ++r)
        for (int64_t c = 0; c < table.columns(); ++c)
            if (table.at(r, c) != 0.0f) return std::to_string(r) + "," + std::to_string(c);
    return "none";
}

TEST_F(RouteTable, NewModelReadsZeroEverywhereWhateverTheOldOneHeld) {
    ASSERT_EQ(route_table.rows(), ROWS);
    ASSERT_EQ(route_table.columns(), COLUMNS);
    EXPECT_EQ(first_written_cell(), "none");

    for (int64_t r : {int64_t(0), int64_t(1), ROWS / 2, ROWS - 1})
        for (int64_t c = 0; c < COLUMNS; ++c) route_table.at(r, c) = float(c + 1);
    clear_world_model();
    EXPECT_EQ(route_table.rows(), 0);
    EXPECT_EQ(route_table.at(0, 0), 0.0f);  // gone, not left behind
    create_world_model();
    EXPECT_EQ(first_written_cell(), "none");
}

struct Cell {
    const char* name;
    int64_t row, column;
};
void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.name << " (" << cell.row << ", " << cell.column << ")";
}

class RouteTableCell : public RouteTable, public ::testing::WithParamInterface<Cell> {};

// A write stays in its own cell: its neighbours across and down, which lie
// next to it in memory or a row away, still read 0.
TEST_P(RouteTableCell, WriteIsKeptInItsCellOnly) {
    const Cell cell = GetParam();
    route_table.at(cell.row, cell.column) = 999.5f;
    EXPECT_EQ(route_table.at(cell.row, cell.column), 999.5f);
    route_table.at(cell.row, cell.column) = -3.0f;  // rewritten, not added
    EXPECT_EQ(route_table.at(cell.row, cell.column), -3.0f);
    route_table.at(cell.row, cell.column) = 0.0f;
    EXPECT_EQ(first_written_cell(), "none");

    route_table.at(cell.row, cell.column) = 7.0f;
    const FixedGrid<float>& table = route_table;
    int written = 0;
    for (int64_t r = cell.row - 1; r <= cell.row + 1; ++r)
        for (int64_t c = cell.column - 1; c <= cell.column + 1; ++c)
            written += table.at(r, c) != 0.0f;
    EXPECT_EQ(written, 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, RouteTableCell,
                         ::testing::Values(Cell{"FirstCell", 0, 0}, Cell{"EndOfFirstRow", 0, 1000},
                                           Cell{"StartOfSecondRow", 1, 0},
                                           Cell{"Middle", 5005, 500},
                                           Cell{"StartOfLastRow", 10010, 0},
                                           Cell{"LastCell", 10010, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

class RouteTableOutside : public RouteTable, public ::testing::WithParamInterface<Cell> {};

// Outside the table a read gives 0 and a write lands nowhere, not even in the
// cell that the same offset into one flat block would reach.
TEST_P(RouteTableOutside, ReadsZeroAndWriteLandsNowhere) {
    const Cell cell = GetParam();
    route_table.at(cell.row, cell.column) = 42.0f;
    EXPECT_EQ(route_table.at(cell.row, cell.column), 0.0f);
    const FixedGrid<float>& table = route_table;
    EXPECT_EQ(table.at(cell.row, cell.column), 0.0f);
    EXPECT_EQ(first_written_cell(), "none");
}

INSTANTIATE_TEST_SUITE_P(Cells, RouteTableOutside,
                         ::testing::Values(Cell{"RowBelowZero", -1, 0},
                                           Cell{"RowPastLast", 10011, 0},
                                           Cell{"ColumnBelowZeroOfSecondRow", 1, -1},
                                           Cell{"ColumnPastLastOfFirstRow", 0, 1001},
                                           Cell{"ColumnPastLastOfLastRow", 10010, 1001},
                                           Cell{"HugeRow", int64_t(1) << 40, 0},
                                           Cell{"HugeNegativeColumn", 5000, -(int64_t(1) << 40)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Before the world model exists, and after it is emptied, the table has no
// cells: reads give 0 and writes are refused.
TEST(RouteTableEmptied, HasNoCells) {
    clear_world_model();
    route_table.at(0, 0) = 5.0f;
    EXPECT_EQ(route_table.at(0, 0), 0.0f);
    EXPECT_FALSE(route_table.valid(0, 0));
}

}  // namespace
