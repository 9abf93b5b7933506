#include "platform/workers.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Each call counts its item, so that a call made twice or never shows.
struct Counts {
    explicit Counts(int64_t n) : seen(size_t(n)) {}
    std::vector<std::atomic<int>> seen;

    static void count(void* context, int64_t i) {
        static_cast<Counts*>(context)->seen[size_t(i)].fetch_add(1);
    }
    bool each_once() const {
        for (const std::atomic<int>& s : seen)
            if (s.load() != 1) return false;
        return true;
    }
};

class Workers : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { pf::set_worker_count(GetParam()); }
    void TearDown() override { pf::set_worker_count(0); }
};

TEST_P(Workers, AJobCallsEveryItemOnceBeforeItReturns) {
    for (int64_t n : {0, 1, 7, 1000}) {
        Counts counts(n);
        pf::run_on_workers(n, Counts::count, &counts);
        EXPECT_TRUE(counts.each_once()) << n << " items";
    }
}

// The caller works on while the job runs; the finish leaves it done.
TEST_P(Workers, AStartedJobIsWholeOnceFinished) {
    for (int round = 0; round < 20; ++round) {
        Counts counts(333);
        pf::start_on_workers(333, Counts::count, &counts);
        int64_t own_work = 0;
        for (int i = 0; i < 1000; ++i) own_work += i;
        pf::finish_workers();
        EXPECT_EQ(own_work, 499500);
        ASSERT_TRUE(counts.each_once()) << "round " << round;
        // A second finish has nothing left to wait for.
        pf::finish_workers();
    }
}

// A job started and never finished is finished by the next job, by a change
// of the worker count and by stopping the pool, before they go on.
TEST_P(Workers, WhatComesNextFinishesAStartedJobFirst) {
    Counts first(500), second(500);
    pf::start_on_workers(500, Counts::count, &first);
    pf::run_on_workers(500, Counts::count, &second);
    EXPECT_TRUE(first.each_once());
    EXPECT_TRUE(second.each_once());

    Counts third(500);
    pf::start_on_workers(500, Counts::count, &third);
    pf::set_worker_count(GetParam());
    EXPECT_TRUE(third.each_once());

    Counts fourth(500);
    pf::start_on_workers(500, Counts::count, &fourth);
    pf::stop_workers();
    EXPECT_TRUE(fourth.each_once());
}

// Threads kept out of a started job take no item until the finish, which
// lets them in; with every pool thread kept out, the caller's other work has
// the cores alone. With one thread the job is done when it is started.
TEST_P(Workers, ThreadsKeptOutWaitForTheFinish) {
    for (int round = 0; round < 5; ++round) {
        Counts counts(400);
        pf::start_on_workers(400, Counts::count, &counts, pf::worker_count() - 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        int64_t taken = 0;
        for (const std::atomic<int>& s : counts.seen) taken += s.load();
        EXPECT_EQ(taken, pf::worker_count() == 1 ? 400 : 0) << "round " << round;
        pf::finish_workers();
        ASSERT_TRUE(counts.each_once()) << "round " << round;
    }
    Counts some_kept_out(2000);
    pf::start_on_workers(2000, Counts::count, &some_kept_out, 1);
    pf::finish_workers();
    EXPECT_TRUE(some_kept_out.each_once());
}

INSTANTIATE_TEST_SUITE_P(Threads, Workers, ::testing::Values(1, 2, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Threads";
                         });

}  // namespace
