// The player's file-name rule, the editor's calendar and date/time order, the pre-save checks.

#include "ScheduleRules.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace nerav;

namespace {

std::string Field(const std::uint8_t *bytes, std::size_t size)
{
    return std::string(reinterpret_cast<const char *>(bytes), size);
}

struct NameCase
{
    const char *text;
    bool accepted;
    const char *base; // stored base, up to 16 bytes
    const char *ext;
};

class FileNameRule : public testing::TestWithParam<NameCase>
{
};

} // namespace

TEST_P(FileNameRule, AcceptsAndStores)
{
    const NameCase &c = GetParam();
    ScheduleEntry entry;
    entry.fileName.fill('Q'); // a longer name stored before is cleared
    entry.fileExt.fill('Q');
    const ScheduleEntry before = entry;

    EXPECT_EQ(FileNameAccepted(c.text), c.accepted);
    ASSERT_EQ(EncodeEntryName(c.text, entry), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(entry, before);
        return;
    }
    std::string base(c.base);
    std::string ext(c.ext);
    base.resize(16, '\0');
    ext.resize(4, '\0');
    EXPECT_EQ(Field(entry.fileName.data(), 16), base);
    EXPECT_EQ(Field(entry.fileExt.data(), 4), ext);
    EXPECT_EQ(DecodeEntryName(entry), std::string(c.base) + "." + c.ext);
}

INSTANTIATE_TEST_SUITE_P(
        Names, FileNameRule,
        testing::Values(NameCase {"clip.jpg", true, "CLIP", "JPG"},
                        NameCase {"  clip.jpg  ", true, "CLIP", "JPG"},
                        NameCase {"", false, "", ""}, NameCase {"   ", false, "", ""},
                        NameCase {"1234567890123456.jpeg", true, "1234567890123456", "JPEG"},
                        NameCase {"12345678901234567.jpg", false, "", ""},
                        NameCase {"12345678901234567", false, "", ""},
                        NameCase {"1234567890123456", true, "1234567890123456", ""},
                        NameCase {"clip.mpeg4", false, "", ""},
                        NameCase {"my clip.jpg", false, "", ""},
                        NameCase {"clip(1).jpg", false, "", ""},
                        NameCase {"caf\xc3\xa9.jpg", false, "", ""},
                        NameCase {"a.b.c", true, "A.B", "C"}, NameCase {"clip.", true, "CLIP", ""},
                        NameCase {".jpg", true, "", "JPG"}, NameCase {".", true, "", ""},
                        NameCase {"Under_score-9.Mp3", true, "UNDER_SCORE-9", "MP3"},
                        NameCase {"tab\t.jpg", false, "", ""}));

namespace {

struct ReasonCase
{
    const char *text;
    FileNameProblem problem;
    std::size_t position; // of the first foreign character, in the text as given
};

class FileNameReason : public testing::TestWithParam<ReasonCase>
{
};

} // namespace

TEST_P(FileNameReason, NamesTheBrokenRule)
{
    const ReasonCase &c = GetParam();
    const FileNameCheck check = CheckFileNameRule(c.text);
    EXPECT_EQ(check.problem, c.problem);
    if (c.problem == FileNameProblem::ForeignCharacter) {
        EXPECT_EQ(check.position, c.position);
    }
    EXPECT_EQ(bool(check), FileNameAccepted(c.text));
}

INSTANTIATE_TEST_SUITE_P(
        Reasons, FileNameReason,
        testing::Values(ReasonCase {"clip.jpg", FileNameProblem::None, 0},
                        ReasonCase {"", FileNameProblem::Empty, 0},
                        ReasonCase {"   ", FileNameProblem::Empty, 0},
                        ReasonCase {"1234567890123456.jpeg", FileNameProblem::None, 0},
                        ReasonCase {"12345678901234567.jpg", FileNameProblem::BaseTooLong, 0},
                        ReasonCase {"12345678901234567", FileNameProblem::BaseTooLong, 0},
                        ReasonCase {"clip.mpeg4", FileNameProblem::ExtensionTooLong, 0},
                        ReasonCase {"  my clip.jpg", FileNameProblem::ForeignCharacter, 4},
                        ReasonCase {"clip(1).jpg", FileNameProblem::ForeignCharacter, 4},
                        ReasonCase {"caf\xc3\xa9.jpg", FileNameProblem::ForeignCharacter, 3},
                        // A foreign character is told before a length.
                        ReasonCase {"12345678901234567~.mpeg4", FileNameProblem::ForeignCharacter,
                                    17}));

TEST(FileNameRule, DecodeStopsAtFirstZeroAndDisplayClosesUp)
{
    ScheduleEntry entry;
    entry.fileName = {'A', 'B', 0, 'C'};
    entry.fileExt = {'J', 0, 'G', 0};
    EXPECT_EQ(DecodeEntryName(entry), "AB.J");
    EXPECT_EQ(EntryDisplayName(entry), "ABC.JG");

    entry.fileName.fill('Z'); // all 16 bytes, no terminating zero
    entry.fileExt.fill(0);
    EXPECT_EQ(DecodeEntryName(entry), "ZZZZZZZZZZZZZZZZ.");
    EXPECT_TRUE(FileNameAccepted(DecodeEntryName(entry)));
}

TEST(Calendar, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2008));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2007));
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2007, 2), 28);
    EXPECT_EQ(DaysInMonth(2007, 4), 30);
    EXPECT_EQ(DaysInMonth(2007, 12), 31);
    EXPECT_EQ(DaysInMonth(2007, 13), 0);
}

TEST(DateTimeOrder, DatesMayBeEqualTimesMustIncrease)
{
    AdvanceSchedule s;
    s.startYear = 7;
    s.stopYear = 7;
    s.startMonth = s.stopMonth = 1;
    s.startDay = 1;
    s.stopDay = 2;
    s.startHour = 22;
    s.stopHour = 6;
    EXPECT_TRUE(DateOrderValid(s));
    EXPECT_FALSE(TimeOrderValid(s)); // times are compared without the dates

    s.stopDay = 1;
    s.startHour = 0;
    s.stopHour = 0;
    s.stopSecond = 1;
    EXPECT_TRUE(DateOrderValid(s));
    EXPECT_TRUE(TimeOrderValid(s));
    s.stopSecond = 0;
    EXPECT_FALSE(TimeOrderValid(s));

    s.startYear = 6;
    s.startMonth = 12;
    s.startDay = 31;
    EXPECT_TRUE(DateOrderValid(s));
    s.startYear = 8;
    s.startMonth = 1;
    s.startDay = 1;
    EXPECT_FALSE(DateOrderValid(s));
}

namespace {

// "yyyy-mm-dd hh:mm:ss" twice and the week day, as a window is written below.
AdvanceSchedule Window(int startYear, int startMonth, int startDay, int startHour, int stopYear,
                       int stopMonth, int stopDay, int stopHour, int weekDay = EveryDay)
{
    AdvanceSchedule s;
    s.startYear = std::uint8_t(startYear - FirstYear);
    s.startMonth = std::uint8_t(startMonth);
    s.startDay = std::uint8_t(startDay);
    s.startHour = std::uint8_t(startHour);
    s.stopYear = std::uint8_t(stopYear - FirstYear);
    s.stopMonth = std::uint8_t(stopMonth);
    s.stopDay = std::uint8_t(stopDay);
    s.stopHour = std::uint8_t(stopHour);
    s.weekDay = std::uint8_t(weekDay);
    return s;
}

std::string Dates(const AdvanceSchedule &s)
{
    char text[160];
    std::snprintf(text, sizeof text,
                  "%04d-%02d-%02d..%04d-%02d-%02d %02d:%02d:%02d-%02d:%02d:%02d w%d",
                  FirstYear + s.startYear, s.startMonth, s.startDay, FirstYear + s.stopYear,
                  s.stopMonth, s.stopDay, s.startHour, s.startMinute, s.startSecond, s.stopHour,
                  s.stopMinute, s.stopSecond, s.weekDay);
    return text;
}

} // namespace

// Each refusal names the field that breaks the rule and the first of its lists that decides.
TEST(ScheduleWindow, ProblemFieldAndPart)
{
    struct Case
    {
        AdvanceSchedule window;
        WindowProblem problem;
        WindowField field;
        int part;
    };
    AdvanceSchedule minuteEarly = Window(2007, 1, 1, 10, 2007, 1, 1, 10);
    minuteEarly.startMinute = 30;
    minuteEarly.stopMinute = 29;
    const Case cases[] = {
            {Window(2007, 1, 1, 8, 2007, 1, 1, 9), WindowProblem::None, WindowField::None, 0},
            {Window(2008, 1, 1, 8, 2007, 1, 1, 9), WindowProblem::StopDateBeforeStart,
             WindowField::StopDate, 0},
            {Window(2007, 3, 1, 8, 2007, 2, 28, 9), WindowProblem::StopDateBeforeStart,
             WindowField::StopDate, 1},
            {Window(2007, 1, 2, 8, 2007, 1, 1, 9), WindowProblem::StopDateBeforeStart,
             WindowField::StopDate, 2},
            // The dates come first, even when the times are wrong too.
            {Window(2007, 1, 2, 9, 2007, 1, 1, 8), WindowProblem::StopDateBeforeStart,
             WindowField::StopDate, 2},
            {Window(2007, 1, 1, 12, 2007, 2, 1, 12), WindowProblem::EmptyDailyWindow,
             WindowField::StopTime, 0},
            {Window(2007, 1, 1, 22, 2007, 1, 31, 6), WindowProblem::AcrossMidnight,
             WindowField::StopTime, 0},
            {minuteEarly, WindowProblem::AcrossMidnight, WindowField::StopTime, 1},
    };
    for (const Case &c : cases) {
        const WindowCheck check = CheckScheduleWindow(c.window);
        SCOPED_TRACE(Dates(c.window));
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(check.part, c.part);
        EXPECT_EQ(bool(check), c.problem == WindowProblem::None);
    }
}

// The evening keeps the dates, the morning moves a day on, over month, year and leap day, and
// a chosen week day with it; a split that would leave a part empty or pass 2099 is none.
TEST(ScheduleWindow, SplitAtMidnight)
{
    struct Case
    {
        AdvanceSchedule window;
        const char *evening; // empty: no split
        const char *morning;
    };
    AdvanceSchedule lastSecond = Window(2007, 1, 1, 23, 2007, 1, 2, 6);
    lastSecond.startMinute = lastSecond.startSecond = 59;
    const Case cases[] = {
            {Window(2007, 1, 1, 22, 2007, 1, 31, 6, 3),
             "2007-01-01..2007-01-31 22:00:00-23:59:59 w3",
             "2007-01-02..2007-02-01 00:00:00-06:00:00 w4"},
            {Window(2007, 12, 31, 22, 2008, 2, 28, 6, 6),
             "2007-12-31..2008-02-28 22:00:00-23:59:59 w6",
             "2008-01-01..2008-02-29 00:00:00-06:00:00 w0"},
            {Window(2007, 2, 28, 22, 2007, 2, 28, 6), "2007-02-28..2007-02-28 22:00:00-23:59:59 w7",
             "2007-03-01..2007-03-01 00:00:00-06:00:00 w7"},
            {Window(2099, 12, 30, 22, 2099, 12, 31, 6), "", ""},
            {Window(2007, 1, 1, 22, 2007, 1, 2, 0), "", ""},
            {lastSecond, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Dates(c.window));
        AdvanceSchedule window = c.window;
        window.details.resize(2);
        const auto split = SplitAtMidnight(window);
        ASSERT_EQ(bool(split), *c.evening != 0);
        if (!split)
            continue;
        EXPECT_EQ(Dates(split->first), c.evening);
        EXPECT_EQ(Dates(split->second), c.morning);
        EXPECT_EQ(split->first.details.size(), 2u);
        EXPECT_EQ(split->second.details.size(), 2u);
    }
}

TEST(PreSaveCheck, OrderOfChecks)
{
    ScheduleDocument document;
    EXPECT_EQ(CheckBeforeSave(document).problem, PreSaveProblem::EmptySchedule);

    document.advanceSchedules.resize(3);
    for (AdvanceSchedule &schedule : document.advanceSchedules)
        schedule.details.resize(1);
    document.advanceSchedules[1].details.clear();
    document.advanceSchedules[2].details.clear();
    const PreSaveCheck check = CheckBeforeSave(document);
    EXPECT_EQ(check.problem, PreSaveProblem::AdvanceWithoutEntries);
    EXPECT_EQ(check.schedulePosition, 2);

    document.advanceSchedules.resize(1);
    EXPECT_TRUE(CheckBeforeSave(document));
}

TEST(PreSaveCheck, SizeEstimateMustStayBelowThirtyThousand)
{
    ScheduleDocument document;
    document.basicEntries.resize(250);
    document.advanceSchedules.resize(20);
    for (AdvanceSchedule &schedule : document.advanceSchedules)
        schedule.details.resize(50);
    EXPECT_EQ(ScheduleSizeEstimate(document), 37850);
    EXPECT_EQ(CheckBeforeSave(document).problem, PreSaveProblem::TooLarge);

    // Near the limit: 29,975 passes, 30,005 does not.
    ScheduleDocument edge;
    edge.basicEntries.resize(247);
    edge.advanceSchedules.resize(1);
    edge.advanceSchedules[0].details.resize(750);
    EXPECT_EQ(ScheduleSizeEstimate(edge), 29975);
    EXPECT_TRUE(CheckScheduleSize(edge));
    edge.advanceSchedules.resize(3);
    EXPECT_EQ(ScheduleSizeEstimate(edge), 30005);
    EXPECT_FALSE(CheckScheduleSize(edge));
}
