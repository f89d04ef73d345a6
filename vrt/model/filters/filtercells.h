// The cells of the filter windows as the document takes them: every grid column holds one
// filter sequence, every row one position of it. The checks normalise the typed texts, stop at
// the first cell they cannot take, and otherwise give the sequences; the loads give the texts the
// grid shows for a filter set.
#pragma once

#include <optional>
#include <wx/string.h>

#include "cmn/core/gridcells.h"
#include "vrt/model/filters/vrtfilter.h"

// The columns a filter grid shows at least.
inline constexpr int filterMinimumColumns = 16;

struct FilterCheck {
    // The texts as far as the check normalised them, also up to an error.
    CellTable cells;
    ArrayOfFilterSequences sequences;
    std::optional<CellError> error;
};

// The standard filter: one tip or rank per cell, every sequence from row 0 down without gaps and
// of at least two values; the texts are trimmed. The sequences are numbered by their columns.
FilterCheck checkstandardfilter(const CellTable& cells, int notation);

// The professional filter: several tips or ranks per cell, "?" any tip, "*" a placeholder after
// a value (also an empty cell below it), "=" fixes a value to the row of its cell; up to row 63.
// The sequences are numbered by their order among the columns that are not empty.
FilterCheck checkprofessionalfilter(const CellTable& cells, int notation);

// The rows a filter grid needs: the matches, or the furthest position a sequence reaches.
int filterrows(const FilterSet& set, int matches);

// The standard filter's texts in the grid: sequence k goes into the k-th column whose row 0
// holds a text, or into column k when no row 0 does.
CellTable standardfiltercells(const FilterSet& set, const CellTable& grid, int notation);
// The columns whose row 0 holds a text moved to the left in their order, the others after them.
CellTable closeupcolumns(const CellTable& grid);
// The longest run of columns whose row 0 is empty (the first of equally long runs): its first
// column and its length; nothing when every column has a text in row 0.
std::optional<std::pair<int, int>> emptycolumnrun(const CellTable& grid);

// The professional filter's texts in a grid of `rows` x `columns`: sequence i in column i, a
// fixed value in its row and the next values below it; then a placeholder gets a cell "*" of
// its own below its value where the empty cells after the values leave room.
CellTable professionalfiltercells(const FilterSet& set, int rows, int columns, int notation);
