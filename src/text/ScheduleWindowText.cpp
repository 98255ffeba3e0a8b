#include "ScheduleWindowText.h"

#include "ScheduleTexts.h"

namespace nerav {

namespace {

QString StartDate(const AdvanceSchedule &s)
{
    return QString::fromStdString(StartDateText(s));
}

QString StopDate(const AdvanceSchedule &s)
{
    return QString::fromStdString(StopDateText(s));
}

QString StartTime(const AdvanceSchedule &s)
{
    return QString::fromStdString(StartTimeText(s));
}

QString StopTime(const AdvanceSchedule &s)
{
    return QString::fromStdString(StopTimeText(s));
}

QString PartLine(const AdvanceSchedule &s, const InterfaceText &text)
{
    return text.messages.msgSplitPart.arg(StartTime(s), StopTime(s), StartDate(s), StopDate(s),
                                          text.captions.weekDayName(s.weekDay));
}

} // namespace

QString WindowProblemText(const WindowCheck &check, const AdvanceSchedule &s,
                          const InterfaceText &text)
{
    const CaptionTable &captions = text.captions;
    const MessageTable &messages = text.messages;
    const QString newLine = QStringLiteral("\r\n");
    switch (check.problem) {
    case WindowProblem::None:
        break;
    case WindowProblem::StopDateBeforeStart:
        return messages.msgDateSetupError + newLine +
                messages.msgStopDateBeforeStart.arg(captions.stopDayHeading, StopDate(s),
                                                    captions.startDayHeading, StartDate(s));
    case WindowProblem::EmptyDailyWindow:
    case WindowProblem::AcrossMidnight: {
        const QString &rule = check.problem == WindowProblem::EmptyDailyWindow
                ? messages.msgEmptyDailyWindow
                : messages.msgAcrossMidnight;
        return messages.msgTimeSetupError + newLine +
                rule.arg(captions.stopTimeHeading, StopTime(s), captions.startTimeHeading,
                         StartTime(s));
    }
    }
    return {};
}

QString SplitOfferText(const AdvanceSchedule &evening, const AdvanceSchedule &morning,
                       const InterfaceText &text)
{
    return text.messages.msgSplitAtMidnight + u'\n' + PartLine(evening, text) + u'\n' +
            PartLine(morning, text);
}

} // namespace nerav
