// The equals and duplicates of all pairs of lines, for 1,000, 10,000 and 59,049 lines of 20
// matches with every seventh line removed, against a plain count of all pairs by their equal
// tips (one AND and one population count per pair, into one histogram) over the same lines. It
// prints the seconds of both and their ratio for each variant of the comparison that the
// processor runs, timed by the CPU time of the thread over as many runs as take a second.
//
//   equals_bench [LINES...]
#include "bench/benchdocument.h"
#include "bench/benchtiming.h"
#include "vrt/calc/popcountclones.h"
#include "vrt/model/lines/equals.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

constexpr double minimumSeconds = 1.0;

POPCOUNT_CLONES
std::array<std::uint64_t, maxMatches + 1> countallpairs(const std::vector<LineMask>& masks) {
    std::array<std::uint64_t, maxMatches + 1> histogram{};
    for (std::size_t i = 0; i < masks.size(); ++i) {
        for (std::size_t j = i + 1; j < masks.size(); ++j) {
            ++histogram[static_cast<std::size_t>(__builtin_popcountll(masks[i] & masks[j]))];
        }
    }
    return histogram;
}

void compare(int lines) {
    const auto doc = makeanalysisdocument(lines);
    const std::vector<LineMask> masks(doc->aulLineMasks.begin(), doc->aulLineMasks.begin() + lines);
    std::array<std::uint64_t, maxMatches + 1> plain{};
    const double plainSeconds =
        secondsperrun([&] { plain = countallpairs(masks); }, minimumSeconds);
    for (const EqualsKernels& kernels : AllEqualsKernels()) {
        if (!kernels.supported()) {
            continue;
        }
        const double equalsSeconds =
            secondsperrun([&] { EqualsPreparation(*doc, true, kernels).Run(); }, minimumSeconds);
        bool agree = true;
        for (int k = 0; k <= maxMatches; ++k) {
            agree = agree && plain[k] == static_cast<std::uint64_t>(doc->equals.aiEqualsPairs[k]);
        }
        std::printf("%8d %-18s %12.4f %12.4f %8.2f %s\n", lines, kernels.name, plainSeconds,
                    equalsSeconds, equalsSeconds / plainSeconds, agree ? "same" : "DIFFERENT");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes{1000, 10000, 59049};
    if (argc > 1) {
        sizes.clear();
        std::transform(argv + 1, argv + argc, std::back_inserter(sizes),
                       [](const char* text) { return std::atoi(text); });
    }
    std::printf("The comparison runs %s\n", ChosenEqualsKernels().name);
    std::printf("%8s %-18s %12s %12s %8s %s\n", "lines", "variant", "plain s", "equals s", "ratio",
                "equals pairs");
    for (const int lines : sizes) {
        compare(lines);
    }
    return 0;
}
