// The potential search against the search as its description states it, both compiled alike
// (the population count of both is chosen at run time), on the same documents: 100, 1000 and
// 10000 lines over 10 to 13 matches with every result allowed (3^10 to 3^13 results), lines at
// random, all equal, with empty tips and with removed lines, with and without conditions. It
// prints the nanoseconds per line and result of both, their ratio and whether both gave the same
// figures. Each side is timed by the CPU time of its thread, over as many runs as take half a
// second.
//
//   potential_bench                 the table
//   potential_bench worst [LINES]   the production search alone on 20 matches with every result
//                                   allowed (3,486,784,401 results) and 10000 lines, beside the
//                                   time the reference would take at its measured speed
//   potential_bench pooled          the same for 60 lines with an empty tip at 19 of the 20
//                                   matches, as the pooled matches of a document leave them
#include "bench/benchtiming.h"
#include "tests/vrt/potential/referencesearch.h"
#include "tests/vrt/potential/searchdocs.h"
#include "vrt/potential/potentialsearch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace searchdocs;

enum Kind { randomLines, equalLines, emptyTips, removedLines };
const char* const kindNames[] = {"random", "equal", "empty tips", "removed"};

std::unique_ptr<TipsDocumentModel> benchdocument(int lines, int matches, Kind kind,
                                                 bool conditions) {
    std::mt19937 random(12345);
    Lines tips = randomlines(random, lines, matches, kind == emptyTips ? 30 : 0);
    if (kind == equalLines) {
        std::fill(tips.begin(), tips.end(), tips.front());
    }
    auto doc = makedocument(tips, matches);
    if (kind == removedLines) {
        std::uniform_int_distribution<int> percent(0, 99);
        for (int i = 0; i < lines; ++i) {
            doc->apLines[i]->cDecimation = percent(random) < 30 ? 1 : 0;
        }
    }
    const std::array<bool, 4> all{true, true, true, true};
    setconditions(*doc, conditions ? all : std::array<bool, 4>{}, random);
    return doc;
}

// Seconds of thread CPU time per run at least, for timings that agree from run to run.
constexpr double minimumSeconds = 0.5;

struct Timed {
    double seconds = 0;
    unsigned returned = 0;
    PotentialCounts counts{};
    PotentialDetails details{};
};

Timed timed(unsigned (*search)(TipsDocumentModel&, const PotentialPace&), TipsDocumentModel& doc,
            double minimum = minimumSeconds) {
    Timed result;
    result.seconds = secondsperrun([&] { result.returned = search(doc, {}); }, minimum);
    result.counts = doc.aiPotentialCounts;
    result.details = doc.aiPotentialDetails;
    return result;
}

double nanoseconds(double seconds, double lines, double results) {
    return seconds * 1e9 / (std::max(lines, 1.0) * results);
}

void table() {
    std::printf("%6s %9s %-10s %-5s %12s %12s %9s %8s %6s\n", "lines", "results", "lines are",
                "cond", "ref ns/l-r", "prod ns/l-r", "ref s", "ratio", "equal");
    for (const int lines : {100, 1000, 10000}) {
        for (int matches = 10; matches <= 13; ++matches) {
            for (const Kind kind : {randomLines, equalLines, emptyTips, removedLines}) {
                for (const bool conditions : {false, true}) {
                    auto doc = benchdocument(lines, matches, kind, conditions);
                    const Timed reference = timed(referencesearchpotential, *doc);
                    const Timed production = timed(SearchPotential, *doc);
                    const bool equal = reference.returned == production.returned &&
                                       reference.counts == production.counts &&
                                       reference.details == production.details;
                    const double results = reference.returned;
                    std::printf("%6d %9u %-10s %-5s %12.3f %12.4f %9.2f %8.1f %6s\n", lines,
                                reference.returned, kindNames[kind], conditions ? "yes" : "no",
                                nanoseconds(reference.seconds, lines, results),
                                nanoseconds(production.seconds, lines, results), reference.seconds,
                                reference.seconds / production.seconds, equal ? "yes" : "NO");
                    std::fflush(stdout);
                }
            }
        }
    }
}

// The production search alone on 20 matches, beside the reference's projected time: its speed
// on the same lines over 12 matches.
void alone(std::unique_ptr<TipsDocumentModel> doc, std::unique_ptr<TipsDocumentModel> sample,
           const char* what) {
    const int lines = doc->iCalcLines;
    const Timed reference = timed(referencesearchpotential, *sample);
    const double perLineResult = reference.seconds / (double(lines) * reference.returned);
    const Timed production = timed(SearchPotential, *doc, 0);
    const double projected = perLineResult * double(lines) * production.returned;
    std::printf("%s: %d lines x %u results\n", what, lines, production.returned);
    std::printf("production: %.1f s (%.4f ns per line and result)\n", production.seconds,
                nanoseconds(production.seconds, lines, production.returned));
    std::printf("reference, projected at %.3f ns per line and result: %.0f s (%.1f h)\n",
                perLineResult * 1e9, projected, projected / 3600);
    std::printf("ratio: %.0f\n", projected / production.seconds);
    std::uint64_t total = 0;
    for (const auto& row : production.counts) {
        total += row[3];
    }
    std::printf("results counted: %llu\n", static_cast<unsigned long long>(total));
}

std::unique_ptr<TipsDocumentModel> pooleddocument(int lines, int matches) {
    std::mt19937 random(12345);
    return makedocument(pooledlines(random, lines, matches), matches);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "worst") == 0) {
        const int lines = argc > 2 ? std::atoi(argv[2]) : 10000;
        alone(benchdocument(lines, maxMatches, randomLines, false),
              benchdocument(lines, 12, randomLines, false), "worst case");
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "pooled") == 0) {
        alone(pooleddocument(60, maxMatches), pooleddocument(60, 12), "pooled");
        return 0;
    }
    table();
    return 0;
}
