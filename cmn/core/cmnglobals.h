// Texts and small tables that several windows, reports and file handlers share.
//
// All texts are stored in English. A text shown to the user is looked up in the message catalogs
// where it is used, and its tip markers "?1?", "?X?" and "?2?" are then replaced by the chosen
// notation (replace102). The texts are built during static initialisation: read them at run time,
// never from the initialiser of another global.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

// Program name and document types.
extern const wxString strDocProgramName;
extern const wxString strDocProgramNamePlusEmptySpace; // followed by "Help" in the Help menu
extern const wxString strDocDescrContext;
extern const wxString strDocDescr;
extern const wxString strDocFileFilter;
extern const wxString strDocFileExt; // also the domain of the program's message catalog
extern const wxString strDocTypeName;
extern const wxString strDocViewName;
extern const wxString strDocExampleFilename;
// Opening a document under exactly this name reads the example stored in the program.
extern const wxString strDocExampleRecognizeName;
extern const wxString strTxtDescr;
extern const wxString strTxtFileFilter;
extern const wxString strTxtFileExt;
extern const wxString strTxtTypeName;
extern const wxString strTxtViewName;
extern const wxString strVrxDescr;
extern const wxString strVrxFileFilter;
extern const wxString strVrxFileExt;
extern const wxString strVrxTypeName;
extern const wxString strVrxViewName;
extern const wxString strFeFrameTitle;

// Log and status formats.
extern const wxString strLogSavedOk;
extern const wxString strLogSavedErr;
extern const wxString strLogReadErr;
extern const wxString strSourceImportedTextFile;

// Help texts of menus, buttons and pages, and a few menu labels.
extern const wxString strOpenDoc;
extern const wxString strSaveDoc;
extern const wxString strSaveDocAs;
extern const wxString strCloseDoc;
extern const wxString strDelete;
extern const wxString strCut;
extern const wxString strPaste;
extern const wxString strReceiveHelpS;
extern const wxString strReceiveAndQuitHelpS;
extern const wxString strDefaultHelpS; // ends with a line feed
extern const wxString strEscapeHelpS;
extern const wxString strZlSpiele;
extern const wxString strTipsProSeite;
extern const wxString strAddFilter;
extern const wxString strAddFilterHelp;

// The Mac's symbols of the Command, Option and Shift keys in menu accelerators.
extern const wxString strPointOfInterest;
extern const wxString strOption;
extern const wxString strShift;

// Tip notations: characters 1 to 3 of an entry are the home-win, draw and away-win tips.
extern const wxString astr102[5];
// The tip markers of home win, draw and away win.
extern const wxString astrRawTip[3];
// The six tip orders for sorting lines.
extern const wxString astrSort1x2Sub[6];
// The tip orders of a ticket format.
extern const wxString astrTipsOrder[6];
// The names of the chance-sorting and correct-tips-sorting variants; the correct-tips ones also
// label the rows of correct tips on the tickets.
extern const wxString astrSortChancenSub[2];
extern const wxString astrSortCorrectSub[4];

// Conditions: titles, short titles, titles of the chart pages and the condition variables.
extern const wxString strCondDbl;
extern const wxString strCond1X2;
extern const wxString strCondFav;
extern const wxString strCondProbs;
extern const wxString strCondFilter;
extern const wxString strCondDblShort;
extern const wxString strCond1X2Short;
extern const wxString strCondFavShort;
extern const wxString strCondProbsShort;
extern const wxString strCondFilterShort;
extern const wxString strCondDblChartsPanel;
extern const wxString strCond1X2ChartsPanel;
extern const wxString strCondFavChartsPanel;
extern const wxString strModCondVar1;
extern const wxString strModCondVarX;
extern const wxString strModCondVar2;
extern const wxString strModCondVarF;
extern const wxString strModCondVarN;
extern const wxString strModCondVarO;

// The same texts in table order: duplicates, tips, favourites, probabilities (and filter).
extern const wxString* const pstrConds[4];
extern const wxString* const pstrAllConds[5];
extern const wxString* const pstrCondsShort[5];
extern const wxString* const pstrCondsChartsPanel[3];
// Tips 1, X and 2, then favourites, neutrals and outsiders.
extern const wxString* const pstrModCondVar[6];

// The characters a filter cell may hold, for the standard and the professional filter, in the
// notations 1X2, 102 and 1N2, in 310, and in 123.
extern const wxString strStdFilterValues;
extern const wxString strProFilterValues;
extern const wxString strStdChinaFilterValues;
extern const wxString strProChinaFilterValues;
extern const wxString strStdZAFilterValues;
extern const wxString strProZAFilterValues;

// Names in the toolkit's colour database.
extern const wxString astrBrushColours[6];
extern const wxString strDisabledBrushColour;

// Titles of the probability condition page.
extern const wxString strTitleRight[4];

// Ticket headers: of a drawn ticket, and of the PDF report in the order the report tries them.
extern const wxString strMainWindowTitel;
extern const wxString astrMainWindowTitel[4];
// Font face of the drawn tickets and of the analysis windows.
extern const wxString strStandardFontFaceName;

// Labels and help texts of the format editor.
extern const wxString strFE;
extern const wxString strInsDir;
extern const wxString strOrient;
extern const wxString strAdapt;
extern const wxString strCtM;
extern const wxString strCtL;
extern const wxString strOrd;
extern const wxString strSizeOfX;
extern const wxString strSpaceX;
extern const wxString strSpaceS;
extern const wxString strSpaceM;
extern const wxString strSpaceL;
extern const wxString astrSidePrompt[4]; // top, right, bottom, left
extern const wxString strInsertDir;
extern const wxString strOrientation;
extern const wxString strCtMatches;
extern const wxString strCtLines;
extern const wxString strOrderTips;
extern const wxString strSpaceTips;
extern const wxString strSpaceMatches;
extern const wxString strSpaceLines;

// Labels of the PDF settings pages.
extern const wxString astrPageLabels[7];
extern const wxString astrPapersizeChoicesLabels[4];

// Remarks on the stored results of the potential search; entry 0 is no remark.
extern const wxString strGuaranteeStatusText[9];

// The characters that numeric text fields accept: digits, and points and commas, which a field
// of fractions reads as decimal marks and one of whole numbers as the setting's marks.
extern const wxString astrFloat[12];
extern const wxArrayString FloatValidatorIncludeList;

// Sizes on the chart and decimation pages.
inline constexpr int iMF_BMPSZ = 13;
inline constexpr int iChartsBalkenH = iMF_BMPSZ;
inline constexpr int iDecimateBalkenH = iMF_BMPSZ;
inline constexpr int iMF_BMPSZm4 = 4 * iMF_BMPSZ;

// Shown in the about box.
extern const wxDateTime dtBuildDate;
