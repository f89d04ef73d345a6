// The result selections of the potential search: which results of each match are allowed, and
// the stored state of the last potential search, as a pools document keeps them in its file.
#pragma once

#include "vrt/model/tiptypes.h"

#include <array>
#include <wx/stream.h>

// Allowed results: per match whether 1, X and 2 may occur, and four condition marks (tips
// 1/X/2, favourites, probability, filter). The concrete class decides which details precede
// the allowed results in a file.
class ResultSelection {
public:
    virtual ~ResultSelection() = default;

    virtual void Clear() = 0;

    // The details, then, while the selection is active, the allowed results of the first
    // `matches` matches (unless all results are allowed) and the four marks; 0 on success.
    int Write(wxOutputStream& stream, int matches) const;
    // Clears the selection first; `matches` lies in 0..20.
    int Read(wxInputStream& stream, int matches);

    bool operator==(const ResultSelection&) const = default;

    bool bActive = false;
    bool bAllResults = false;
    std::array<std::array<bool, 3>, maxMatches> aabResults{};
    std::array<bool, 4> abConditionMarks{};
    int iEmptyTips = 0;

protected:
    ResultSelection() = default;
    ResultSelection(const ResultSelection&) = default;
    ResultSelection& operator=(const ResultSelection&) = default;

    void ClearAll(bool active, bool allResults);

private:
    virtual int WriteDetails(wxOutputStream& stream, int matches) const = 0;
    virtual int ReadDetails(wxInputStream& stream, int matches) = 0;
};

// A selection with a number of correct tips; always active.
class CountedResultSelection : public ResultSelection {
public:
    CountedResultSelection() { Clear(); }
    void Clear() override;

    bool operator==(const CountedResultSelection&) const = default;

    int iCount = 0;

private:
    int WriteDetails(wxOutputStream& stream, int matches) const override;
    int ReadDetails(wxInputStream& stream, int matches) override;
};

// The settings of a potential search; never "all results".
class PotentialSettings : public ResultSelection {
public:
    PotentialSettings() { Clear(); }
    void Clear() override;

    bool operator==(const PotentialSettings&) const = default;

    bool bIncludeRemoved = false;
    bool bIncludeNoncomplying = false;

private:
    int WriteDetails(wxOutputStream& stream, int matches) const override;
    int ReadDetails(wxInputStream& stream, int matches) override;
};

// The counts of one potential search, for k = 0..20 correct tips: per row the result
// combinations that comply with the conditions counted by their best kept line and by their
// best line over all lines, then all combinations counted the same two ways; and eight
// histograms of lines by correct tips.
struct PotentialResults {
    std::array<std::array<int, 4>, maxMatches + 1> aaiRows{};
    std::array<std::array<int, maxMatches + 1>, 8> aaiHistograms{};

    bool operator==(const PotentialResults&) const = default;
};

// What a document keeps of the potential search besides the state code of the model.
struct PotentialState {
    // Filled from the distribution by the potential search.
    PotentialSettings distribution;
    // The selections of the stored search, and the one the potential window shows.
    PotentialSettings stored;
    PotentialSettings storedShown;
    PotentialSettings shown;
    PotentialResults storedResults;
    PotentialResults shownResults;
    // Since the stored search: the distribution changed; the conditions or filters changed;
    // lines were removed or returned.
    std::array<bool, 3> abOutdated{};
    std::array<bool, 4> abFlags{};
    std::array<bool, 4> abFlagsStored{};

    bool operator==(const PotentialState&) const = default;
};
