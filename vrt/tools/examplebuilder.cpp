/*
 * Builds a complete document in memory and returns its bytes as a file image. Each entry of the
 * constant match table passes from odds to chances, from chances to tip counts, and from counts to
 * shuffled tips per line; the document-wide steps follow once all matches are filled, and the
 * writers then serialize the result. The matches share one random sequence, seeded once at the
 * start, so inserting or moving a match also changes the tips of those after it.
 */
#include "vrt/tools/examplebuilder.h"

#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"
#include "vrt/model/files/vrtfile.h"
#include "vrt/model/tips/crandom.h"
#include "vrt/model/tips/tiparith.h"

#include <array>
#include <wx/mstream.h>

namespace {

constexpr int exampleLines = 50;
constexpr std::uint32_t exampleSeed = 20240817;

struct ExampleMatch {
    const char* name;
    // Odds for home win, draw and away win, times 100, of two bookmakers.
    std::array<int, 3> odds1;
    std::array<int, 3> odds2;
};

constexpr std::array<ExampleMatch, 12> exampleMatches{{
    {"Hamburg - Bremen", {210, 340, 330}, {205, 350, 340}},
    {"Dortmund - Freiburg", {145, 470, 650}, {150, 450, 620}},
    {"Leipzig - Mainz", {170, 390, 470}, {165, 400, 480}},
    {"Stuttgart - Frankfurt", {230, 350, 290}, {240, 340, 285}},
    {"Bochum - Bayern", {800, 560, 133}, {760, 540, 136}},
    {"Köln - Augsburg", {200, 350, 360}, {195, 355, 370}},
    {"Hoffenheim - Wolfsburg", {240, 360, 275}, {235, 370, 280}},
    {"Heidenheim - Berlin", {260, 330, 265}, {255, 335, 270}},
    {"Darmstadt - Leverkusen", {690, 480, 143}, {650, 470, 147}},
    {"Kiel - St. Pauli", {290, 320, 245}, {285, 325, 250}},
    {"Hannover - Nürnberg", {185, 360, 400}, {180, 370, 410}},
    {"Karlsruhe - Paderborn", {215, 345, 315}, {220, 340, 310}},
}};

// The tips of one match for the example's lines: exactly the counts its chances give, in an
// order drawn from the random generator.
void filltips(Match& match) {
    // The counts must add up to exampleLines, because the loop over the lines reads that many
    // entries of tips.
    const TipCounts counts = calctipcount(match.aiChance, exampleLines);
    std::vector<unsigned char> tips;
    // Counts of 25, 13 and 12, for instance, give 25 zeros, 13 ones and 12 twos, still sorted.
    for (int tip = 0; tip < 3; ++tip) {
        tips.insert(tips.end(), static_cast<std::size_t>(counts[tip]),
                    static_cast<unsigned char>(tip));
    }
    // Shuffles from the end by swaps, which leaves the counts unchanged; 50 tips take 49 draws.
    for (int i = static_cast<int>(tips.size()) - 1; i > 0; --i) {
        std::swap(tips[static_cast<std::size_t>(i)], tips[static_cast<std::size_t>(c_random(i))]);
    }
    for (int line = 0; line < exampleLines; ++line) {
        match.SetTip(line, tips[static_cast<std::size_t>(line)]);
    }
    match.bHasTips = true;
    match.aiTargetCount = counts;
    match.CountTips();
}

} // namespace

std::vector<unsigned char> buildexamplefile() {
    ulSeed = exampleSeed;
    TipsDocumentModel doc{DocumentDefaults{}};
    doc.iMatches = static_cast<int>(exampleMatches.size());
    doc.iCalcMatches = doc.iMatches;
    doc.iLines = exampleLines;
    doc.iCalcLines = exampleLines;
    // Needs the match and line numbers set above, and must precede the loop, which indexes
    // aMatches and sets tips.
    doc.ResizeMatchLines();
    for (int m = 0; m < doc.iMatches; ++m) {
        const ExampleMatch& source = exampleMatches[static_cast<std::size_t>(m)];
        Match& match = doc.aMatches[static_cast<std::size_t>(m)];
        match.strName = wxString::FromUTF8(source.name);
        for (const auto& odds : {source.odds1, source.odds2}) {
            match.aQuotes.push_back({odds[0], odds[1], odds[2], &doc});
        }
        // Has to come after the odds are added and before filltips, which reads aiChance.
        match.ChancesFromQuotes();
        filltips(match);
    }
    doc.KeepChancesForCalculation();
    doc.ClassifyTips();
    doc.CalcConditionLimits();
    doc.CheckSettingsChanged();
    doc.RebuildFilterList();
    doc.bHasDistribution = true;
    doc.RecountAfterLoad();

    wxMemoryOutputStream stream;
    // Header and body get the same version, since a reader picks the body's layout by the
    // header's.
    writevrtheader(stream, {vrtExampleVersion, false, false});
    writevrtbody(stream, doc, vrtExampleVersion);
    std::vector<unsigned char> bytes(stream.GetLength());
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
