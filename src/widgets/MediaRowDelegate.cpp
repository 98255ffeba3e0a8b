#include "MediaRowDelegate.h"

#include "MediaTimeText.h"
#include "PlayerProfile.h"
#include "RowColumns.h"
#include "ScheduleListModel.h"

#include <QPainter>
#include <QStyle>

namespace nerav {

namespace {

QStyle::StandardPixmap MarkOf(MediaState state)
{
    switch (state) {
    case MediaState::Plays:
        return QStyle::SP_DialogApplyButton;
    case MediaState::MayNotPlay:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxCritical;
    }
}

} // namespace

void MediaRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    RowDelegate::paint(painter, option, index);
    const QVariant state = index.data(ScheduleListModel::MediaStateRole);
    const QVariant duration = index.data(ScheduleListModel::DurationRole);
    if (!state.isValid() && !duration.isValid())
        return;
    QStyle *style = option.widget ? option.widget->style() : nullptr;
    if (!style || !columns())
        return;
    if (state.isValid()) {
        const QRect place = columnRect(option, EntryMark);
        const int side = qMax(8, qMin(place.height() - 2, place.width()));
        const QRect mark(place.left(), place.top() + (place.height() - side) / 2, side, side);
        style->standardIcon(MarkOf(MediaState(state.toInt())), nullptr, option.widget)
                .paint(painter, mark);
    }
    const qint64 milliseconds = duration.toLongLong();
    if (milliseconds < 0)
        return;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(TextColour(option));
    painter->drawText(columnRect(option, EntryDuration), Qt::AlignRight | Qt::AlignVCenter,
                      DurationText(milliseconds));
    painter->restore();
}

QSize MediaRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (columns())
        size.setWidth(qMax(size.width(), 2 * TextMargin(option) + columns()->totalWidth()));
    return size;
}

} // namespace nerav
