// Window and command ids of the format editor.
#pragma once

// The editor's commands use the ids from 7541 to 7565, with 7549 unassigned, and its frame uses
// 7577. Each value has to stay distinct, because the toolkit finds the handler of an event by its
// id alone: two commands with one number would both reach the handler found first. A new command
// therefore needs a number that is not used here.
inline constexpr int idFormatEditorFrame = 7577;
inline constexpr int idFormatEditor = 7541; // the main frame's command that opens the editor

inline constexpr int idNewFormat = 7542;
inline constexpr int idOpenFormat = 7543;
inline constexpr int idQuitFormatEditor = 7544;
inline constexpr int idSaveFormat = 7545;
inline constexpr int idCloseFormat = 7546;
inline constexpr int idSaveFormatAs = 7547;
inline constexpr int idTestPrint = 7548;
inline constexpr int idTestPrintPreview = 7550;
inline constexpr int idInsertDirection = 7551;
inline constexpr int idJustification = 7552;
inline constexpr int idOutputRatio = 7553;
inline constexpr int idMatches = 7554;
inline constexpr int idLines = 7555;
inline constexpr int idTipsOrder = 7556;
inline constexpr int idXSize = 7557;
inline constexpr int idXSpace = 7558;
inline constexpr int idSideSpaces = 7559;
inline constexpr int idMatchSpaces = 7560;
inline constexpr int idTicketNumbers = 7561;
inline constexpr int idLineSpaces = 7562;
inline constexpr int idEditExtraMarks = 7563;
inline constexpr int idDefaultExtraMarks = 7564;
inline constexpr int idFormatEditorHelp = 7565;
