// The result selections of the potential search: which results of each match take part, and
// against which of the document's conditions the searched results are tested.
#pragma once

#include "vrt/model/tips/tiptypes.h"

#include <array>
#include <cstdint>
#include <wx/stream.h>

// Allowed results: per match whether 1, X and 2 may occur, and four condition flags ([0] the
// counts of 1, X and 2, [1] of favourites, neutrals and outsiders, [2] the probability range,
// [3] the filter). The concrete class decides which details precede them in a file.
class ResultSelection {
public:
    virtual ~ResultSelection() = default;

    virtual void Clear() = 0;
    virtual void CopyDetails(const ResultSelection* other) = 0;
    virtual bool DetailsDiffer(const ResultSelection* other) const = 0;
    virtual int WriteDetails(wxOutputStream& stream, int matches) const = 0;
    virtual int ReadDetails(wxInputStream& stream, int max) = 0;

    // Not present, all results, nothing allowed, no condition.
    void Reset();
    void CopyFrom(const ResultSelection* other);
    // The all-results flag, the allowed results (unless both allow all), the conditions, then
    // the details; the present flag is not compared.
    bool Differs(const ResultSelection* other) const;
    // The number and the codes (0 "1", 1 "X", 2 "2") of the allowed results of every match.
    void BuildResultLists();

    // The details, then, while the selection is present, the allowed results of the first
    // `matches` matches (unless all results are allowed) and the four condition flags, each a
    // 16-bit word; 0 on success, 1 when the stream failed.
    int Write(wxOutputStream& stream, int matches) const;
    // Clears the selection first; `matches` lies in 0..20.
    int Read(wxInputStream& stream, int matches);

    bool bPresent = false;
    bool bAllResults = true;
    std::array<std::array<bool, 3>, maxMatches> abAllowed{};
    std::array<bool, 4> abConditions{};
    // Derived from abAllowed by BuildResultLists; not stored.
    std::array<int, maxMatches> aiResultCount{};
    std::array<std::array<int, 3>, maxMatches> aiResults{};

protected:
    ResultSelection() = default;
    ResultSelection(const ResultSelection&) = default;
    ResultSelection& operator=(const ResultSelection&) = default;

    void ClearCommon();
    bool CommonEquals(const ResultSelection& other) const;
};

// A selection with a count of matches; always present. The document body carries two records
// of it with default contents.
class CountedResultSelection : public ResultSelection {
public:
    CountedResultSelection() { Clear(); }
    CountedResultSelection(const CountedResultSelection& other) : ResultSelection() {
        CopyFrom(&other);
    }
    CountedResultSelection& operator=(const CountedResultSelection& other) {
        CopyFrom(&other);
        return *this;
    }

    void Clear() override;
    void CopyDetails(const ResultSelection* other) override;
    bool DetailsDiffer(const ResultSelection* other) const override;
    // The count, then the all-results flag.
    int WriteDetails(wxOutputStream& stream, int matches) const override;
    // As written; the count is then clamped to 0..max.
    int ReadDetails(wxInputStream& stream, int max) override;
    void ResetDetails();

    bool operator==(const CountedResultSelection& other) const {
        return CommonEquals(other) && iCount == other.iCount && iSecond == other.iSecond;
    }

    int iCount = 0;
    // Compared, copied and cleared with the count, never stored.
    int iSecond = 0;
};

// The selection of a potential search and of its window.
class PotentialSettings : public ResultSelection {
public:
    PotentialSettings() { Clear(); }
    PotentialSettings(const PotentialSettings& other) : ResultSelection() { CopyFrom(&other); }
    PotentialSettings& operator=(const PotentialSettings& other) {
        CopyFrom(&other);
        return *this;
    }

    void Clear() override;
    void CopyDetails(const ResultSelection* other) override;
    bool DetailsDiffer(const ResultSelection* other) const override;
    // The present flag.
    int WriteDetails(wxOutputStream& stream, int matches) const override;
    int ReadDetails(wxInputStream& stream, int max) override;
    void ResetDetails();
    using ResultSelection::Differs;
    // The include flags only where asked, then ResultSelection::Differs.
    bool Differs(const PotentialSettings* other, bool compareNonComplying,
                 bool compareRemoved) const;

    bool operator==(const PotentialSettings& other) const {
        return CommonEquals(other) && bIncludeNonComplying == other.bIncludeNonComplying &&
               bIncludeRemoved == other.bIncludeRemoved;
    }

    // The window shows the figures of all results, not only of those that comply; and counts
    // removed lines too. Neither is stored with the selection.
    bool bIncludeNonComplying = false;
    bool bIncludeRemoved = false;
};

// The figures of a potential search. Counts [k][c]: the results whose best line has k correct
// tips, in column c (0 complying results by kept lines, 1 complying results by all lines, 2 all
// results by kept lines, 3 all results by all lines). Details [v][k]: the lines with k correct
// tips in the best result of column v (v < 4) or the worst result of column v - 4.
using PotentialCounts = std::array<std::array<std::uint32_t, 4>, maxMatches + 1>;
using PotentialDetails = std::array<std::array<int, maxMatches + 1>, 8>;
// The start of a worst vector, kept by a column into which no result fell.
inline constexpr int noWorstDetail = 0x0FFFFFFF;
