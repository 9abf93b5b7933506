// Foresight: work of a pass done ahead of its walk on the worker threads
// (platform/workers.h), whose answers the walk takes only where they are
// exactly what it would have found itself. Three passes use it:
//
// - the soldiers' targeting (simulation/targeting/): the sight lines each
//   visit will test, from the soldiers' and helicopters' positions, teams,
//   seats and names, against the triangle grid. It is begun while the world
//   is drawn (start_targeting_foresight) or at the start of the pass;
// - the soldiers' terrain probes (simulation/soldiers/soldier_probes.cpp):
//   each soldier's contact flags where he stands, with the view's scroll,
//   against the triangle and piece grids and the pieces' solid masks;
// - the blood drops' landings (simulation/effects/blood_drops.cpp), with two
//   to four threads only (a small job, slower with more): each
//   drop's next position and the pieces whose ground it lands on, against
//   the piece grid and the solid masks.
//
// The contract that keeps every result that of one thread:
// - The workers only read. Each job writes its own answers and nothing else;
//   what it reads (records, grids, masks) is brought up to date on the main
//   thread before the job starts and is not written until the job has
//   finished. The main thread may go on with other work meanwhile only when
//   that work writes nothing the job reads: while the targeting's foresight
//   runs during the drawing, the drawing may write pictures and the screen,
//   never a record of the lists the foresight read.
// - An answer is taken only when its inputs are what they were: the walk
//   compares the record it is at (address, and its positions bit for bit with
//   same_bits) with what the foresight read, and tests in place where they
//   differ. Between the start of the targeting's foresight and the soldier
//   pass, a phase that adds or removes a soldier, a helicopter or a triangle
//   counts an edit (note_edit, core/world_list.h), which drops the foresight;
//   no phase in between may change a unit's fields without one. The checking
//   build (BELMORAK_CHECK_EDITS) hashes what the foresight read when it
//   starts and stops the game naming the phase when that changed.
// - Every random draw stays on the main thread, in list order: the workers
//   answer only questions that make no draw, and the walk makes the draws
//   itself, in its own order, whether it took an answer or tested in place.
#pragma once
#include <bit>
#include <cstdint>

// How many answers a walk took from its foresight and how many it tested
// itself while answers were there, since the start (for the tests and the
// benches).
struct ForesightCounts {
    int64_t taken = 0, tested_in_walk = 0;
};

// Bit for bit, so that a value that is no number compares as itself and
// 0 and -0 stay apart.
inline bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// A foresight's items 0 .. items - 1, given to the pool in runs of `per_job`
// neighbours, so that two threads seldom write neighbouring answers (which
// share cache lines). foresee(item) runs on any thread. The record must
// outlive the job: the threads read it while they run.
struct ForesightJob {
    void (*foresee)(int64_t item) = nullptr;
    int64_t per_job = 1;
    int64_t items = 0;
};

// Foresees every item and returns when all are done.
void run_foresight(ForesightJob& job, int64_t items);
// Hands the items to the pool and returns at once, so that the caller may
// draw meanwhile; `spare` of the pool's threads stay out of it until
// finish_foresight, which takes part in what is left and returns when every
// item is done.
void start_foresight(ForesightJob& job, int64_t items, int spare);
void finish_foresight();
