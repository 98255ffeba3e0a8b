#pragma once

// The column headings above a list, in the current language. Each heading is a label placed
// over its column of the rows, as the list's RowColumns lay them out in the list's own font
// (the headings' texts widen their columns where they need it):
// left-aligned columns have their heading at their left edge, right-aligned ones at their
// right edge.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QAbstractItemView;

namespace nerav {

class RowColumns;

struct ColumnHeading
{
    QString objectName;
    int column; // the column of the RowColumns it stands over
};

class ColumnHeadings : public QWidget
{
    Q_OBJECT

public:
    // The headings from left to right; their texts come with setTexts.
    ColumnHeadings(QAbstractItemView *list, RowColumns &columns,
                   const std::vector<ColumnHeading> &headings, QWidget *parent = nullptr);

    // One text per heading, in the order given to the constructor. The columns are laid out
    // again to make room for them.
    void setTexts(const QStringList &texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The x offset, inside the list's own left edge, at which the rows' text starts.
    static int textOffset(const QAbstractItemView *list);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where each label starts.
    std::vector<int> labelOffsets() const;
    void placeLabels();

    QAbstractItemView *m_list;
    RowColumns &m_columns;
    std::vector<std::pair<QLabel *, int>> m_labels;
};

} // namespace nerav
