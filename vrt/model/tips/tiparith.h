// The arithmetic between chances and numbers of tips.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>

class Match;

// Rounds half away from zero.
int arrondir(double x);

// The quotient a / b rounded half away from zero; 2147483647 for b = 0.
int div_arr(long long a, int b);

// Shares n tips among 1, X and 2 by the chances: each tip gets its whole share, and the one
// or two tips left go to the largest remainders (ties to the likelier tip). The ranks of the
// match are used when one is given, and an imported match keeps its imported counts.
// No chances or n below 1 give 0, 0, 0.
TipCounts calctipcount(const ChancePair& chances, int n, const Match* match = nullptr);

// Whether counts are what calctipcount gives for n tips, the chances and the match.
bool checktipswithchances(int n, const TipCounts& counts, const ChancePair& chances,
                          const Match& match);

// The chances (home, draw, away) that tip counts stand for, adding up to 1000; ties of the
// remainders are broken by c_random. All -1 when there is no tip.
ChanceTriple do_calcchancenfromtips(const TipCounts& counts);

// The tips 1, X, 2 (0, 1, 2) in the order favourite, neutral, outsider, by three exchanges of
// neighbours in descending order of chance; equal chances are never exchanged.
std::array<int, 3> tipsbychance(const ChanceTriple& chances);
