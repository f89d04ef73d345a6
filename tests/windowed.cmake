# Windowed tests run under Xvfb. A program whose tests each start the whole application lists
# them after CASES, so that every one runs in a process of its own. The program takes the
# system's language when none is configured: the tests run in English whatever the machine
# speaks, and the tests of the system's language set it themselves. ENVIRONMENT adds changes of
# the environment, as ENVIRONMENT_MODIFICATION writes them.
set(PELLARO_ENGLISH "LANG=set:C.UTF-8;LC_ALL=unset:;LC_MESSAGES=unset:;LANGUAGE=unset:")
# A system whose user speaks English to gettext, so that GTK speaks English: the program's
# German windows show no English there either.
set(PELLARO_ENGLISH_SYSTEM "LANGUAGE=set:en")
function(pellaro_gui_test name source)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "CASES;ENVIRONMENT")
    set(environment ${PELLARO_ENGLISH} ${arg_ENVIRONMENT})
    add_executable(${name} ${source} gui/failingassertions.cpp)
    target_link_libraries(${name} PRIVATE vrtgui GTest::gtest)
    # What the sanitizers check here is the program, which the libraries hold: the test's own
    # code, which drives the windows, is compiled without them, at half their compile time.
    if(PELLARO_SANITIZE)
        target_compile_options(${name} PRIVATE -fno-sanitize=all)
    endif()
    if(arg_CASES)
        foreach(case IN LISTS arg_CASES)
            pellaro_xvfb(xvfb)
            add_test(NAME ${name}.${case} COMMAND ${xvfb} $<TARGET_FILE:${name}> --gtest_filter=*.${case})
            set_tests_properties(${name}.${case} PROPERTIES TIMEOUT 300
                                 ENVIRONMENT_MODIFICATION "${environment}")
        endforeach()
    else()
        pellaro_xvfb(xvfb)
        add_test(NAME ${name} COMMAND ${xvfb} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES TIMEOUT 300
                             ENVIRONMENT_MODIFICATION "${environment}")
    endif()
endfunction()

pellaro_gui_test(startup_gui_test vrt/gui/app/startup_test.cpp CASES
    ShowsTheMainFrameWithItsLogAndWritesTheDefaultsOnQuitting
    NoShellIsStartedToNameTheSystem
    TheFinalCleanUpSendsNoDestroyOrSizeEvents
    OldConfigurationIsMigratedAndOldKeysStay
    VersionPrintsTheLineShowsNoFrameAndWritesNothing
    HelpPrintsTheUsageShowsNoFrameAndWritesNothing
    HelpPrintsTheUsageInTheLanguageOfTheStart
    AFailedWriteOfTheConfigurationIsReported
    SettingsThatCannotBeWrittenAreToldWithTheReason
    SettingsTooLargeToBeReadAgainKeepTheOldFileAndAreTold
    SettingsNotSavedOverAFileTooLargeToBeReadAreTold
    ADamagedConfigurationShowsNoMessageAndGivesTheDefaults
    AMissingConfigurationFolderIsMadeAndTheSettingsKept
    AFailedAllocationTellsTheUserAndEndsWithCodeOne
    AFailedCheckIsLoggedAndTheProgramGoesOn)
pellaro_gui_test(documents_gui_test vrt/gui/document/documents_test.cpp CASES
    WithoutADocumentTheRoutedCommandsAreOffAndDoNothing
    ANewDocumentLivesInTheMainFrameAndReplacesTheOpenOne
    OpenCloseAndReopenFromTheRecentFiles
    OpenRefusesAFileOfNoDocumentTypeAsTheCommandLineDoes
    ANewDocumentAsksToSaveTheModifiedOneItReplaces
    CloseFileClearsTheLastCalculationFromTheStatusBar
    TheViewCommandsNeedTheMainFrameActive
    KeysOfTheDrawingWindowPageThroughTheTickets
    AModifiedDocumentRefusesToCloseWhileCalculating
    TextFilesOpenInChildFramesAndTheRulesFollowTheActiveWindow
    APoolsDocumentGetsAFrameOfItsOwn
    DocumentFramesTakeTheMainFramesShortcuts
    ACommandClickedInADocumentsFrameActsOnItsDocument
    ADocumentsFrameMenusFollowTheLockTheLanguageAndItsView
    AChangedTextIsMarkedInItsTitleUntilItIsSaved
    AQuitAfterLargeTextsEndsPromptly
    ACancelledQuitOrCloseLeavesTheTextsShown
    AfterAQuitAnsweredWithCancelTheWindowMenuFollowsTheDocuments
    FilesDroppedOnTheMainFrameOpenAndOthersAreIgnored
    TheMainFrameStaysWhileACalculationRunsOrWhileNeutralised
    AFrameClosedDuringACommandsDialogIsNotTouchedAfterwards
    ATextFileBecomesANewDocumentAndARefusedOneLeavesNone
    MoreLinesThanACalculationMakesAreImportedWhenConfirmed
    TheLastTypeThatWorkedIsOfferedAgainAlsoAfterARestart
    TheLinesAreWrittenInTheChosenTypeAndRulesAreKept
    TextFilesAndTheLogRemoveWhatKilledSavesLeftBeside)
pellaro_gui_test(championexport_gui_test vrt/gui/document/championexport_test.cpp CASES
    TheExportCommandWritesTheSystemWithTheJokersChosen
    TheExampleIsRefusedAndTheFileItWouldReplaceStays
    TheDialogStepsTheMaximumAndSavesWhatWasTyped)
pellaro_gui_test(pdfexport_gui_test vrt/gui/document/pdfexport_test.cpp CASES
    WritesTheExampleWithTheDefaultSettings
    AReportThatCannotBeWrittenIsAnError
    TheFooterNamesTheFileOnlyOnceTheDocumentWasSaved)
pellaro_gui_test(tipbitmaps_gui_test vrt/gui/app/tipbitmaps_test.cpp)
pellaro_gui_test(pdfcolours_gui_test cmn/pdf/pdfcolours_test.cpp)
target_sources(pdfcolours_gui_test PRIVATE gui/plainappmain.cpp)
pellaro_gui_test(formatbitmaps_gui_test vrt/gui/formats/formatbitmaps_test.cpp)
target_sources(formatbitmaps_gui_test PRIVATE gui/plainappmain.cpp)
pellaro_gui_test(formatview_gui_test vrt/gui/formats/formatview_test.cpp CASES
    TheDefaultFormatIsDrawnInTheColoursOfItsValues
    TheEditorShowsTheDefaultFormatWithItsTotals
    AClickOnTheDrawnRatioRaisesItAndTheTextFollows
    TheTicketNumbersDialogsModeShowsTheNumberAlone
    TheSizeOfTheXStandsClearOfTheTipsOrdersXs)
pellaro_gui_test(calculate_gui_test vrt/gui/calculation/calculate_test.cpp CASES
    TheExampleIsCalculatedWhileTheFrameIsLocked
    ASecondCalculationBringsNoImprovement
    TheWindowsCommandsReachTheRunningCalculation
    TheTitleNamesTheSettingsForTesting
    TheLimitsAreCheckedFirst
    FewMatchesWithChancesAreConfirmedFirst
    PoolingThatCannotBeUsedIsReportedBeforeCalculating
    AnAbortedCalculationSaysSo
    NoMemoryForThePooledMatchesEndsTheProgramWithAMessage
    ScreenshotOfTheWindowMidRun)
target_sources(calculate_gui_test PRIVATE allocationfault.cpp)
pellaro_gui_test(ticketview_gui_test vrt/gui/document/ticketview_test.cpp CASES
    TheExampleShowsItsTicketsAndPagesThroughThem
    EveryPaperPrintsTheTicketsAsThePreviewShowsThem
    PrintingToAPostScriptFileGivesOnePagePerTwoTickets
    PrintedTicketsShowTheCorrectTipsLabelsWhole
    ThePrintoutCountsItsPagesByTheTicketsPerPage
    ThePreviewsCommandsStandInTheFileMenuWhileItIsOpen
    ThePreviewOpensWideEnoughForItsControls
    ClosingThePreviewLeavesTheDocumentsCommandsUsable
    EveryToolLooksDisabledWhenItIs)
pellaro_gui_test(ticketprint_gui_test vrt/gui/formats/ticketprint_test.cpp CASES
    TheExampleIsPrintedOnAFormatOnePagePerTicket
    TheSettingsChosenLastAreOfferedAgain
    ThePreviewShowsWhatTheNextPrintPrints
    SelectFormatOffersTheBroughtExampleThatPrintsTheExample
    AFormatTooSmallIsRefusedAndAnUnreadableOneUnselected
    RemovedLinesShownAreConfirmedFirst
    TheMarksChosenPerTicketArePrinted
    ATranslationTestShowsEveryMessageAndPrintsNothing
    PagesThroughTicketsAndMarks
    KeepsOneMarkOfAGroupPerTicket
    OneTicketHasOneBoxPerMark
    TheTestPageIsOnePageWithEveryBoxCrossed
    EitherOrientationPrintsTheFormatAtItsSizeAsThePreviewShowsIt
    SavesCompleteFilesOnly
    ReportsEachLoadErrorAndKeepsNothing
    LogsItsCloseFromTheSecondOn)
# Select Format offers the example format that the program brings.
add_dependencies(ticketprint_gui_test exampleformat)
pellaro_gui_test(formatcommands_gui_test vrt/gui/formats/formatcommands_test.cpp CASES
    SideSpacesStopAtTheirLimitAndThenAreNoCommand
    RaisedMatchesRepeatTheLastSpaceAndStayModifiedWhenLoweredAgain
    ALargerXRaisesWhatItWouldLeaveTooSmall
    NumbersAndMarksAreSubmittedOnlyWhenTheyDiffer)
pellaro_gui_test(formatdialogs_gui_test vrt/gui/formats/formatdialogs_test.cpp CASES
    EnterWithoutChangesClosesAsOkAndAddsNoCommand
    ApplyThenCancelGivesOneCommandWithoutTheLaterChanges
    DefaultMarksOnlyWhatItChangesAndOddDataShowAsTheNearestItems
    UntickingTheBoxDisablesTheRest
    AltDInAValueFieldRestoresTheDefaultsAndAltKCloses
    ShowsMillimetresWithTheDecimalComma
    AClickIntoTheOtherFieldIsSwallowedWhileAValueIsRefused
    AFormatWithoutGroupsEnablesOnlyNewGroupOkAndCancel
    NewGroupsSkipTakenNamesAndDeletingTheFirstKeepsTheNext
    ValuesOutsideTheirLimitsAreRefused
    TheFirstThreeLabelUpdatesAfterConstructionChangeNothing
    EnterAppliesThenClosesAndApplyThenCancelGivesOneCommand
    PageUpAndUpStepTheSizeUpToItsLimit
    EmptyGroupsAreRemovedWithAMessageThatNamesThem
    UndoAndRedoTakeBackAndRepeatAWholeOpening
    TheNameFieldsShowLongNamesWhole
    TheNameFieldsShowLongNamesWholeInGerman
    Screenshots)
pellaro_gui_test(formateditor_gui_test vrt/gui/formats/formateditor_test.cpp CASES
    OpenedTwiceIsOneEditorAndItsValueCommandsNeedAFormat
    TheInsertDirectionIsChosenAndUndoneByName
    TheMatchSpacesDialogHasARowPerSpace
    TheSideSpacesRangeFollowsTheDecimalCommaSetting
    SaveIsOfferedForANewOrChangedFormat
    ANewFormatStartsFromTheOpenDocument
    AClickOnAValueChangesItAndOnATotalExplains
    ThePreviewFollowsChangesInItsFrameAndCloses
    ClosingASavedFormatOffersItForPrintingTickets
    TheProgramDoesNotQuitWhileTheEditorHasChanges
    AFormatNamedOnTheCommandLineOpensInTheEditor
    Screenshot)
pellaro_gui_test(calcwindow_gui_test vrt/gui/calculation/calcwindow_test.cpp CASES
    CommandsSetTheRequestsAndSwitchTheirItems
    ClosingWhileRunningBecomesAStopRequest
    TheLayoutFollowsTheDocument
    ClosingTheDocumentTakesItsWindowsAlong
    ShowsTheProgressOfACalculator)
pellaro_gui_test(toolwindowopener_gui_test vrt/gui/app/toolwindowopener_test.cpp CASES
    MakesTheWindowOnceRaisesItAfterwardsAndRetranslatesItsTitle
    IsIgnoredWhileAnotherWindowCommandOrSaveRuns)
pellaro_gui_test(windowmanager_gui_test vrt/gui/app/windowmanager_test.cpp CASES
    StartCalculationsAndPreviewShowNoToolkitWarnings
    ThePreviewOpensAtItsFullSizeAfterTwoCalculations
    TheFormatEditorsStatusBarTellsOnlyOfItsOwnCommands
    TheWindowMenuClickedInTheMainFrameActsOnTheWindowWorkedIn)
# Under a window manager on a server with GLX a frame shows only once the window manager told its
# decorations, which is when a notebook laid out meanwhile made GTK complain.
pellaro_xvfb(xvfb GLX)
add_test(NAME windowmanager_gui_test.ToolWindowsOpenWithoutToolkitWarnings
         COMMAND ${xvfb} $<TARGET_FILE:windowmanager_gui_test>
                 --gtest_filter=*.ToolWindowsOpenWithoutToolkitWarnings)
set_tests_properties(windowmanager_gui_test.ToolWindowsOpenWithoutToolkitWarnings PROPERTIES TIMEOUT 300)
pellaro_gui_test(messageboxes_gui_test vrt/gui/app/messageboxes_test.cpp CASES
    AMessageShowsItsCaptionAndSelectableText
    AnErrorOfOpeningShowsItsCaptionAndSelectableText
    AnErrorOfAnEntryShowsItsCaptionAndSelectableText
    AQuestionShowsItsCaptionAndSelectableText
    AnErrorOfTheToolkitsLogShowsItsCaptionAndSelectableText)
pellaro_gui_test(toolwindowplaces_gui_test vrt/gui/app/toolwindowplaces_test.cpp CASES
    NewToolWindowsCascadeFromTheirStoredPlace
    TheLogShowsItsLinesWhole)
pellaro_gui_test(editingkeys_gui_test vrt/gui/app/editingkeys_test.cpp CASES
    CtrlASelectsAllInAnOptionsField
    TheEditingKeysEditACellEditor
    AfterAShortcutTheGridHasTheKeyboardAndTheWindowsGoRound
    CtrlASelectsAllInAnOptionsFieldUnderOpenbox
    TheEditingKeysEditACellEditorUnderOpenbox)
pellaro_gui_test(inputwindow_gui_test vrt/gui/grids/inputwindow_test.cpp CASES
    OpensAtItsPlaceWithTheDocumentsMatchesAndIsRaisedTheSecondTime
    TypingTickingAndTheGridsKeysAreUndoneUnderTheirNames
    TheNamesColumnGrowsAsANameIsTyped
    ANameGivenUpWithEscapeLeavesTheColumnToTheKeptNames
    ALongNoteOrNameWidensItsColumnNoFurtherThanTheWindow
    BlocksGoThroughTheClipboardAndAreUndoable
    BookmakersAreAddedAndEmptyOnesRemovedUndoably
    SeparatedCellsAndBlocksThatDoNotFitChangeNothing
    HugeBlocksAreRefusedAtOnce
    TheApplyQuestionComesOnlyAfterRealChanges
    TheCellsAreCheckedBeforeAnythingIsWritten
    AfterTheNumberOfMatchesChangedNothingCanBeUndone
    NothingIsEnteredWhileACalculationRuns
    ANewPlayerEntersARoundWithTheKeyboardAlone
    OddsAndChancesTakeEitherDecimalMarkTypedOrPasted)
pellaro_gui_test(filterwindow_gui_test vrt/gui/grids/filterwindow_test.cpp CASES
    ANewDocumentShowsSixteenEmptyColumnsAndARowPerMatch
    HugeBlocksAreRefusedAtOnce
    LongCellsKeepTheWindowAnsweringAndShowTheirStart
    AppliedSequencesCloseUpAndLeaveTheClipboardAlone
    FaultyCellsAreMarkedAndNothingIsApplied
    SurplusEmptyColumnsGoUndoably
    ANotationChangeRewritesTheCellsAndClosingAsksNothing
    AProfessionalValueFixedToRow30OpensInRow30
    AppliedFiltersReachTheAnalysisTheCalculationAndTheFile
    TheMenusShortcutsRunTheirCommandsAndTypeNothingIntoACell
    AHungClipboardAndATextTooLongForACellAreTold
    EveryWayIntoACellIsBoundedAndToldAlike
    NoControlCharacterReachesACellByTypingOrPasting
    TheDataMenuOpenedWithTheMouseActsOnTheGridWindowWorkedInLast
    AddMoreFiltersClickedInAWindowJustOpenedAsksHowMany
    AddMoreFiltersClickedInAWindowJustOpenedAsksHowManyUnderOpenbox
    TheDataMenuOpenedFromACellEditorShowsTheCommandsOfTheEnteredCell
    TheDataMenuOpenedFromACellEditorShowsTheCommandsUnderOpenbox
    TextCopiedInACellEditorIsPastedIntoTheNextRow
    TextAnotherProgramCopiesIsPastedWhileTheWindowStaysActive)
pellaro_gui_test(potential_gui_test vrt/gui/potential/potential_test.cpp CASES
    TheGolayCodeIsSearchedAppliedSavedAndShownAgain
    ACancelledSearchAsksForANewSearch
    ARefreshRunsNoEventsInside
    TheLogTableIsAlignedAndKeepsThePercentSigns
    TheGermanLogSaysInGermanWhatEachTableIncludes
    AGermanFirstStartShowsTheNumbersWithTheDecimalComma
    AnEnglishFirstStartAndAStoredChoiceKeepTheirSeparators)
pellaro_gui_test(charts_gui_test vrt/gui/charts/charts_test.cpp CASES
    BothWindowsOpenAndTheChartsWindowWaitsForTheApply
    CancelDropsTheRemovals
    RemoveReturnAndApplyLeaveTheDocumentAlone
    OkAppliesRecountsRefreshesTheOthersAndCloses
    EnterAppliesPendingRemovalsAndThenCloses
    OneLineOfTheLowestClassIsItsLeastProbable
    AllOfATipOfAMatchGoesAndThePagesFollow
    TheTipsPerLinePagesFollowTheNotationAndEveryRemoval
    TheFilterPageShowsSixteenSequencesAPageStandardFirst
    APageMakesItsRowsWhenItIsFirstShown
    TheEqualsPageSaysWhenAStoppedPreparationLeftNoData
    TheDuplicatesColumnNamesItsMatchesAndMarksTheDuplicates
    ARemovalOnTheEqualsPageChangesEveryPage
    TheCorrectTipsRowsRunFromTheNumberOfMatchesDownToZero
    ThePagesPaintInColourWhileActiveAndInGreysOtherwise
    EveryPageCountsTheLinesTheDocumentHolds
    Screenshots)
pellaro_gui_test(statistics_gui_test vrt/gui/charts/statistics_test.cpp CASES
    OpenedTwiceIsOneWindowThatClosesWithItsEntry
    RowsOfTwelveMatchesWithElevenResults
    TheLowerPartHidesWhileLinesAreRemoved
    F1AndTheHelpKeyOpenTheHelp
    Screenshots
    ScreenshotDark
    LongNamesGetRoomOrAnEllipsisAndTheMarkLabelsStayInTheChart
    TheTitleOfTheCorrectTipsFitsInGerman
    MarksAboveTheChartStayBelowItsHeading
    MarksAboveTheChartStayBelowItsGermanHeading)
pellaro_gui_test(conditions_gui_test vrt/gui/conditions/conditions_test.cpp CASES
    TheDefaultsAreEditedLoggedOnceAndWrittenAtExit
    ADocumentsConditionsAreAppliedLoggedAndGreyedWhileInactive
    TheNextCalculationUsesTheLimitsThePageShows
    DeleteAndBackspaceEditTheProbabilityField
    ReturnRightAfterOpeningTheDefaultsClosesAndLogsNothing)
pellaro_gui_test(languages_gui_test cmn/lang/languages_test.cpp CASES
    DashLDeStartsInGermanAndKeepsItForTheNextStart
    TheSystemsLanguageIsTakenWhenNoneIsConfigured
    EnglishRunsUntranslatedWhatTheSystemSpeaks
    ALanguageTheSystemLacksIsUsedWithoutAMessage
    TheDialogShowsTheLanguagesAndItsKeysMoveTheSelection
    RunningGermanTheChoiceOfEnglishIsToldInBoth
    OnAnEnglishSystemTheStandardButtonsSpeakTheProgramsLanguage
    ATranslationTestTakesNoChoice
    MoreThanNineLanguagesAreOfferedInAList
    Screenshots)
pellaro_gui_test(help_gui_test cmn/gui/help/help_test.cpp CASES
    EveryTopicOpensItsPageInTheEnglishBook
    EveryTopicOpensItsPageInTheGermanBookWithoutAsking
    EveryMenuPathOfTheEnglishPagesIsInTheMenus
    EveryMenuPathOfTheGermanPagesIsInTheGermanMenus
    TheGermanBookNamesEveryPageByItsTitleAndQuotesInGerman
    RunningGermanAsksForTheHelpLanguageAndFindsTheTopics
    TheHelpCommandShowsTheTopicOfTheActiveWindow
    F1InAWindowOfTheGermanProgramOpensItsGermanPage
    F1InAModalDialogOpensTheHelpBesideTheDialogWhichAnswers
    F1OpensTheOwnPageOfEveryWindowOfADocument
    F1OpensTheOwnPageOfEveryOtherWindow
    TheKeysTheEnglishPagesNameForTheEditorAndTheLanguageDialogsWork
    TheKeysTheGermanPagesNameForTheEditorAndTheLanguageDialogsWork
    TheFileTypesTheEnglishPagesNameAreOfferedByTheFileDialogs
    TheFileTypesTheGermanPagesNameAreOfferedByTheFileDialogs
    TheCommandsStandInTheHelpMenuWhileTheHelpIsActive
    ClosingTheHelpTakesItsEntryAndItsItem
    AMissingBookIsToldOnEveryRequest
    TheHelpLanguageChangesAtOnceUntilTheHelpHasStarted
    TheLicenceTheAboutBoxNamesIsAPageOfTheBook
    TheHelpWindowBelongsToTheMainFrame
    DamagedWindowSettingsGiveAWindowOnTheScreenAtOnce
    DamagedPageSettingsShowThePageAndAreWrittenBackAsTheirDefaults
    BookmarksStopAtTheMostAPersonKeeps
    AltLeftAndAltRightGoBackAndForward
    AltLeftAndAltRightGoBackAndForwardUnderOpenbox
    TheContentsShowEveryTitleWholeAtTheFirstOpening
    TheGermanContentsShowEveryTitleWholeAtTheFirstOpening
    Screenshot)
# The format editor's dialogs open on the example format that the program brings.
add_dependencies(help_gui_test exampleformat)
pellaro_gui_test(helpfigures_gui_test cmn/gui/help/figures_test.cpp CASES
    TheEnglishPagesQuoteWhatTheWindowsShow
    TheGermanPagesQuoteWhatTheWindowsShow)
pellaro_gui_test(menu_gui_test vrt/gui/app/menu_test.cpp)
pellaro_gui_test(germandialogs_gui_test vrt/gui/app/germandialogs_test.cpp CASES
    ThePreferencesWindowsSpeakGerman
    TheTicketWindowsSpeakGerman
    TheCalculationWindowsSpeakGerman
    ThePreferencesWindowsHaveNoMnemonicClashInEnglish
    TheTicketWindowsHaveNoMnemonicClashInEnglish
    TheCalculationWindowsHaveNoMnemonicClashInEnglish
    TheMenusNameTheirKeysInGerman
    TheMenusNameTheirKeysInEnglishOnAGermanSystem
    ENVIRONMENT ${PELLARO_ENGLISH_SYSTEM})
add_dependencies(germandialogs_gui_test exampleformat)
pellaro_gui_test(lexaroresources_gui_test translation/editor/resources_test.cpp CASES
    EveryResourceLoadsWithItsNamedControls
    TheMenusCarryTheUnixVariants
    TheImagesLoadAtTheirSizesAndTheToolbarsShowThem
    TheInstallationsIconsAnswerOnlyUnknownIds)
pellaro_gui_test(lexaroapp_gui_test translation/editor/lexaroapp_test.cpp CASES
    AsksForTheTranslatorAndStoresTheAnswerWithTheDefaults
    ACancelledQuestionIsAnsweredWithAnEmptyNameAndNotAskedAgain
    ThePreferencesTakeTheHeightTheirPagesNeed
    BrazilianPortugueseFallsBackToPortuguese
    TheFullNameComesFirstAndTheDefaultAddsNone
    TheDefaultSpeaksTheProgramsLanguage
    AnUnknownStoredNameIsReportedOnceAndTheDefaultUsed
    AnUnknownStoredNameOfAMillionCharactersIsToldCut
    AChosenLanguageIsStoredAndTakesEffectAtTheNextStart)
pellaro_gui_test(lexaroprefs_gui_test translation/editor/prefsdlg_test.cpp CASES
    ShowEveryKeyAndStoreItBack
    LineEndsOfAnotherCaseShowAsUnixAndEveryPositionIsStored
    CancelStoresNothingOfWhatWasChanged
    TheParserListAndItsButtonsFollowNewEditAndDelete)
pellaro_gui_test(lexaroeditor_gui_test translation/editor/edframe_test.cpp CASES
    ATranslatorStepsThroughTheCatalogAndTypesTranslations
    ALongTextShowsCutStaysWholeAndCanBeReplaced
    QuotesLineNumbersShadingAndTheCommentPane
    AStringWithoutReferencesIsToldInABoxTitledMessage
    TheBackgroundCheckMarksBadEntriesAndItsQueueDrains
    FindStepsBothWaysAndMarksTheHit
    ClosingAsksOnlyForChangesAndAFailedWriteKeepsTheWindow
    ABookmarkMovesToAnotherEntryAndIsSavedWithTheCatalog
    ClosingWhileTheCheckRunsAsksWhetherToStop
    ThreeWindowsTheSecondRefusingStopTheMainFramesClosing
    TheMainFramesRunCommandOpensAnEmptyWindowThatStoresItsPlace
    AFullScreenWindowLeavesItsStoredPlaceAsItWas
    TheFullScreenViewKeepsItsButtonAndEscapeAndF11LeaveIt
    TheToolsWindowsOpenOnTheScreenAtLeastOfTheirSmallestSize
    TheFindWindowOpensAtItsStoredPlaceAtTheEdgesToo
    TheListAndTheFieldsKeepTheirRoomWhereverTheSashIsStored
    TheSashStandsWhereItWasStoredWhereverItFits
    TheSashStandsWhereItWasStoredUnderOpenbox
    AMenuResourceThatFailsToLoadOpensNoWindowAndKeepsTheProgram)
target_compile_definitions(lexaroeditor_gui_test PRIVATE
    CATALOG_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/translation/catalog/fixtures")
pellaro_gui_test(lexarotranslation_gui_test translation/editor/transframe_test.cpp CASES
    TheMainFramesMenusShowATypedTranslationOnceItIsChecked
    TheMainFramesMenusSpeakTheirOwnLanguageAgainOnceTheWindowIsClosed
    TheProgramShowsItsOwnCatalogAtTheStartAndLiveAndTheToolItsOwn
    GoToCommandsWrapSkipCommentRowsAndFindBadEntries
    AFileThatHoldsNoCatalogOrAFailedSaveAsLeavesTheWindowAsItWas
    CheckAndApplyAreEnabledByTheStateOfTheChecksAndOfTheCatalog
    IncludingTakesTranslationsAndReportsTheFigures
    IncludingAnIdenticalCatalogChangesNothing
    MergingAppendsObsoleteEntriesThatASecondMergeRemovesAndUndoRestores
    AMergeKeepsTheCatalogsTranslationsAndFillsTheUntranslatedOnes
    PluralEntriesTakeAnotherCatalogsFormsOnlyWhereBothChooseThemAlike
    AfterUndoInASummaryTheTranslationWindowStaysInFront
    ItsPreferencesLeaveOutTheMemoryAndDisableTheEditorsSettings)
target_compile_definitions(lexarotranslation_gui_test PRIVATE
    CATALOG_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/translation/catalog/fixtures"
    PYTHON3="${PYTHON3}")
pellaro_gui_test(lexarodialogs_gui_test translation/editor/dialogs_test.cpp CASES
    ShowsThePlainLinesAndClearEmptiesTheComment
    ShowsTheLinesAroundEachReference
    AMissingFileLeavesNothingShown
    TheExternalEditorGetsThePathAndTheLineAsArgumentsOfTheirOwn
    ShowsTheCountsAndListsAndKeepsItsPlace
    DisablesTheOtherWindowsUntilItGoesAndCancelStaysSet)
pellaro_gui_test(lexarofiles_gui_test translation/editor/edframefile_test.cpp CASES
    ANewCatalogTakesItsSettingsIsSavedAndHoldsTheSourceStrings
    ANewCatalogFromATemplateTakesItsHeaderAndACancelKeepsTheWindow
    UpdatesShowTheSummaryUndoKeepsTheCatalogAndAFailureIsTold
    ASaveWhileAnUpdateMergesIsNoneAndOneAfterItHoldsTheUpdate
    TheUpdateToolIsOffAndGreyWhereTheMenuItemIsOff
    PurgeAsksRemovesTheObsoleteEntriesAndMarksTheCatalogModified
    OpenSaveSaveAsAndTheRecentFiles
    OpenTellsWhatItCannotReadAndAFileThatHoldsNoCatalogIsNeverSavedOver
    EntriesThatFailedTheirCheckAreAskedAboutUnlessNoMoFileIsMade
    TheExportProposesTheCatalogsNameWithHtmlInItsFolder
    FieldsShowTheHeaderAndOnlyOkWritesThemBack
    TheCatalogSettingsMarkTheCatalogModifiedAndThePluralTabsFollow
    TheSettingsAreSavedSoThatTheCatalogReadsBackAsEntered
    ChangingTheLanguageOrTheCountryRenamesTheCatalogsLanguage
    AStoredFolderThatIsGoneIsNotHandedToTheFileChooser)
target_compile_definitions(lexarofiles_gui_test PRIVATE
    CATALOG_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/translation/catalog/fixtures")
pellaro_gui_test(lexarogerman_gui_test translation/editor/german_test.cpp CASES
    TheFirstStartTheEditorTheManagerAndTheirDialogsSpeakGerman
    TheEditorTheManagerAndTheirDialogsHaveNoClashingLettersInEnglish
    TheTranslationWindowAndItsDialogsSpeakGerman
    TheListsOfLanguagesAndCountriesNameThemInGerman
    TheTranslationWindowAndItsDialogsHaveNoClashingLettersInEnglish
    TheTranslationTestsShowTheirMessagesInGerman
    ENVIRONMENT ${PELLARO_ENGLISH_SYSTEM})
pellaro_gui_test(lexaromanager_gui_test translation/editor/manager_test.cpp CASES
    ProjectsMadeInTheDialogAreStored
    StoredProjectsShowAtTheNextStart
    ShowsTheCountsAndTheStateOfEveryCatalog
    OverlappingFoldersListAFileTwice
    DeletingTheShownProjectShowsProjectZeroAndThenNothing
    CancellingANewProjectTakesItsIndexBack
    TheMassUpdateLeavesUnreadableCatalogsAndOtherFilesByteForByte
    TheMassUpdateUpdatesAnOpenCatalogInItsWindowWithoutWriting
    TheSummaryOfAMassUpdateIsNotCoveredByItsProgressAndAFailedWriteIsTold)
pellaro_gui_test(toolkit_gui_test cmn/gui/tools/toolkit_test.cpp)

# The program itself, through the toolkit's start-up.
pellaro_xvfb(xvfb)
add_test(NAME version_through_the_toolkit COMMAND ${xvfb} $<TARGET_FILE:pellaro> --version)
set_tests_properties(version_through_the_toolkit PROPERTIES TIMEOUT 60
                     PASS_REGULAR_EXPRESSION "^Pellaro 2\\.20\\.0 for Linux \\(64-bit\\), Build Date: ")
pellaro_gui_test(vrtfile_gui_test vrt/gui/document/vrtfile_test.cpp CASES
    OpensFromMemoryAsExampleVrtAndAsksForANameWhenSaved
    OpensAgainAndSavesTheSameBytes
    TenThousandLinesAreReadAndWrittenInBlocks
    ShowsAndLogsWhatIsWrong
    AMissingFileIsNamedWithItsReason
    AWrongPasswordIsToldAndTheGivingUpLogged
    SaveAsWritesThroughALinkAndAFullDiskReplacesNothing
    ASaveOntoALinkToAFifoOrADeviceChangesNothing
    AWriteProtectedFolderIsToldAsTheReason)
pellaro_gui_test(commands_gui_test vrt/gui/app/commands_test.cpp CASES
    AFileThatCannotBeOpenedShowsTheWholeCommandLineAndTheProgramGoesOn
    AnExistingFileOfAnotherTypeShowsTheCommandLine
    AMissingFileNamedAloneShowsTheCommandLine
    AMissingFileIsToldInGerman
    ALanguageThatIsNotInstalledIsRefused
    TheMeaningsOfTheOptionsStartAtOnePlaceInEnglish
    TheMeaningsOfTheOptionsStartAtOnePlaceInGerman
    YesDeletesTheFileAndNothingIsWrittenAtExit
    AFileThatCannotBeDeletedIsToldWithItsReason
    ALinkThatLeadsNowhereOrRoundInACircleIsDeleted
    NoKeepsEverySettingAndTheProgramRuns
    DedicationShowsItsMessage
    ExampleOpensTheStoredExampleOutsideTheRecentFiles
    ImportOffersSevenTypesAndPreselectsTheRememberedOne
    ACancelledTicketFormatChoiceKeepsTheStoredFormat
    ShowsTheProgramAndBlueLinksAndOpensOnlyOnce
    InGermanOnlyTheButtonIsTranslated
    LinksAreRedInDarkMode
    NothingOpensWhileTheFrameIsNeutralised
    SaveLogWritesExactlyTheLinesInUtf8)
target_compile_definitions(commands_gui_test PRIVATE
    PELLARO_TEST_WEB_ADDRESS="${PELLARO_WEB_ADDRESS}"
    PELLARO_TEST_SERVICE_EMAIL="${PELLARO_SERVICE_EMAIL}"
    PELLARO_TEST_LEXARO_PROJECT_ADDRESS="${PELLARO_LEXARO_PROJECT_ADDRESS}")

pellaro_gui_test(optionswindow_gui_test vrt/gui/settings/optionswindow_test.cpp CASES
    TheNotationShowsTheTipOrdersBeforeApplying
    FewerMatchesLowerTheConditionLimitsAndTheChangeIsLoggedOnce
    AnApplyWithoutChangeLeavesTheDocumentAlone
    InvalidEntriesAreRefusedWithTheirMessage
    TheNumberOfLinesIsReadAlikeTypedOrPastedInTheFormOfTheSetting
    TheDefaultOptionsReachTheConfigurationAtExit
    AClosingDuringACalculationRingsAndStays
    ThePageKeysStepTheFocusedEntryAndDeleteEditsIt
    AClickOnAStepButtonStepsOnceAndAHeldOneRepeatsUntilReleased
    EveryControlFitsBothWindows
    AltDFromTheFirstFocusRestoresTheDefaults
    AltWithTheLetterOfABoxTitleMovesTheFocusIntoTheBox)
pellaro_gui_test(overbettingwindow_gui_test vrt/gui/settings/overbettingwindow_test.cpp CASES
    TheFiguresAfterFollowTheSlidersAndAllColoursEveryRow
    AnAppliedValueReachesTheNextCalculation
    ReturnAppliesAPendingChangeAndOtherwiseCloses
    EveryControlFitsTheWindowOfTwentyMatches
    OpensWithTheFocusOnItsFirstControl
    TheWindowFitsTheRowsOfItsMatches)
pellaro_gui_test(poolingwindow_gui_test vrt/gui/settings/poolingwindow_test.cpp CASES
    TheEmptyTipsFollowTheFloatingMatchesAndTheHeuristic
    ATipShareSurvivesFixAndPoolAndTheFloatingChoiceFollowsThePooled
    CancelLeavesTheDocumentAndItsImportedTextState
    TheDefaultWindowsValuesReachTheConfiguration
    EveryControlFitsTheWindowOfTwentyMatches)

pellaro_gui_test(moreoptions_gui_test vrt/gui/settings/moreoptions_test.cpp CASES
    ApplyIsSharedDefaultResetsThePageShownAndAChangeIsLoggedOncePerOpening
    FactoryValuesAppliedOnAFreshConfigurationChangeNothing
    EveryBoxReachesItsBitAndTheNextStartsSettingsWaitForTheRestart
    TheDecimalCommaShowsAtOnceAndComplianceReevaluatesOnlyThePoolsDocuments
    TheViewPageShowsItsStyleAndTheViewsAndMenuFollowTheRepresentation
    AStoredStyleAboveAutumnIsShownAndAppliedAsSummer
    ClearingFilterRedrawsTheOpenViewsWithoutThatRow
    TheLabelsFollowTheTipNotationOfNewDocuments
    F1OpensTheHelpTopicOnEveryPage
    AltWithTheLetterOfABoxTitleFocusesItsSelectedButtonEnglish
    AltWithTheLetterOfABoxTitleFocusesItsSelectedButtonGerman
    ScreenshotsEnglish
    ScreenshotsGerman)

pellaro_gui_test(translators_gui_test cmn/gui/translators/translators_test.cpp CASES
    NoTranslatableLanguageInsertsNothing
    FiveLanguagesGetFiveItemsWithoutMore
    SevenLanguagesGetFiveItemsAndMore
    CatalogsOfTheTranslatableLanguages
    TheTranslationWindowOpensAndCreatesLanguagesFromItsFileMenu
    NoCatalogIsAddedWhileTranslated
    ATypedTranslationShowsInLookupsAndInTheMenusAfterApplying
    FrBesideFrAndFrBakIsMadeAfterMovingFrToFr1Bak
    APlainFileNamedLikeTheCodeIsMovedWithTheFileWording
    ABackupNameTakenByAFifoOrALinkIsPassedOver
    ExistingTranslationsAreTakenIntoTheirOwnCatalogs
    FailuresLeaveWhatTheyHadDone
    EachShowsItsWindowsAndChangesNothing
    ThePrintingTestOpensTheExampleOnceToo)
pellaro_gui_test(pdfsettings_gui_test cmn/gui/pdfsettings/pdfsettings_test.cpp CASES
    MarginsChangeUnitAndRefuseTooLargeValuesWithTheEntrysMessage
    SecurityTextsAndTheRefusedOkWithoutPassword
    TheRefusedOkWithoutPasswordIsToldInGerman
    ARefusedPasswordKeepsTheDialogAsThePlayerLeftIt
    AnAesExportWithItsPasswordAndTheDescriptionReachTheFile
    SettingsTooLargeForTheTicketsOpenTheDialogAgainUntilTheyFit
    EncryptingDefaultsWithoutPasswordWriteNothing
    TheRetriesEndWhenTheMainFrameCloses
    TheFooterPreviewShowsTheChosenDetailsAndWhyThereIsNone
    ApplyLogsOnceReachesDocumentsWithoutOwnSettingsAndIsWrittenAtExit
    AMegabyteDescriptionIsCutAndTheFileIsReadAgainWithEveryValue
    TheWindowStaysWhileCalculatingAndFollowsTheDecimalComma
    AnExportWithTheDefaultSettingsTakesThemAgain
    AnUnsavedDocumentShowsItsFileNameAndTheChartsNeedADistribution)
pellaro_gui_test(windowtexts_gui_test gui/windowtexts_test.cpp)
target_sources(windowtexts_gui_test PRIVATE gui/plainappmain.cpp)
pellaro_gui_test(answerwatch_gui_test gui/answerwatch_test.cpp CASES
    AHandlerThatStallsFailsTheCheck
    ABusyMachineDoesNotFailTheCheck)
target_sources(answerwatch_gui_test PRIVATE gui/plainappmain.cpp)
pellaro_gui_test(german_gui_test vrt/gui/app/german_test.cpp CASES
    TheMainViewAndEveryWindowOfTheEditMenuShowNoEnglishAndNoClashingLetters
    TheMainViewAndEveryWindowOfTheEditMenuHaveNoClashingLettersInEnglish
    TheWindowsOfTheFileAndHelpMenusShowNoEnglishAndNoClashingLetters
    TheWindowsOfTheFileAndHelpMenusHaveNoClashingLettersInEnglish
    TheCommandsOfTheDataAndViewMenusShowNoEnglish
    TheErrorsOfSavingAndOpeningSayWhatHappened
    TheFormatEditorsSideSpacesDialogShowsNoEnglish
    TheFormatEditorsSideSpacesDialogShowsNoEnglishOnAGermanSystem
    TheMenusHaveDistinctLettersInEnglish
    TheMenusHaveDistinctLettersInGerman)
set(walks OptionWindows MainFrameAndItsToolbar DocumentFrames DocumentWindows ResultWindows SettingsWindows
    PrintPreviewAndFormatEditor FormatEditorDialogs TranslationTool)
pellaro_gui_test(controlwalk_gui_test vrt/gui/app/controlwalk_test.cpp CASES ${walks})
# The walks take longest of the windowed tests: started first, they leave no tail at the end of
# a parallel run.
list(TRANSFORM walks PREPEND controlwalk_gui_test.)
set_tests_properties(${walks} PROPERTIES COST 100)
target_compile_definitions(controlwalk_gui_test PRIVATE
    CATALOG_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/translation/catalog/fixtures")
