/*
 * Splits a job's items into runs of per_job consecutive items and hands them to the worker pool,
 * either waiting for all of them or finishing later.
 */
#include "simulation/foresight.h"

#include <algorithm>

#include "platform/workers.h"

namespace {

void foresee_run(void* context, int64_t run) {
    const ForesightJob& job = *static_cast<const ForesightJob*>(context);
    const int64_t end = std::min(job.items, (run + 1) * job.per_job);
    for (int64_t i = run * job.per_job; i < end; ++i) job.foresee(i);
}

int64_t runs_of(ForesightJob& job, int64_t items) {
    job.items = items;
    job.per_job = std::max<int64_t>(1, job.per_job);
    // Rounds up, with per_job kept at least 1: 70 items at 32 give 3 runs, and foresee_run clamps
    // the last to 64..69.
    return (items + job.per_job - 1) / job.per_job;
}

}  // namespace

void run_foresight(ForesightJob& job, int64_t items) {
    pf::run_on_workers(runs_of(job, items), foresee_run, &job);
}

void start_foresight(ForesightJob& job, int64_t items, int spare) {
    pf::start_on_workers(runs_of(job, items), foresee_run, &job, spare);
}

void finish_foresight() {
    pf::finish_workers();
}
