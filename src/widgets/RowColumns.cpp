#include "RowColumns.h"

#include "MessageBoxes.h"

#include <QFontMetrics>

namespace nerav {

std::vector<ColumnMeasure> EntryColumnMeasures()
{
    // A name of 20 characters, a dot and an extension; up to 255 plays; "Default"; a mark two
    // cells wide, then the duration right-aligned in eight ("10:00:00").
    return {{21}, {3}, {7}, {2, false, 1}, {8, true, 0}};
}

std::vector<ColumnMeasure> AdvanceColumnMeasures()
{
    // "2007/01/01 00:00:00" twice, then "Wednesday" or "Every day".
    return {{19}, {19}, {9, false, 0}};
}

RowColumns::RowColumns(std::vector<ColumnMeasure> measures) : m_measures(std::move(measures))
{
    layOut(QFont(), QStringList());
}

void RowColumns::layOut(const QFont &font, const QStringList &headings)
{
    const QFontMetrics metrics(font);
    m_lefts.clear();
    m_widths.clear();
    int left = 0;
    for (std::size_t i = 0; i < m_measures.size(); ++i) {
        const ColumnMeasure &measure = m_measures[i];
        const QString heading = qsizetype(i) < headings.size() ? headings[qsizetype(i)] : QString();
        const int width = qMax(CellsWidth(font, measure.cells), metrics.horizontalAdvance(heading));
        m_lefts.push_back(left);
        m_widths.push_back(width);
        left += width + CellsWidth(font, measure.gapCells);
    }
}

int RowColumns::left(int column) const
{
    return column >= 0 && column < count() ? m_lefts[std::size_t(column)] : 0;
}

int RowColumns::width(int column) const
{
    return column >= 0 && column < count() ? m_widths[std::size_t(column)] : 0;
}

bool RowColumns::alignRight(int column) const
{
    return column >= 0 && column < count() && m_measures[std::size_t(column)].alignRight;
}

int RowColumns::totalWidth() const
{
    return m_lefts.empty() ? 0 : m_lefts.back() + m_widths.back();
}

} // namespace nerav
