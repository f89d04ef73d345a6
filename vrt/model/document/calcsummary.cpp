/*
 * Turns a document's conditions and the testing settings into short display texts, reading both
 * and changing neither. calculationsummary asks a helper for the part of each condition; an empty
 * part stands for a condition that is not enabled, and the parts that remain are joined with
 * semicolons. The helpers check the enabled flag first and the in-force state second, so a
 * condition that is enabled but idle yields a no-effect text in place of its limits.
 * calculationtitle works separately, from the line count and the testing settings.
 */
#include "vrt/model/document/calcsummary.h"

#include "cmn/core/cmnglobals.h"
#include "cmn/core/cmntext.h"
#include "vrt/model/document/docdefaults.h"
#include "vrt/model/document/tipsdocmodel.h"

#include <wx/intl.h>

#include <utility>

namespace {

constexpr int patienceLines = 240;

// The title is translated before the tip notation is applied, because the translation is looked up
// by the unchanged title.
wxString noeffect(const wxString& title, int notation) {
    wxString text = translatetext(title);
    replace102(text, notation, true);
    return text + _(": no effect");
}

wxString duplicatespart(const TipsDocumentModel& doc) {
    if (!doc.abCondEnabled[0])
        return "";
    // Bit 0: the condition restricts a calculation; bit 1 only tests the lines there are.
    if ((doc.aiCondInForce[0] & 1) == 0)
        return noeffect(strCondDbl, doc.iTipNotation);
    return _("No duplicates: matches ") + doc.DuplicateMatchesToCalculate();
}

// The notation is applied to the finished label, so the raw tips of rows 0 to 2 and the translated
// names of the later rows go through the same replacement.
wxString countlabel(int row, int notation) {
    wxString label =
        row < 3 ? _("Tip ") + astrRawTip[row] + ":" : translatetext(*pstrModCondVar[row]);
    replace102(label, notation, true);
    return label;
}

// Group 0 the counts of "1", "X" and "2", group 1 those of favourites, neutrals, outsiders.
wxString countspart(const TipsDocumentModel& doc, int group) {
    const int condition = 1 + group;
    if (!doc.abCondEnabled[condition])
        return "";
    // Any non-zero state counts as restricting here, whereas duplicatespart looks at bit 0 alone.
    if (doc.aiCondInForce[condition] == 0)
        return noeffect(group == 0 ? strCond1X2 : strCondFav, doc.iTipNotation);
    wxString text;
    // Group 1 covers rows 3 to 5. The limits lie in pairs, minimum before maximum, so row 4 reads
    // entries 8 and 9.
    for (int row = 3 * group; row < 3 * group + 3; ++row) {
        if (!text.empty())
            text += ", ";
        text += wxString::Format("%s %d-%d", countlabel(row, doc.iTipNotation),
                                 doc.aiCondLimits[2 * row], doc.aiCondLimits[2 * row + 1]);
    }
    return text;
}

wxString percent(int perMille, bool decimalComma) {
    wxString text;
    makeperzentstring(&text, perMille, 10, false, !decimalComma, 1);
    return text;
}

wxString probabilitypart(const TipsDocumentModel& doc, bool decimalComma) {
    if (!doc.abCondEnabled[3])
        return "";
    if (doc.aiCondInForce[3] == 0)
        return _("Probability") + _(": no effect");
    return _("Probability") + " " + percent(doc.aiProbLimitMin[1], decimalComma) + "-" +
           percent(doc.aiProbLimitMax[1], decimalComma);
}

// The settings for testing that change how this calculation runs, or nothing.
wxString testmodepart(const TipsDocumentModel& doc, const CalculatorSettings& settings) {
    wxString names;
    // The random start is taken from bFixedStartAtStart, not from bFixedStart, so a choice changed
    // through TakeChosenBits alone is not named here.
    for (const auto& [on, name] :
         {std::pair{settings.bFixedStartAtStart, _("random generator")},
          std::pair{settings.bNoProgress, _("progress display")},
          std::pair{doc.bPooling && settings.bPoolingNoTimeLimit, _("time limit")}}) {
        if (!on)
            continue;
        if (!names.empty())
            names += ", ";
        names += name;
    }
    return names.empty() ? "" : _("Test mode") + " (" + names + ")";
}

} // namespace

wxString calculationsummary(const TipsDocumentModel& doc, bool decimalComma) {
    wxString summary;
    for (const wxString& part : {duplicatespart(doc), countspart(doc, 0), countspart(doc, 1),
                                 probabilitypart(doc, decimalComma)}) {
        if (part.empty())
            continue;
        if (!summary.empty())
            summary += "; ";
        summary += part;
    }
    return summary;
}

wxString calculationtitle(const TipsDocumentModel& doc, const CalculatorSettings& settings,
                          bool decimalComma) {
    wxString title;
    if (doc.iLines > patienceLines)
        title = wxString::Format(_("Calculating %s lines - please have patience!"),
                                 int32tostring(doc.iLines, decimalComma, false)) +
                " ";
    return title + testmodepart(doc, settings);
}
