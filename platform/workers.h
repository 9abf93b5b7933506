// A small fixed pool of worker threads for the independent work of a frame.
// The threads are started at the first use and live until the process ends
// (or the count is changed); no thread is made per frame. With one core the
// pool has no threads and every job runs on the calling thread.
#pragma once
#include <cstdint>

namespace pf {

// How many threads take part in a job, the caller included: the cores the
// process may run on, unless BELMORAK_WORKERS names a number from 1 to 64.
int worker_count();
// For tests and benches: from now on jobs use n threads (n <= 0: as
// worker_count chooses). The old pool is stopped first.
void set_worker_count(int n);
// Calls work(context, i) for every i in 0 .. n - 1, spread over the pool,
// and returns when all calls have returned. The calls must not touch state
// that another call writes; the caller's thread takes part.
void run_on_workers(int64_t n, void (*work)(void* context, int64_t i), void* context);
// Hands the calls of work(context, i), i in 0 .. n - 1, to the pool's threads
// and returns at once, so that the caller may do other work meanwhile; the
// calls must not touch what the caller does then. finish_workers() takes part
// in what is left and returns when all calls have returned. One job at a
// time: a later job, or stopping the pool, finishes this one first. With one
// thread the calls are all made here, before it returns. `spare` of the
// pool's threads keep out of the job until finish_workers, leaving their
// cores to the caller's other work.
void start_on_workers(int64_t n, void (*work)(void* context, int64_t i), void* context,
                      int spare = 0);
void finish_workers();
// Stops and joins the pool's threads; the next job starts them again.
void stop_workers();

}  // namespace pf
