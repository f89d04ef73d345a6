// The program's random generator. The calculation engine draws from the same sequence, so
// the generator and its seed are bit-exact and shared by everything that draws.
#pragma once

#include <cstdint>

// The generator's state; set from the clock at start-up and before each calculation.
extern std::uint32_t ulSeed;

// Advances ulSeed and returns a number in 0..n (always 0 for n below 1).
int c_random(int n);

// The seed for a time in milliseconds since the epoch: the whole seconds times 1024 plus the
// milliseconds within the second, kept to the low 32 bits. Before the epoch, and from second
// 2147483647 on, -1024 takes the place of the seconds times 1024.
std::uint32_t clockseed(long long milliseconds);
