/*
 * Gives the shared texts their values and gathers some of them into tables that are read by index.
 * wxTRANSLATE only marks a literal for the catalogs, so each variable keeps its English text,
 * which is also the key of the later lookup: changing a letter, an "&" or a line break loses the
 * translation until the catalogs follow. The objects are built from top to bottom during static
 * initialisation, which matters where one is made from another. The header's extern declarations
 * give these constants external linkage; without the include they would be private to this file.
 */
#include "cmn/core/cmnglobals.h"

#include <iterator>
#include <wx/translation.h>

// Texts marked with wxTRANSLATE are shown translated; the others are names, patterns and symbols.

const wxString strDocProgramName = "Pellaro";
// The name is written out here and in strFeFrameTitle instead of being joined from
// strDocProgramName, so a new name has to be entered in all three.
const wxString strDocProgramNamePlusEmptySpace = "Pellaro ";
// The file type of a document, which holds many tickets, is translated apart from a ticket.
const wxString strDocDescrContext = "file type";
// The macro yields just "Ticket". Its context has to be a literal for the catalog tools, so it
// repeats the text of strDocDescrContext; if the two differ, a lookup with that variable misses
// the entry.
const wxString strDocDescr = wxTRANSLATE_IN_CONTEXT("file type", "Ticket");
const wxString strDocFileFilter = "*.vrt";
const wxString strDocFileExt = "vrt";
const wxString strDocTypeName = "Vrt Doc";
const wxString strDocViewName = "VrtView";
const wxString strDocExampleFilename = "example.vrt";
const wxString strDocExampleRecognizeName = "123?.vrt";
const wxString strTxtDescr = wxTRANSLATE("Text");
const wxString strTxtFileFilter = "*.txt";
const wxString strTxtFileExt = "txt";
const wxString strTxtTypeName = "Text Doc";
const wxString strTxtViewName = "Text View";
const wxString strVrxDescr = wxTRANSLATE("Ticketformat");
const wxString strVrxFileFilter = "*.vrx";
const wxString strVrxFileExt = "vrx";
const wxString strVrxTypeName = "Vrx Doc";
const wxString strVrxViewName = "Vrx View";
const wxString strFeFrameTitle = wxTRANSLATE("Pellaro Format Editor");

// Both formats take one argument, the file name, and a translation has to keep its %s.
// strLogReadErr takes none.
const wxString strLogSavedOk = wxTRANSLATE("File %s saved");
const wxString strLogSavedErr = wxTRANSLATE("Error saving the file %s");
const wxString strLogReadErr = wxTRANSLATE("Error reading the file");
const wxString strSourceImportedTextFile = wxTRANSLATE("Source: Imported text file");

const wxString strOpenDoc = wxTRANSLATE("opens an existing document");
const wxString strSaveDoc = wxTRANSLATE("saves the active document using the same filename");
const wxString strSaveDocAs = wxTRANSLATE("saves the active document to a specified file name");
const wxString strCloseDoc =
    wxTRANSLATE("prompts you to save changes and closes the active document");
const wxString strDelete = wxTRANSLATE("&Delete");
const wxString strCut = wxTRANSLATE("Cu&t");
const wxString strPaste = wxTRANSLATE("&Paste");
const wxString strReceiveHelpS = wxTRANSLATE("checks and applies the changes");
const wxString strReceiveAndQuitHelpS =
    wxTRANSLATE("checks and applies the changes, closes the window");
const wxString strDefaultHelpS = wxTRANSLATE("resets all options to the default values\n");
const wxString strEscapeHelpS = wxTRANSLATE("closes the window without applying the changes");
const wxString strZlSpiele =
    wxTRANSLATE("Specify the number of matches that are to be forecasted on the ticket.");
const wxString strTipsProSeite =
    wxTRANSLATE("Specify the number of lines that are displayed on one ticket.");
const wxString strAddFilter = wxTRANSLATE("&Additional Filter");
const wxString strAddFilterHelp =
    wxTRANSLATE("adds a column for the input of an additional filter");

// Made from code points, so the symbols depend neither on the encoding of this source nor on how
// the current locale converts narrow literals.
const wxString strPointOfInterest = wxString(wxUniChar(0x2318));
const wxString strOption = wxString(wxUniChar(0x2325));
const wxString strShift = wxString(wxUniChar(0x21E7));

// The position gives the meaning, not the character: "1" is the home win in "1X2" but the draw in
// "310", where "3" is the home win and "0" the away win.
const wxString astr102[5] = {"1X2", "102", "1N2", "310", "123"};
// In the same order as the characters of an astr102 entry, so marker i stands for character i:
// with "310", "?X?" becomes "1". The question marks keep a marker apart from a plain digit or X in
// a text, such as the 'X' in strSpaceX.
const wxString astrRawTip[3] = {"?1?", "?X?", "?2?"};
// Entry i + 3 is the reverse of entry i: entry 0 is 1, X, 2 and entry 3 is 2, X, 1.
const wxString astrSort1x2Sub[6] = {"?1? ?X? ?2?", "?1? ?2? ?X?", "?X? ?1? ?2?",
                                    "?2? ?X? ?1?", "?X? ?2? ?1?", "?2? ?1? ?X?"};
// The same six orders as in astrSort1x2Sub but in another sequence, so an index of one table does
// not fit the other: 0 means 1, 2, X here and 1, X, 2 there.
const wxString astrTipsOrder[6] = {"?1??2??X?", "?1??X??2?", "?2??1??X?",
                                   "?2??X??1?", "?X??1??2?", "?X??2??1?"};
const wxString astrSortChancenSub[2] = {wxTRANSLATE("Unlikely tips first"),
                                        wxTRANSLATE("Likely tips first")};
// The interim variants are entries 1 and 2, not every second one, so an index cannot be composed
// as "potentially" times 2 plus "interim".
const wxString astrSortCorrectSub[4] = {
    wxTRANSLATE("Correct Tips"), wxTRANSLATE("Correct Tips incl. Interim Results"),
    wxTRANSLATE("Potentially Correct Tips incl. Interim Results"),
    wxTRANSLATE("Potentially Correct Tips")};

const wxString strCondDbl = wxTRANSLATE("Conditions for Duplicates");
const wxString strCond1X2 = wxTRANSLATE("Conditions for ?1?, ?X? and ?2?");
const wxString strCondFav = wxTRANSLATE("Conditions for Favourites");
const wxString strCondProbs = wxTRANSLATE("Conditions for Probabilities");
const wxString strCondFilter = wxTRANSLATE("Filter");
const wxString strCondDblShort = wxTRANSLATE("Dupl.");
// A translation has to keep the markers unchanged, since they are replaced only after the lookup.
const wxString strCond1X2Short = wxTRANSLATE("?1?-?X?-?2?");
const wxString strCondFavShort = wxTRANSLATE("Fav.");
const wxString strCondProbsShort = wxTRANSLATE("Prob.");
const wxString strCondFilterShort = wxTRANSLATE("Filter");
const wxString strCondDblChartsPanel = wxTRANSLATE("Duplicates");
const wxString strCond1X2ChartsPanel = wxTRANSLATE("?1?, ?X? and ?2?");
const wxString strCondFavChartsPanel = wxTRANSLATE("Favourites");
const wxString strModCondVar1 = wxTRANSLATE("Tip ?1?");
const wxString strModCondVarX = wxTRANSLATE("Tip ?X?");
const wxString strModCondVar2 = wxTRANSLATE("Tip ?2?");
const wxString strModCondVarF = wxTRANSLATE("Favourites");
const wxString strModCondVarN = wxTRANSLATE("Neutrals");
const wxString strModCondVarO = wxTRANSLATE("Outsiders");

// The tables hold only addresses, which are fixed before any initialiser runs.
const wxString* const pstrConds[4] = {&strCondDbl, &strCond1X2, &strCondFav, &strCondProbs};
// Starts with the four entries of pstrConds in the same order, so an index from 0 to 3 means the
// same condition in both; 4 is the filter.
const wxString* const pstrAllConds[5] = {&strCondDbl, &strCond1X2, &strCondFav, &strCondProbs,
                                         &strCondFilter};
// Runs parallel to pstrAllConds: index 2 is "Conditions for Favourites" there and "Fav." here.
const wxString* const pstrCondsShort[5] = {&strCondDblShort, &strCond1X2Short, &strCondFavShort,
                                           &strCondProbsShort, &strCondFilterShort};
// Probabilities have no entry, so index 3, valid in the other condition tables, is out of range
// here.
const wxString* const pstrCondsChartsPanel[3] = {&strCondDblChartsPanel, &strCond1X2ChartsPanel,
                                                 &strCondFavChartsPanel};
const wxString* const pstrModCondVar[6] = {&strModCondVar1, &strModCondVarX, &strModCondVar2,
                                           &strModCondVarF, &strModCondVarN, &strModCondVarO};

// Upper and lower case are both listed, so a cell's character can be checked without converting it
// first. Each professional set is its standard set followed by "?*=-+."; a change to a standard
// set has to be made in both.
const wxString strStdFilterValues = "1XxNn02AaBbCc";
const wxString strProFilterValues = "1XxNn02AaBbCc?*=-+.";
const wxString strStdChinaFilterValues = "310AaBbCc";
const wxString strProChinaFilterValues = "310AaBbCc?*=-+.";
const wxString strStdZAFilterValues = "123AaBbCc";
const wxString strProZAFilterValues = "123AaBbCc?*=-+.";

// These names are lookup keys, so they stay untranslated; wxWidgets returns an invalid colour for
// a name its database does not know.
const wxString astrBrushColours[6] = {"LIME GREEN",        "GREEN",      "MEDIUM BLUE",
                                      "MEDIUM SLATE BLUE", "VIOLET RED", "RED"};
const wxString strDisabledBrushColour = "LIGHT GREY";

const wxString strTitleRight[4] = {wxTRANSLATE("Error"), wxTRANSLATE("Current allocation"),
                                   wxTRANSLATE("Expected allocation"),
                                   wxTRANSLATE("Typical allocation")};

// Takes five arguments in this order: ticket, number of tickets, first line, last line, number of
// lines.
const wxString strMainWindowTitel = wxTRANSLATE("Ticket No. %s of %s (Line %s to %s of %s)");
const wxString astrMainWindowTitel[4] = {wxTRANSLATE("Ticket No. %s of %s (Line %s-%s)"),
                                         wxTRANSLATE("Ticket No. %s of %s"), "%s/%s", "%s"};
const wxString strStandardFontFaceName = "Arial Unicode MS";

const wxString strFE = wxTRANSLATE("Format Editor");
const wxString strInsDir = wxTRANSLATE("In&sert Direction");
const wxString strOrient = wxTRANSLATE("&Justification");
const wxString strAdapt = wxTRANSLATE("Output R&atio");
const wxString strCtM = wxTRANSLATE("&Matches");
const wxString strCtL = wxTRANSLATE("&Lines");
const wxString strOrd = wxTRANSLATE("Tips Ord&er");
const wxString strSizeOfX = wxTRANSLATE("Size of '&X'");
const wxString strSpaceX = wxTRANSLATE("Space &between 'X's");
const wxString strSpaceS = wxTRANSLATE("Spaces to Si&des");
const wxString strSpaceM = wxTRANSLATE("Spaces between Ma&tches");
const wxString strSpaceL = wxTRANSLATE("Spaces between L&ines");
const wxString astrSidePrompt[4] = {wxTRANSLATE("Space to &Top"), wxTRANSLATE("Space to &Right"),
                                    wxTRANSLATE("Space to &Bottom"), wxTRANSLATE("Space to &Left")};
const wxString strInsertDir =
    wxTRANSLATE("Specify with which side the ticket\nis inserted into the printer");
const wxString strOrientation =
    wxTRANSLATE("Specify if the ticket is inserted on\nthe left, middle or right of the printer");
const wxString strCtMatches =
    wxTRANSLATE("Specify the maximum number of matches that\ncan be printed on a ticket");
const wxString strCtLines =
    wxTRANSLATE("Specify the maximum number of lines that\ncan be printed on a ticket");
const wxString strOrderTips = wxTRANSLATE("Specify how the tips are arranged\non the ticket");
// The two literals are joined before the macro sees them and form a single catalog key; the blank
// after 'X' separates the words at the seam.
const wxString strSpaceTips =
    wxTRANSLATE("Specify the space from the centre of an 'X'\nto the centre of the next 'X' "
                "within a line");
const wxString strSpaceMatches = wxTRANSLATE("Specify the spaces between the matches");
const wxString strSpaceLines = wxTRANSLATE("Specify the spaces between the lines");

const wxString astrPageLabels[7] = {wxTRANSLATE("Page Size and Font Size"),
                                    wxTRANSLATE("Margins"),
                                    wxTRANSLATE("Unsupported Characters"),
                                    wxTRANSLATE("Security"),
                                    wxTRANSLATE("Description"),
                                    wxTRANSLATE("Headers and Footers"),
                                    wxTRANSLATE("Contents")};
const wxString astrPapersizeChoicesLabels[4] = {wxTRANSLATE("Page Size"),
                                                wxTRANSLATE("Orientation"),
                                                wxTRANSLATE("Font Size"), wxTRANSLATE("Colour")};

// The index selects the remark, for example 3 for "Distribution changed". Inserting an entry in
// the middle would give every later index another text.
const wxString strGuaranteeStatusText[9] = {
    "",
    wxTRANSLATE("Specification of the results used for the search changed"),
    wxTRANSLATE("No search results have been saved for this distribution"),
    wxTRANSLATE("Distribution changed"),
    wxTRANSLATE("Start values for results used for the search corrected"),
    wxTRANSLATE("Specification of the conditions used for the search changed"),
    wxTRANSLATE("Conditions changed"),
    wxTRANSLATE("Filter changed"),
    wxTRANSLATE("Decimation changed")};

// There is no sign among the characters, so this list admits no negative number. It restricts
// single characters, not their arrangement: "1,,2" consists of accepted characters too.
const wxString astrFloat[12] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ","};
// Built after the character list above, which this file initialises first.
const wxArrayString FloatValidatorIncludeList(std::size(astrFloat), astrFloat);

// Set by hand, not taken from the compiler, so it changes only when this line is edited.
const wxDateTime dtBuildDate(15, wxDateTime::Aug, 2023);
