/*
 * Makes changes of a ticket format undoable. Each command keeps the new state from its
 * construction, saves the old state when Do runs and puts it back in Undo, so Do has to come
 * first. Values go through the document's editor, while ticket numbers and extra marks are
 * replaced as a whole, followed by ValuesChanged. The commands hold a plain pointer to the
 * document, which must outlive them.
 */
#include "vrt/gui/formats/formatcommands.h"

#include <wx/utils.h>

#include "vrt/gui/formats/ticketformatdoc.h"

DocumentFormatEditor::DocumentFormatEditor(TicketFormatDocument& document)
    : FormatEditor(document), document(document) {}

void DocumentFormatEditor::Changed() {
    document.ValuesChanged();
}

void DocumentFormatEditor::Refused() {
    wxBell();
}

// formatArrayValue as value selects the array form: values must then point to ArrayLength(kind)
// numbers, which are copied. With another value the pointer is not read and may be null.
FormatValueCommand::FormatValueCommand(const wxString& name, int kind,
                                       TicketFormatDocument* document, int value, const int* values,
                                       int index)
    : wxCommand(true, name), kind(kind), index(index), document(document) {
    if (value != formatArrayValue) {
        newValue = value;
        return;
    }
    const int length = document->Editor().ArrayLength(kind);
    newValues.assign(values, values + length);
    oldValues.assign(static_cast<std::size_t>(length), 0);
}

// The X size goes through the document instead of the editor; Do and Undo share this path.
void FormatValueCommand::Apply(int value) {
    if (kind == KindXSize)
        document->SetXSize(value);
    else
        document->Editor().Apply(kind, index, value);
}

// A choice set to the value it has is no command; the others tell whether the value changed.
bool FormatValueCommand::Do() {
    DocumentFormatEditor& editor = document->Editor();
    if (kind == KindSideSpaces || kind == KindMatchSpaces || kind == KindLineSpaces) {
        for (std::size_t i = 0; i < newValues.size(); ++i) {
            // Each old value is read just before its own replacement, ready for Undo.
            oldValues[i] = editor.Value(kind, static_cast<int>(i));
            editor.Apply(kind, static_cast<int>(i), newValues[i]);
        }
        return true;
    }
    if (kind < KindInsertDirection || kind > KindLineSpace)
        return false;
    oldValue = editor.Value(kind, index);
    const bool choice =
        kind == KindInsertDirection || kind == KindJustification || kind == KindTipsOrder;
    if (choice && newValue == oldValue)
        return false;
    Apply(newValue);
    // The command processor keeps a command for undo only if Do returns true, so a step that
    // leaves the value as it was adds no undo entry.
    return choice || editor.Value(kind, index) != oldValue;
}

bool FormatValueCommand::Undo() {
    DocumentFormatEditor& editor = document->Editor();
    // oldValues is filled only in the array form, so it tells the two forms apart.
    if (!oldValues.empty()) {
        for (std::size_t i = 0; i < oldValues.size(); ++i)
            editor.Apply(kind, static_cast<int>(i), oldValues[i]);
        return true;
    }
    Apply(oldValue);
    return true;
}

TicketNumbersCommand::TicketNumbersCommand(const wxString& name, TicketFormatDocument* document,
                                           const TicketNumberingData& data)
    : wxCommand(true, name), newData(data), document(document) {}

bool TicketNumbersCommand::Do() {
    // Saved on each Do, so a redo also records the state it replaces.
    oldData = document->numbering;
    document->numbering = newData;
    document->ValuesChanged();
    return true;
}

bool TicketNumbersCommand::Undo() {
    document->numbering = oldData;
    document->ValuesChanged();
    return true;
}

ExtraMarksCommand::ExtraMarksCommand(const wxString& name, TicketFormatDocument* document,
                                     const ArrayOfEMGs& groups)
    : wxCommand(true, name), document(document) {
    set_em_g_array(newGroups, groups);
}

bool ExtraMarksCommand::Do() {
    // The old groups have to be copied before the next line overwrites them.
    set_em_g_array(oldGroups, document->groups);
    set_em_g_array(document->groups, newGroups);
    document->ValuesChanged();
    return true;
}

bool ExtraMarksCommand::Undo() {
    set_em_g_array(document->groups, oldGroups);
    document->ValuesChanged();
    return true;
}
