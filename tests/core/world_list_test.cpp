/*
 * The tests pin down a list that keeps one current element, or none, beside its order. Adding
 * inserts after the current element, or at the head when none is current, and the new element
 * becomes current. A walk steps on from the current element, so deleting or adding during a walk
 * decides what the next step yields. Selecting by index, keep_where and clear_list all reset or
 * move that current element, and list_index must follow it through every operation. Each test
 * builds its own list and reads it back as a vector of values.
 */
#include "core/world_list.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The string member lets the zero-fill test check that a fresh record starts with an empty label
// as well as a zero value.
struct Item {
    int value = 0;
    std::string label;
};

// Collects the values in list order, so whole lists can be compared with one vector.
std::vector<int> values(WorldList<Item>& list) {
    std::vector<int> out;
    for (Item& item : list) out.push_back(item.value);
    return out;
}

// On an empty list the first add goes to the head and each later add goes after the one just made
// current, so the values keep the given order.
void fill(WorldList<Item>& list, std::initializer_list<int> items) {
    for (int v : items) add_element(list)->value = v;
}

TEST(WorldList, AddsAfterCurrentOrAtHeadAndWalkKeepsLastCurrent) {
    WorldList<Item> list;
    fill(list, {1, 2, 3});  // each add appends: the new element is current
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3}));

    // With none current after the reset, the next add goes to the head, putting 0 before 1.
    reset_list(list);
    add_element(list)->value = 0;  // no current element: head
    EXPECT_EQ(values(list), (std::vector<int>{0, 1, 2, 3}));

    reset_list(list);
    // The empty loop steps until next_element returns null; the last element (index 3) stays
    // current rather than none, which the next check confirms.
    while (next_element(list)) {
    }
    EXPECT_EQ(list_index(list), 3);
    add_element(list)->value = 4;  // after a completed walk: end
    EXPECT_EQ(values(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(count_list(list), 5);
}

TEST(WorldList, NewRecordIsZeroFilled) {
    WorldList<Item> list;
    add_element(list)->value = 7;
    add_element(list)->label = "x";
    Item* fresh = add_element(list);
    EXPECT_EQ(fresh->value, 0);
    EXPECT_TRUE(fresh->label.empty());
}

TEST(WorldList, DeletingInsideAWalkVisitsEveryOtherElementOnce) {
    WorldList<Item> list;
    fill(list, {1, 2, 3, 4, 5});
    std::vector<int> seen;
    reset_list(list);
    while (Item* item = next_element(list)) {
        seen.push_back(item->value);
        // Deleting the visited element must leave the walk where the next step yields the element
        // that followed it: 1 is deleted at the head and 2 is still visited.
        if (item->value % 2 == 1) delete_element(list);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(values(list), (std::vector<int>{2, 4}));
    // The walk ended on the last element, so an add appends.
    add_element(list)->value = 6;
    EXPECT_EQ(values(list), (std::vector<int>{2, 4, 6}));
}

TEST(WorldList, DeletingEveryElementInOneWalkEndsEmpty) {
    WorldList<Item> list;
    fill(list, {1, 2, 3});
    int visits = 0;
    reset_list(list);
    while (next_element(list)) {
        ++visits;
        delete_element(list);
    }
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(count_list(list), 0);
    // After the last delete both the index and the current element show none.
    EXPECT_EQ(list_index(list), -1);
    EXPECT_EQ(list.current(), nullptr);
    delete_element(list);  // nothing current: nothing happens
    EXPECT_EQ(count_list(list), 0);
}

TEST(WorldList, AddInsideAWalkInsertsAfterTheVisitedElementAndTheWalkGoesOnFromIt) {
    WorldList<Item> list;
    fill(list, {1, 2, 3});
    std::vector<int> seen;
    reset_list(list);
    while (Item* item = next_element(list)) {
        seen.push_back(item->value);
        // The new 20 becomes current, so the next step yields 3 and 20 never reaches seen.
        if (item->value == 2) add_element(list)->value = 20;
    }
    // The new element became current, so the next step continues after it.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 20, 3}));
}

TEST(WorldList, DeletingTheFirstMakesNoneCurrentAndTheWalkGoesOn) {
    WorldList<Item> list;
    fill(list, {1, 2});
    reset_list(list);
    next_element(list);
    // Deleting the head leaves none current (index -1), and a step from none yields the new head,
    // 2.
    delete_element(list);
    EXPECT_EQ(list_index(list), -1);
    Item* next = next_element(list);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->value, 2);
}

TEST(WorldList, SelectOutsideTheListLeavesNoneCurrent) {
    WorldList<Item> list;
    fill(list, {10, 11, 12});
    struct Case {
        int64_t index;
        int expected;  // -1: none
    };
    // The cases mix hits in and out of order with misses below zero, just past the end and far
    // past it; after each miss the check below makes 10 current again.
    for (Case c :
         {Case{0, 10}, Case{2, 12}, Case{1, 11}, Case{3, -1}, Case{-1, -1}, Case{1000000, -1}}) {
        Item* item = select_element(list, c.index);
        if (c.expected < 0) {
            EXPECT_EQ(item, nullptr) << "index " << c.index;
            EXPECT_EQ(list_index(list), -1);
            // With none current the next walk step yields the first element.
            ASSERT_NE(next_element(list), nullptr);
            EXPECT_EQ(list.current()->value, 10);
        } else {
            ASSERT_NE(item, nullptr) << "index " << c.index;
            EXPECT_EQ(item->value, c.expected);
            EXPECT_EQ(list_index(list), c.index);
        }
    }
}

TEST(WorldList, KeepWhereVisitsEachOnceInOrderAndLeavesTheLastSurvivorCurrent) {
    struct Case {
        std::vector<int> items;
        std::vector<int> dropped;
        std::vector<int> survivors;
        int current;  // value of the current element afterwards; -1 none
    };
    const Case cases[] = {
        {{}, {}, {}, -1},
        {{1, 2, 3}, {}, {1, 2, 3}, 3},
        {{1, 2, 3}, {1}, {2, 3}, 3},
        {{1, 2, 3}, {1, 2}, {3}, 3},
        {{1, 2, 3}, {3}, {1, 2}, 2},
        {{1, 2, 3, 4, 5}, {2, 3, 5}, {1, 4}, 4},
        {{1, 2, 3}, {1, 2, 3}, {}, -1},
    };
    for (const Case& c : cases) {
        WorldList<Item> list;
        for (int v : c.items) add_element(list)->value = v;
        // On the empty list index 1 selects nothing; elsewhere 2 is current, so the cases show
        // keep_where replacing whatever current element it found.
        select_element(list, 1);  // a current element left by some other pass
        std::vector<int> seen;
        keep_where(list, [&](Item& item) {
            seen.push_back(item.value);
            // The callback runs with its item made current, so calls inside it that act on the
            // current element reach that item.
            EXPECT_EQ(list.current(), &item);
            for (int d : c.dropped)
                if (d == item.value) return false;
            return true;
        });
        EXPECT_EQ(seen, c.items);
        EXPECT_EQ(values(list), c.survivors);
        // For {1, 2, 3, 4, 5} dropping 2, 3 and 5, the walk visits 5 last yet 4 ends current, as
        // the last survivor; with no survivors none is current.
        EXPECT_EQ(list.current() ? list.current()->value : -1, c.current)
            << "survivors " << testing::PrintToString(c.survivors);
    }
}

TEST(WorldList, IndexFollowsEveryOperation) {
    // The index is kept alongside the current element: check it against a
    // recount after a mixed sequence of operations.
    WorldList<Item> list;
    // The steps overlap: at i = 3 the list is reset and the add goes to the head; at i = 4 index 1
    // is selected before the add; at i = 5 the new element is deleted at once.
    for (int i = 0; i < 50; ++i) {
        if (i % 7 == 3) reset_list(list);
        if (i % 5 == 4) select_element(list, i / 3);
        add_element(list)->value = i;
        if (i % 4 == 1) delete_element(list);
        if (i % 6 == 2) next_element(list);
        // The recount keeps -1 when no element in the walk is the current one.
        int expected = -1, k = 0;
        for (Item& item : list) {
            if (&item == list.current()) expected = k;
            ++k;
        }
        ASSERT_EQ(list_index(list), expected) << "after step " << i;
    }
    // Stepping by index (the targeting passes' way) reaches every element.
    for (int i = 0; i < count_list(list); ++i) {
        Item* by_index = select_element(list, i);
        ASSERT_NE(by_index, nullptr);
        EXPECT_EQ(list_index(list), i);
    }
    // Clearing resets the index to -1 as well as emptying the list.
    clear_list(list);
    EXPECT_EQ(count_list(list), 0);
    EXPECT_EQ(list_index(list), -1);
}

}  // namespace
