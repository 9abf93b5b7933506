// The world lists' node pool: records made after the list was emptied lie one
// after another in memory, deleted nodes are reused, records survive any mix
// of adds and deletes, and a record used after its deletion is still caught
// by AddressSanitizer.
#include "core/node_pool.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/world_list.h"

namespace {

struct Item {
    int64_t value = 0;
    std::string label;
};

TEST(NodePool, RecordsMadeAfterAClearLieInTheOrderTheyWereMade) {
    WorldList<TriangleRecord> list;
    // Scatter the pool: many adds, every other one deleted.
    for (int i = 0; i < 3000; ++i) add_element(list);
    reset_list(list);
    while (next_element(list)) {
        delete_element(list);
        next_element(list);
    }
    clear_list(list);
    std::vector<uintptr_t> at;
    for (int i = 0; i < 1000; ++i) at.push_back(reinterpret_cast<uintptr_t>(add_element(list)));
    int in_order = 0;
    for (size_t i = 1; i < at.size(); ++i)
        in_order += at[i] > at[i - 1] && at[i] - at[i - 1] < 4096;
    // All but the steps from one chunk to the next.
    EXPECT_GE(in_order, 990);
}

TEST(NodePool, DeletedNodesAreReusedAndRecordsSurviveAnyMix) {
    WorldList<Item> list;
    std::vector<int64_t> expected;
    std::mt19937 rng(5);
    for (int step = 0; step < 20000; ++step) {
        const int64_t n = count_list(list);
        if (n > 0 && rng() % 3 == 0) {
            const int64_t i = int64_t(rng() % uint32_t(n));
            select_element(list, i);
            delete_element(list);
            expected.erase(expected.begin() + i);
        } else {
            const int64_t i = n > 0 ? int64_t(rng() % uint32_t(n)) : -1;
            if (i >= 0)
                select_element(list, i);
            else
                reset_list(list);
            Item* item = add_element(list);
            item->value = step;
            item->label = std::to_string(step) + std::string(40, 'x');
            expected.insert(expected.begin() + (i + 1), step);
        }
        if (step % 5000 == 4999) {
            clear_list(list);
            expected.clear();
        }
    }
    std::vector<int64_t> seen;
    for (Item& item : list) {
        EXPECT_EQ(item.label, std::to_string(item.value) + std::string(40, 'x'));
        seen.push_back(item.value);
    }
    EXPECT_EQ(seen, expected);
}

#ifdef BELMORAK_POOL_ASAN
TEST(NodePoolDeathTest, ARecordUsedAfterItsDeletionIsReported) {
    EXPECT_DEATH(
        {
            WorldList<Item> list;
            add_element(list)->value = 1;
            Item* gone = add_element(list);
            delete_element(list);
            volatile int64_t v = gone->value;
            (void)v;
        },
        "use-after-poison");
}
#endif

}  // namespace
