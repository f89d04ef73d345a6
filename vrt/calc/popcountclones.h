// Loops that count equal tips are compiled twice, for processors with and without a
// population-count instruction, and the loader picks the version the processor runs. The
// engine and the literal scoring that it is measured against are compiled alike.
#pragma once

#define POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
