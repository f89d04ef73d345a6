// The ids of the program's commands that more than one part of the program names.
#pragma once

// Commands addressed to the document.
constexpr int ID_CALCULATE = 7510;
constexpr int ID_CHARTS = 7511;
constexpr int ID_POTENTIAL = 7512;
constexpr int ID_INPUT = 7514;
constexpr int ID_OPTIONS = 7515;
constexpr int ID_OVERBETTING = 7516;
constexpr int ID_POOLING = 7517;
constexpr int ID_CONDITIONS = 7518;
constexpr int ID_STATISTICS = 7519;
constexpr int ID_STANDARD_FILTER = 7520;
constexpr int ID_PROFESSIONAL_FILTER = 7521;
constexpr int ID_LAST_DOCUMENT_WINDOW = 7522;
constexpr int ID_DECIMATE = 7523;
constexpr int ID_FIRST_DOCUMENT_COMMAND = ID_CALCULATE;
constexpr int ID_LAST_DOCUMENT_COMMAND = ID_DECIMATE;

// Commands addressed to the view.
constexpr int ID_STOP_HIGHLIGHTING = 7513;
constexpr int ID_DISPLAY_TIPS = 7524;
constexpr int ID_DISPLAY_CLASSES = 7526;
constexpr int ID_DISPLAY_CLASSES_COLOURED = 7527;
constexpr int ID_CURRENT_DISTRIBUTION = 7528;
constexpr int ID_COMPLETE_DISTRIBUTION = 7529;
constexpr int ID_NEXT_TICKET = 7530;
constexpr int ID_PREVIOUS_TICKET = 7531;
constexpr int ID_LAST_TICKET = 7532;
constexpr int ID_FIRST_TICKET = 7533;
constexpr int ID_NEXT_LINE = 7534;
constexpr int ID_PREVIOUS_LINE = 7535;
constexpr int ID_FIRST_VIEW_COMMAND = ID_DISPLAY_TIPS;
constexpr int ID_LAST_VIEW_COMMAND = ID_PREVIOUS_LINE;
constexpr int ID_PRINT_TICKETS = 7539;

// The frame's own commands of the application's defaults.
constexpr int ID_DEFAULT_CONDITIONS = 7538;

// The frame's own ticket-format command.
constexpr int ID_SELECT_TICKET_FORMAT = 7540;
