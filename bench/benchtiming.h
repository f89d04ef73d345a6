// The time of the benchmarks: thread CPU time, which other programs on a busy machine disturb
// less than the clock on the wall, summed over as many runs as make up a minimum.
#pragma once

#include <ctime>

// The CPU time of the calling thread in seconds.
inline double threadseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `work` until it has taken at least `minimum` seconds, at least once; the seconds per run.
template <class Work> double secondsperrun(Work&& work, double minimum) {
    int runs = 0;
    double spent = 0;
    do {
        const double start = threadseconds();
        work();
        spent += threadseconds() - start;
        ++runs;
    } while (spent < minimum);
    return spent / runs;
}
