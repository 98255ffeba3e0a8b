#include "ColumnHeadings.h"

#include "RowColumns.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QStyle>

namespace nerav {

ColumnHeadings::ColumnHeadings(QAbstractItemView *list, RowColumns &columns,
                               const std::vector<ColumnHeading> &headings, QWidget *parent)
    : QWidget(parent), m_list(list), m_columns(columns)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const ColumnHeading &heading : headings) {
        auto *label = new QLabel(this);
        label->setObjectName(heading.objectName);
        label->setFont(list->font());
        // The label's text starts at its left edge, as a row's column text does.
        label->setContentsMargins(0, 0, 0, 0);
        label->setIndent(0);
        m_labels.emplace_back(label, heading.column);
    }
    placeLabels();
}

void ColumnHeadings::setTexts(const QStringList &texts)
{
    QStringList byColumn;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const auto &[label, column] = m_labels[i];
        if (i < std::size_t(texts.size()))
            label->setText(texts[qsizetype(i)]);
        while (byColumn.size() <= column)
            byColumn.append(QString());
        byColumn[column] = label->text();
    }
    m_columns.layOut(m_list->font(), byColumn);
    updateGeometry();
    placeLabels();
}

int ColumnHeadings::textOffset(const QAbstractItemView *list)
{
    // Item views draw their text after the frame and a focus margin of one pixel more.
    const int textMargin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->frameWidth() + textMargin;
}

std::vector<int> ColumnHeadings::labelOffsets() const
{
    std::vector<int> offsets;
    const int start = textOffset(m_list);
    for (const auto &[label, column] : m_labels) {
        int offset = start + m_columns.left(column);
        if (m_columns.alignRight(column))
            offset += m_columns.width(column) - label->sizeHint().width();
        offsets.push_back(offset);
    }
    return offsets;
}

QSize ColumnHeadings::sizeHint() const
{
    const std::vector<int> offsets = labelOffsets();
    int width = 0;
    int height = 18;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const QSize labelSize = m_labels[i].first->sizeHint();
        width = qMax(width, offsets[i] + labelSize.width());
        height = qMax(height, labelSize.height());
    }
    return QSize(width, height);
}

QSize ColumnHeadings::minimumSizeHint() const
{
    return sizeHint();
}

void ColumnHeadings::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void ColumnHeadings::placeLabels()
{
    const std::vector<int> offsets = labelOffsets();
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        QLabel *label = m_labels[i].first;
        label->resize(label->sizeHint());
        label->move(offsets[i], (height() - label->height()) / 2);
    }
}

} // namespace nerav
