// Sorting the calculated lines into the sort slots of their records.
#pragma once

#include "vrt/model/lines/systemline.h"

#include <array>
#include <cstdint>
#include <vector>
#include <wx/string.h>

class ProgressMonitor;
class TipsDocumentModel;

enum SortKind : int {
    sortTips = 0,
    sortProbability = 1,
    sortCorrectTips = 2,
    sortUnsorted = 3,
};

// The first sort slot of each sort kind; the kind's sub-option is added to it.
inline constexpr std::array<int, 4> g_sortindex{0, 6, 8, 12};

// Puts sort objects into the order that inserting them one after the other into a list kept
// sorted by CmpSortObjects gives, each going before the objects equal to it: ascending keys,
// and among equal keys the later object first. The scratch vector is working space that a
// caller may keep for the next call.
void sortobjects(std::vector<SortObject>& objects, std::vector<SortObject>& scratch);

// The working space of the sorts of a document's lines, kept from one sort to the next, so that
// a long sort does not start by taking fresh memory from the system.
struct LineSortSpace {
    std::vector<SortObject> objects;
    std::vector<SortObject> scratch;
    // The lower and upper halves of the tips keys of a Tips pass.
    std::array<std::vector<std::uint32_t>, 2> keyHalves;
};

// Counts the lines of a sort and, when the sort turns out to be long, shows a progress dialog
// that can stop it.
class SortProgress {
public:
    SortProgress(ProgressMonitor& monitor, int& sortProgress, int lines, int passes);
    void StartPass(const wxString& text);
    // Counts one line; false when the user stopped the sort.
    bool Step();
    void Finish();

private:
    bool CheckPoint();

    ProgressMonitor& monitor;
    int& sortProgress;
    const bool bigSort;
    const long long total;
    bool checking;
    bool dialogOpen = false;
    bool textPending = false;
    long long done = 0;
    long long doneAtOpen = 0;
    long long lastTime = 0;
    wxString passText;
};

// Builds the sort slot of a document's sort setting, and the slots it depends on.
class LineSorter {
public:
    explicit LineSorter(TipsDocumentModel& document);
    void Run();

private:
    struct Pass {
        SortKind kind;
        int slot;
    };

    bool WantedSlotValid(int slot) const;
    std::vector<Pass> PlanPasses(int wanted) const;
    bool RunPass(const Pass& pass, SortProgress& progress);
    void ResetSlot(int slot, int first);
    void BuildTipsKeys(int slot);
    wxString PassText(const Pass& pass) const;
    LineMask TipsKey(std::size_t line) const;
    void StoreTipsKeys(int end);
    SortObject MakeObject(const Pass& pass, int line);
    void FillSlots(const Pass& pass);
    void AfterStop(int slot);

    TipsDocumentModel& doc;
    const int tipsOrder;
    LineSortSpace& space;
};
