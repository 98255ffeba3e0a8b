#pragma once

// The columns of a list's rows and of the headings above them, measured once in the list's
// font: each column as wide as its widest text or its heading, whichever is wider, and a gap
// before the next. The rows (RowDelegate, MediaRowDelegate) and the headings (ColumnHeadings)
// are both placed from it, so that a heading always stands over its column.

#include <QFont>
#include <QStringList>
#include <vector>

namespace nerav {

struct ColumnMeasure
{
    int cells; // half-width character cells of the widest text the column holds
    bool alignRight = false;
    int gapCells = 2; // space after the column
};

// The columns of the entry lists: name, play count, volume, the media mark and the duration.
enum EntryColumn { EntryName, EntryPlayTimes, EntryVolume, EntryMark, EntryDuration };
// The columns of the advance list: start, stop, week day.
enum AdvanceColumn { AdvanceStart, AdvanceStop, AdvanceWeekDay };

std::vector<ColumnMeasure> EntryColumnMeasures();
std::vector<ColumnMeasure> AdvanceColumnMeasures();

class RowColumns
{
public:
    explicit RowColumns(std::vector<ColumnMeasure> measures);

    // Lays the columns out in font, each at least as wide as its heading (one text per column,
    // empty for a column without one).
    void layOut(const QFont &font, const QStringList &headings);

    int count() const { return int(m_measures.size()); }
    // Where a column starts and how wide it is, from where the row's text starts.
    int left(int column) const;
    int width(int column) const;
    bool alignRight(int column) const;
    // From the row text's start to the end of the last column.
    int totalWidth() const;

private:
    std::vector<ColumnMeasure> m_measures;
    std::vector<int> m_lefts;
    std::vector<int> m_widths;
};

} // namespace nerav
