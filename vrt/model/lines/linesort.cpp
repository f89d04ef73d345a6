#include "vrt/model/lines/linesort.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnprogress.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <wx/intl.h>

namespace {

// Weight of tip 1, X, 2 and of the empty tip in each of the six tips orders.
constexpr std::array<std::array<std::uint32_t, 4>, 6> tipWeights{{
    {0, 1, 2, 3}, // 1X2
    {0, 2, 1, 3}, // 12X
    {1, 0, 2, 3}, // X12
    {2, 1, 0, 3}, // 2X1
    {2, 0, 1, 3}, // X21
    {1, 2, 0, 3}, // 21X
}};

constexpr int probabilitySlot = 6;
constexpr int likelyFirstSlot = 7;
constexpr int correctTipsSlot = 8;
constexpr int correctInterimSlot = 9;
constexpr int potentialInterimSlot = 10;
constexpr int potentialSlot = 11;
// Matches 0..15 make the lower half of a tips key, 16..19 the upper half.
constexpr int lowerHalfMatches = 16;

constexpr int bigSortLines = 10000;
constexpr int linesPerCheckPoint = 500;
constexpr long long checkInterval = 501;

std::uint32_t correcttipskey(int slot, const SystemLine& line, int matches) {
    const int missed = matches - line.cCorrect;
    switch (slot) {
    case correctTipsSlot:
        return static_cast<std::uint32_t>(missed);
    case correctInterimSlot:
        return static_cast<std::uint32_t>(100 * (missed - line.cCorrectInterim) + missed);
    case potentialInterimSlot:
        return static_cast<std::uint32_t>(100 * (missed - line.iOpenTips + line.cWrongInterim) +
                                          missed);
    default:
        return static_cast<std::uint32_t>(100 * (missed - line.iOpenTips) + missed);
    }
}

// The keys of a sort object as twelve bytes, least significant first: the upper half of the
// tips key, the lower half, the primary key.
constexpr int keyDigits = 12;

unsigned keydigit(const SortObject& object, int digit) {
    const std::uint32_t words[] = {object.ulTipsKeyHigh, object.ulTipsKeyLow, object.uiPrimary};
    return (words[digit / 4] >> (8 * (digit % 4))) & 0xFFu;
}

} // namespace

// A stable radix sort, least significant byte first, that skips the bytes in which all objects
// agree. The objects go in from last to first, so that stability puts the later of two equal
// objects first.
void sortobjects(std::vector<SortObject>& objects, std::vector<SortObject>& scratch) {
    const std::size_t count = objects.size();
    if (count < 2) {
        return;
    }
    std::reverse(objects.begin(), objects.end());
    std::vector<std::array<std::size_t, 256>> histograms(keyDigits);
    for (const SortObject& object : objects) {
        for (int digit = 0; digit < keyDigits; ++digit) {
            ++histograms[digit][keydigit(object, digit)];
        }
    }
    scratch.resize(count);
    SortObject* from = objects.data();
    SortObject* to = scratch.data();
    for (int digit = 0; digit < keyDigits; ++digit) {
        auto& histogram = histograms[digit];
        if (histogram[keydigit(from[0], digit)] == count) {
            continue;
        }
        std::size_t offset = 0;
        for (std::size_t& bucket : histogram) {
            offset += std::exchange(bucket, offset);
        }
        for (std::size_t i = 0; i < count; ++i) {
            to[histogram[keydigit(from[i], digit)]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != objects.data()) {
        std::copy(from, from + count, objects.data());
    }
}

SortProgress::SortProgress(ProgressMonitor& monitor, int& sortProgress, int lines, int passes)
    : monitor(monitor), sortProgress(sortProgress), bigSort(lines > bigSortLines),
      total(bigSort ? static_cast<long long>(lines) * passes : 0), checking(sortProgress != 0) {
    monitor.BeginBusy();
}

void SortProgress::StartPass(const wxString& text) {
    passText = text;
    textPending = dialogOpen;
    lastTime = monitor.Milliseconds();
}

bool SortProgress::Step() {
    ++done;
    if (!checking || (bigSort && done % linesPerCheckPoint != 0)) {
        return true;
    }
    return CheckPoint();
}

bool SortProgress::CheckPoint() {
    const long long now = monitor.Milliseconds();
    if (now - lastTime < checkInterval) {
        return true;
    }
    if (dialogOpen) {
        lastTime = now;
        const bool goOn = monitor.Update(static_cast<int>(done - doneAtOpen),
                                         textPending ? passText : wxString());
        textPending = false;
        return goOn;
    }
    if (done / 3 < total / 10) {
        monitor.EndBusy();
        monitor.Open(passText, static_cast<int>(total - done));
        dialogOpen = true;
        doneAtOpen = done;
        lastTime = now;
        sortProgress = 1;
        return true;
    }
    // Too far on for a dialog: this sort goes without one, and the document remembers.
    sortProgress = sortProgress == -1 ? 1 : 0;
    checking = false;
    return true;
}

void SortProgress::Finish() {
    if (dialogOpen) {
        monitor.Close();
    } else {
        monitor.EndBusy();
    }
}

LineSorter::LineSorter(TipsDocumentModel& document)
    : doc(document), tipsOrder(document.aiSortOptions[sortTips]) {}

void LineSorter::Run() {
    const auto kind = static_cast<SortKind>(doc.iSortKind);
    const int wanted = g_sortindex[kind] + doc.aiSortOptions[kind];
    if (doc.iCalcLines < 1 || WantedSlotValid(wanted)) {
        doc.CountCorrectTips();
        return;
    }
    const std::vector<Pass> passes = PlanPasses(wanted);
    SortProgress progress(doc.Progress(), doc.iSortProgress, doc.iCalcLines,
                          static_cast<int>(passes.size()));
    // The correct tips are counted once: after the first pass when that builds the basic
    // order, else before the passes, whose correct-tips keys need them.
    const bool countAfterFirst = !passes.empty() && passes.front().slot == 0;
    if (!countAfterFirst) {
        doc.CountCorrectTips();
    }
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const bool completed = RunPass(passes[i], progress);
        if (i == 0 && countAfterFirst) {
            doc.CountCorrectTips();
        }
        if (!completed) {
            AfterStop(passes[i].slot);
            break;
        }
    }
    if (!doc.bTemporary && doc.Host() != nullptr) {
        doc.Host()->ResetTicketPosition();
    }
    progress.Finish();
}

// The probability and correct-tips orders break ties by the tips order they were built with.
bool LineSorter::WantedSlotValid(int slot) const {
    const bool tieByTips = doc.iSortKind == sortProbability || doc.iSortKind == sortCorrectTips;
    return doc.abSlotValid[slot] && (!tieByTips || doc.aiSlotTipsOrder[slot] == tipsOrder);
}

std::vector<LineSorter::Pass> LineSorter::PlanPasses(int wanted) const {
    std::vector<Pass> passes;
    if (!doc.abSlotValid[0]) {
        passes.push_back({sortTips, 0});
    }
    // Order 3 (2X1) is the reverse of order 0 and never needs a pass of its own.
    if (tipsOrder != 0 && tipsOrder != 3 && !doc.abSlotValid[tipsOrder]) {
        passes.push_back({sortTips, tipsOrder});
    }
    const auto kind = static_cast<SortKind>(doc.iSortKind);
    if (kind == sortProbability) {
        passes.push_back({kind, probabilitySlot});
    } else if (kind != sortTips) {
        passes.push_back({kind, wanted});
    }
    return passes;
}

bool LineSorter::RunPass(const Pass& pass, SortProgress& progress) {
    doc.abSlotValid[pass.slot] = true;
    doc.aiSlotTipsOrder[pass.slot] = tipsOrder;
    progress.StartPass(PassText(pass));
    if (pass.kind == sortTips) {
        BuildTipsKeys(pass.slot);
    }
    objects.clear();
    for (int line = 0; line < doc.iCalcLines; ++line) {
        objects.push_back(MakeObject(pass, line));
        if (!progress.Step()) {
            ResetSlot(pass.slot, 0);
            return false;
        }
    }
    sortobjects(objects, scratch);
    FillSlots(pass);
    ResetSlot(pass.slot, doc.iCalcLines);
    return true;
}

// Records from `first` on hold their own index in the slot.
void LineSorter::ResetSlot(int slot, int first) {
    for (auto record = doc.apLines.begin() + first; record != doc.apLines.end(); ++record) {
        (*record)->aiSortSlot[slot] = (*record)->Index();
    }
}

// The tips keys of all lines in one tips order, built match by match: each match multiplies
// its half of the key by 4 and, when it carries tips, adds the weight of the line's tip.
void LineSorter::BuildTipsKeys(int slot) {
    std::array<std::uint32_t, 256> weights{};
    std::copy(tipWeights[slot].begin(), tipWeights[slot].end(), weights.begin());
    const auto lines = static_cast<std::size_t>(doc.iCalcLines);
    keyHalves[0].assign(lines, 0);
    keyHalves[1].assign(lines, 0);
    for (int m = 0; m < doc.iCalcMatches; ++m) {
        std::uint32_t* half = keyHalves[m < lowerHalfMatches ? 0 : 1].data();
        const Match& match = doc.aMatches[m];
        const unsigned char* tips = match.pcTips.data();
        for (std::size_t line = 0; line < lines; ++line) {
            half[line] = half[line] * 4 + (match.bHasTips ? weights[tips[line]] : 0);
        }
    }
}

wxString LineSorter::PassText(const Pass& pass) const {
    wxString name;
    switch (pass.kind) {
    case sortCorrectTips:
        name = _("Correct Tips");
        break;
    case sortProbability:
        name = _("Probability");
        break;
    default:
        name = wxGetTranslation(astrSort1x2Sub[tipsOrder]);
        replace102(name, doc.iTipNotation, false);
        break;
    }
    return wxString::Format(_("Sorting the lines (%s)"), name);
}

SortObject LineSorter::MakeObject(const Pass& pass, int line) {
    SystemLine& record = *doc.apLines[line];
    if (pass.kind == sortTips) {
        record.ulTipsKey = LineMask{keyHalves[1][line]} << 32 | keyHalves[0][line];
    }
    SortObject object{line, static_cast<std::uint32_t>(record.ulTipsKey),
                      static_cast<std::uint32_t>(record.ulTipsKey >> 32), 0};
    if (pass.kind == sortProbability) {
        object.uiPrimary = static_cast<std::uint32_t>(record.iProbability);
    } else if (pass.kind == sortCorrectTips) {
        object.uiPrimary = correcttipskey(pass.slot, record, doc.iCalcMatches);
    }
    return object;
}

void LineSorter::FillSlots(const Pass& pass) {
    const int slot = pass.slot;
    switch (pass.kind) {
    case sortTips:
        FillSlot(slot, slot < 3 ? slot + 3 : slot - 3);
        break;
    case sortProbability:
        FillSlot(probabilitySlot, likelyFirstSlot);
        break;
    default: {
        // Variants that cannot differ share the order.
        int first = slot;
        int last = slot;
        if (doc.bAllResultsKnown) {
            first = correctTipsSlot;
            last = potentialSlot;
        } else if (!doc.bInterimTips) {
            first = slot <= correctInterimSlot ? correctTipsSlot : potentialInterimSlot;
            last = first + 1;
        }
        for (int shared = first; shared <= last; ++shared) {
            FillSlot(shared, -1);
        }
        break;
    }
    }
}

// Fills the slot with the sorted order and, unless it is -1, the reverse slot with the
// reverse order.
void LineSorter::FillSlot(int slot, int reverseSlot) {
    const std::size_t count = objects.size();
    for (std::size_t k = 0; k < count; ++k) {
        auto& sortSlot = doc.apLines[k]->aiSortSlot;
        sortSlot[slot] = objects[k].iIndex;
        if (reverseSlot >= 0) {
            sortSlot[reverseSlot] = objects[count - 1 - k].iIndex;
        }
    }
    for (const int filled : {slot, reverseSlot}) {
        if (filled >= 0) {
            doc.abSlotValid[filled] = true;
            doc.aiSlotTipsOrder[filled] = tipsOrder;
        }
    }
}

void LineSorter::AfterStop(int slot) {
    doc.abSlotValid[slot] = false;
    if (doc.abSlotValid[0]) {
        doc.iSortKind = sortTips;
        doc.aiSortOptions[sortTips] = 0;
    } else {
        doc.iSortKind = sortUnsorted;
    }
}
