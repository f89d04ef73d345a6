// The undoable changes of a ticket format in the format editor: a value of one of the fourteen
// kinds, the ticket numbering, and the extra-mark groups. Each goes through the document's
// command processor; the values keep their rules (formatedit.h), a refused value rings.
#pragma once

#include <climits>
#include <vector>
#include <wx/cmdproc.h>

#include "vrt/model/formats/formatedit.h"

class TicketFormatDocument;

// The editor's rules on the document: a stored value redraws the views and sets the modified
// flag by the saved state, a refused one rings the bell.
class DocumentFormatEditor : public FormatEditor {
public:
    explicit DocumentFormatEditor(TicketFormatDocument& document);

protected:
    void Changed() override;
    void Refused() override;

private:
    TicketFormatDocument& document;
};

// `value` INT_MIN means the array `values` (kinds 9, 11 and 13).
inline constexpr int formatArrayValue = INT_MIN;

class FormatValueCommand : public wxCommand {
public:
    FormatValueCommand(const wxString& name, int kind, TicketFormatDocument* document, int value,
                       const int* values, int index);

    bool Do() override;
    bool Undo() override;

    int kind;
    int newValue = 0;
    int oldValue = 0;
    int index;
    std::vector<int> newValues;
    std::vector<int> oldValues;
    TicketFormatDocument* document;

private:
    // Applies a single value by its kind's rule; the X size with its questions.
    void Apply(int value);
};

class TicketNumbersCommand : public wxCommand {
public:
    TicketNumbersCommand(const wxString& name, TicketFormatDocument* document,
                         const TicketNumberingData& data);

    bool Do() override;
    bool Undo() override;

    TicketNumberingData newData;
    TicketNumberingData oldData;
    TicketFormatDocument* document;
};

class ExtraMarksCommand : public wxCommand {
public:
    ExtraMarksCommand(const wxString& name, TicketFormatDocument* document,
                      const ArrayOfEMGs& groups);

    bool Do() override;
    bool Undo() override;

    ArrayOfEMGs newGroups;
    ArrayOfEMGs oldGroups;
    TicketFormatDocument* document;
};
