#pragma once

// Draws a list row, one line of text, as the style draws an item view's row: background,
// selection and focus from the style. Given the list's RowColumns, a row whose model gives its
// column texts has each drawn in its column, where the headings stand. Otherwise the text is
// laid out once: the style's own drawing lays a row out several times to place and elide it;
// a row too wide for its place, of more than one line, or aligned otherwise than left, is left
// to it.

#include <QStyledItemDelegate>

namespace nerav {

class RowColumns;

class RowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RowDelegate(const RowColumns *columns = nullptr, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    const RowColumns *columns() const { return m_columns; }
    // Where the row's text starts inside its rectangle, as item views draw it.
    static int TextMargin(const QStyleOptionViewItem &option);
    // The colour the style gives the row's own text.
    static QColor TextColour(const QStyleOptionViewItem &option);
    // The column's place in the row's rectangle.
    QRect columnRect(const QStyleOptionViewItem &option, int column) const;

private:
    bool paintColumns(QPainter *painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index) const;

    const RowColumns *m_columns;
};

} // namespace nerav
