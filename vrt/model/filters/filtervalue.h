// One cell of a filter: the tips or tip classes it accepts at one match, whether further matches
// may follow it before the next cell (a placeholder), and whether it stands at a fixed match.
#pragma once

#include <compare>
#include <wx/stream.h>
#include <wx/string.h>

// Bits of a cell. The tip bits and the class bits are also the bits of a line's filter byte.
enum FilterFlag : int {
    filterTip1 = 1,
    filterTipX = 2,
    filterTip2 = 4,
    filterFavourite = 16, // "A"
    filterNeutral = 32,   // "B"
    filterOutsider = 64,  // "C"
    filterAnyTip = 119,   // all three tips and all three classes: "?"
    filterPlaceholder = 256,
    filterFixed = 512,
};

// The fixed match position (0..63) stands in bits 10..15.
inline constexpr int filterPositionShift = 10;
inline constexpr int filterPositionMask = 63;

// The tip notations (indexes into astr102) whose cells are written in other characters.
inline constexpr int notationChina = 3; // "310"
inline constexpr int notationZA = 4;    // "123"

class FilterValue {
public:
    FilterValue() = default;
    explicit FilterValue(int flags) : iFlags(flags) {}

    // Reads a cell typed in the tip notation `notation` (an index into astr102); `row` is the
    // cell's grid row, the match a "=" fixes the cell to. Letters within one cell are
    // alternatives; a letter that no cell knows is skipped.
    void Parse(const wxString& text, int row, int notation);
    // The cell as the grid shows it in the tip notation `notation`.
    wxString FormatText(int notation) const;

    // Whether the cell has any of `bits`.
    bool Has(int bits) const { return (iFlags & bits) != 0; }
    bool IsFixed() const { return Has(filterFixed); }
    bool IsPlaceholder() const { return Has(filterPlaceholder); }
    int FixedPosition() const { return (iFlags >> filterPositionShift) & filterPositionMask; }
    // The bits a line's filter byte must share with the cell.
    unsigned ByteBits() const { return static_cast<unsigned>(iFlags) & 0xFFu; }

    bool operator==(const FilterValue& other) const { return iFlags == other.iFlags; }
    std::strong_ordering operator<=>(const FilterValue& other) const {
        return iFlags <=> other.iFlags;
    }

    // The flags as an unsigned 16-bit field; 0 on success, 1 on a stream error.
    int Write(wxOutputStream& stream) const;
    int Read(wxInputStream& stream);

    int iFlags = 0;
};
