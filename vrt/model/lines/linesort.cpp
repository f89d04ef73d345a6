#include "vrt/model/lines/linesort.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmnprogress.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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
// tips key, the lower half, the primary key; each byte by its offset in the object.
constexpr std::array<std::size_t, 12> keyBytes = [] {
    std::array<std::size_t, 12> offsets{};
    constexpr std::array<std::size_t, 3> words{offsetof(SortObject, ulTipsKeyHigh),
                                               offsetof(SortObject, ulTipsKeyLow),
                                               offsetof(SortObject, uiPrimary)};
    for (std::size_t digit = 0; digit < offsets.size(); ++digit) {
        offsets[digit] = words[digit / 4] + digit % 4;
    }
    return offsets;
}();

unsigned keybyte(const SortObject& object, std::size_t offset) {
    return reinterpret_cast<const unsigned char*>(&object)[offset];
}

// The offsets of the key bytes in which the objects differ, least significant first.
std::vector<std::size_t> differingbytes(std::span<const SortObject> objects) {
    std::array<std::uint32_t, 3> any{};
    std::array<std::uint32_t, 3> every{~0U, ~0U, ~0U};
    for (const SortObject& object : objects) {
        const std::array<std::uint32_t, 3> words{object.ulTipsKeyHigh, object.ulTipsKeyLow,
                                                 object.uiPrimary};
        for (std::size_t w = 0; w < 3; ++w) {
            any[w] |= words[w];
            every[w] &= words[w];
        }
    }
    std::vector<std::size_t> offsets;
    for (std::size_t digit = 0; digit < keyBytes.size(); ++digit) {
        if (((any[digit / 4] ^ every[digit / 4]) >> (8 * (digit % 4)) & 0xFFU) != 0) {
            offsets.push_back(keyBytes[digit]);
        }
    }
    return offsets;
}

} // namespace

// A stable radix sort, least significant byte first, over the bytes in which the objects
// differ. The objects go in from last to first, so that stability puts the later of two equal
// objects first.
void sortobjects(std::vector<SortObject>& objects, std::vector<SortObject>& scratch) {
    const std::size_t count = objects.size();
    if (count < 2) {
        return;
    }
    std::reverse(objects.begin(), objects.end());
    const std::vector<std::size_t> offsets = differingbytes(objects);
    std::vector<std::array<std::size_t, 256>> histograms(offsets.size());
    for (const SortObject& object : objects) {
        for (std::size_t d = 0; d < offsets.size(); ++d) {
            ++histograms[d][keybyte(object, offsets[d])];
        }
    }
    scratch.resize(count);
    SortObject* from = objects.data();
    SortObject* to = scratch.data();
    for (std::size_t d = 0; d < offsets.size(); ++d) {
        auto& histogram = histograms[d];
        std::size_t offset = 0;
        for (std::size_t& bucket : histogram) {
            offset += std::exchange(bucket, offset);
        }
        const std::size_t at = offsets[d];
        for (std::size_t i = 0; i < count; ++i) {
            to[histogram[keybyte(from[i], at)]++] = from[i];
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
    : doc(document), tipsOrder(document.aiSortOptions[sortTips]), space(document.sortSpace) {}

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
    std::vector<SortObject>& objects = space.objects;
    objects.resize(static_cast<std::size_t>(doc.iCalcLines));
    for (int line = 0; line < doc.iCalcLines; ++line) {
        objects[static_cast<std::size_t>(line)] = MakeObject(pass, line);
        if (!progress.Step()) {
            if (pass.kind == sortTips) {
                StoreTipsKeys(line + 1);
            }
            ResetSlot(pass.slot, 0);
            return false;
        }
    }
    sortobjects(objects, space.scratch);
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
    auto& keyHalves = space.keyHalves;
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
        name = translatetext(astrSort1x2Sub[tipsOrder]);
        replace102(name, doc.iTipNotation, false);
        break;
    }
    return wxString::Format(_("Sorting the lines (%s)"), name);
}

// The tips key of a line in a tips pass.
LineMask LineSorter::TipsKey(std::size_t line) const {
    return LineMask{space.keyHalves[1][line]} << 32 | space.keyHalves[0][line];
}

// The lines before `end` keep the tips keys of the tips pass.
void LineSorter::StoreTipsKeys(int end) {
    for (int line = 0; line < end; ++line) {
        doc.apLines[line]->ulTipsKey = TipsKey(static_cast<std::size_t>(line));
    }
}

SortObject LineSorter::MakeObject(const Pass& pass, int line) {
    if (pass.kind == sortTips) {
        const LineMask key = TipsKey(static_cast<std::size_t>(line));
        return {line, static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(key >> 32), 0};
    }
    const SystemLine& record = *doc.apLines[line];
    SortObject object{line, static_cast<std::uint32_t>(record.ulTipsKey),
                      static_cast<std::uint32_t>(record.ulTipsKey >> 32), 0};
    object.uiPrimary = pass.kind == sortProbability
                           ? static_cast<std::uint32_t>(record.iProbability)
                           : correcttipskey(pass.slot, record, doc.iCalcMatches);
    return object;
}

// Fills the slots of the pass with the sorted order, and their reverse slots with the reverse
// order, in one walk over the records; a tips pass leaves its keys in them.
void LineSorter::FillSlots(const Pass& pass) {
    std::vector<int> slots;
    std::vector<int> reverseSlots;
    const int slot = pass.slot;
    switch (pass.kind) {
    case sortTips:
        slots = {slot};
        reverseSlots = {slot < 3 ? slot + 3 : slot - 3};
        break;
    case sortProbability:
        slots = {probabilitySlot};
        reverseSlots = {likelyFirstSlot};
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
            slots.push_back(shared);
        }
        break;
    }
    }
    const std::vector<SortObject>& objects = space.objects;
    const std::size_t count = objects.size();
    for (std::size_t k = 0; k < count; ++k) {
        SystemLine& record = *doc.apLines[k];
        for (const int filled : slots) {
            record.aiSortSlot[filled] = objects[k].iIndex;
        }
        for (const int filled : reverseSlots) {
            record.aiSortSlot[filled] = objects[count - 1 - k].iIndex;
        }
        if (pass.kind == sortTips) {
            record.ulTipsKey = TipsKey(k);
        }
    }
    for (const auto* filledSlots : {&slots, &reverseSlots}) {
        for (const int filled : *filledSlots) {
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
