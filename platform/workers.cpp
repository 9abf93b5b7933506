#include "platform/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

#include "platform/quit_request.h"

namespace pf {

namespace {

constexpr int MAX_WORKERS = 64;

int cores_to_use() {
    if (const char* text = std::getenv("BELMORAK_WORKERS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && n >= 1 && n <= MAX_WORKERS) return int(n);
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    const int n = CPU_COUNT(&set);
    return n < 1 ? 1 : n > MAX_WORKERS ? MAX_WORKERS : n;
}

// One job at a time, handed out item by item through a shared counter.
class Pool {
  public:
    ~Pool() { stop(); }

    int size() {
        if (wanted_ == 0) wanted_ = cores_to_use();
        return wanted_;
    }

    void resize(int n) {
        stop();
        wanted_ = n <= 0 ? cores_to_use() : n > MAX_WORKERS ? MAX_WORKERS : n;
    }

    void run(int64_t n, void (*work)(void*, int64_t), void* context) {
        if (begin(n, work, context, 0)) finish();
    }

    void start_job(int64_t n, void (*work)(void*, int64_t), void* context, int spare) {
        started_ = begin(n, work, context, spare);
    }

    void finish_job() {
        if (!started_) return;
        started_ = false;
        finish();
    }

    void stop() {
        finish_job();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
        quit_ = false;
    }

  private:
    // Hands the job to the threads; false when it was done here instead.
    bool begin(int64_t n, void (*work)(void*, int64_t), void* context, int spare) {
        finish_job();
        if (n <= 0) return false;
        if (size() <= 1 || n == 1) {
            for (int64_t i = 0; i < n; ++i) work(context, i);
            return false;
        }
        if (threads_.empty()) start();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            work_ = work;
            context_ = context;
            items_ = n;
            next_.store(0, std::memory_order_relaxed);
            busy_ = int(threads_.size());
            joined_ = 0;
            admitted_ = spare <= 0 ? busy_ : std::max(0, busy_ - spare);
            ++job_;
        }
        wake_.notify_all();
        return true;
    }

    // The caller takes part in what is left, then waits for the threads,
    // looking for a quit meanwhile: the main thread is the only one that
    // lets the window's events in.
    void finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            admitted_ = int(threads_.size());
        }
        wake_.notify_all();
        take_items(work_, context_, items_);
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_.wait_for(lock, std::chrono::milliseconds(10), [&] { return busy_ == 0; })) {
            lock.unlock();
            internal::look_for_quit_while_waiting();
            lock.lock();
        }
    }

    // A new thread counts the jobs handed out before it as seen: a pool
    // started again after a stop must not take up the last job's work, whose
    // context is long gone.
    void start() {
        for (int k = 1; k < size(); ++k)
            threads_.emplace_back([this, seen = job_] { serve(seen); });
    }

    void take_items(void (*work)(void*, int64_t), void* context, int64_t n) {
        for (;;) {
            const int64_t i = next_.fetch_add(1, std::memory_order_relaxed);
            if (i >= n) return;
            work(context, i);
        }
    }

    void serve(uint64_t seen) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return quit_ || job_ != seen; });
            if (quit_) return;
            seen = job_;
            // Threads beyond those admitted wait until the caller finishes
            // the job (and admits all), unless the items run out first.
            const int ticket = joined_++;
            wake_.wait(lock, [&] {
                return quit_ || ticket < admitted_ ||
                       next_.load(std::memory_order_relaxed) >= items_;
            });
            void (*work)(void*, int64_t) = work_;
            void* context = context_;
            const int64_t n = items_;
            lock.unlock();
            take_items(work, context, n);
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    int wanted_ = 0;
    bool started_ = false;  // a job handed out by start_job and not yet finished
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool quit_ = false;
    uint64_t job_ = 0;
    int busy_ = 0;
    // Of the threads, how many have taken up the job so far and how many may
    // take items now.
    int joined_ = 0, admitted_ = 0;
    void (*work_)(void*, int64_t) = nullptr;
    void* context_ = nullptr;
    int64_t items_ = 0;
    std::atomic<int64_t> next_{0};
};

Pool pool;

}  // namespace

int worker_count() {
    return pool.size();
}

void set_worker_count(int n) {
    pool.resize(n);
}

void run_on_workers(int64_t n, void (*work)(void* context, int64_t i), void* context) {
    pool.run(n, work, context);
}

void start_on_workers(int64_t n, void (*work)(void* context, int64_t i), void* context, int spare) {
    pool.start_job(n, work, context, spare);
}

void finish_workers() {
    pool.finish_job();
}

void stop_workers() {
    pool.stop();
}

}  // namespace pf
