// Where a schedule names a media file, and a name replaced in every list.

#include "MediaNameUses.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace nerav;

namespace {

// An entry holding the bytes as given, so that a name stored in lower case (by another
// program) can be set up.
ScheduleEntry Raw(const char *base, const char *ext, std::uint8_t playTimes = 1)
{
    ScheduleEntry entry;
    std::memcpy(entry.fileName.data(), base, std::strlen(base));
    std::memcpy(entry.fileExt.data(), ext, std::strlen(ext));
    entry.playTimes = playTimes;
    entry.volume = 5;
    return entry;
}

AdvanceSchedule Schedule(std::vector<ScheduleEntry> details)
{
    AdvanceSchedule schedule;
    schedule.details = std::move(details);
    return schedule;
}

// CLIP.MP4 at basic row 2, advance schedule 2 rows 1 and 3 (row 3 stored in lower case);
// INTRO only in the basic list, OUTRO only in advance schedule 1, CLIP without extension
// (a different file) in advance schedule 1.
ScheduleDocument Season()
{
    ScheduleDocument document;
    document.basicEntries = {Raw("INTRO", "MP4"), Raw("CLIP", "MP4")};
    document.advanceSchedules = {
            Schedule({Raw("OUTRO", "MP4"), Raw("CLIP", "")}),
            Schedule({Raw("CLIP", "MP4"), Raw("AD", "JPG"), Raw("clip", "mp4")})};
    return document;
}

struct WhereCase
{
    const char *name;
    std::vector<NamePlace> places;
};

// Test names and failures show the name looked for, not its bytes.
void PrintTo(const WhereCase &c, std::ostream *out)
{
    *out << '"' << c.name << '"';
}

class WhereUsed : public testing::TestWithParam<WhereCase>
{
};

} // namespace

TEST_P(WhereUsed, ListsEveryRowNamingTheFile)
{
    const WhereCase &c = GetParam();
    const NameUses uses = FindNameUses(Season(), c.name);
    EXPECT_TRUE(uses.name);
    EXPECT_EQ(uses.places, c.places);
}

INSTANTIATE_TEST_SUITE_P(
        Places, WhereUsed,
        testing::Values(WhereCase {"INTRO.MP4", {{0, 1}}}, // basic list only
                        WhereCase {"OUTRO.MP4", {{1, 1}}}, // advance only
                        WhereCase {"CLIP.MP4", {{0, 2}, {2, 1}, {2, 3}}}, // several
                        WhereCase {" Clip.mp4 ", {{0, 2}, {2, 1}, {2, 3}}}, // case and spaces
                        WhereCase {"CLIP", {{1, 2}}}, // no extension is another file
                        WhereCase {"CLIP.MP", {}}, // not used
                        WhereCase {"AD.JPEG", {}}));

TEST(WhereUsedName, NameBreakingTheRuleFindsNothing)
{
    const NameUses uses = FindNameUses(Season(), "CLIP*.MP4");
    EXPECT_EQ(uses.name.problem, FileNameProblem::ForeignCharacter);
    EXPECT_TRUE(uses.places.empty());
}

TEST(ReplaceEverywhere, StoresTheNewNameInEveryRowKeepingItsSettings)
{
    ScheduleDocument document = Season();
    document.advanceSchedules[1].details[2].playTimes = 7;
    const NameReplacement replaced = ReplaceNameEverywhere(document, "clip.mp4", "clip2.mov");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced.changed, 3);
    EXPECT_EQ(document.basicEntries[1], Raw("CLIP2", "MOV"));
    EXPECT_EQ(document.advanceSchedules[1].details[0], Raw("CLIP2", "MOV"));
    EXPECT_EQ(document.advanceSchedules[1].details[2], Raw("CLIP2", "MOV", 7));
    EXPECT_EQ(document.advanceSchedules[0].details[1], Raw("CLIP", "")); // another file
    EXPECT_TRUE(FindNameUses(document, "CLIP.MP4").places.empty());
}

TEST(ReplaceEverywhere, SameStoredNameCountsOnlyTheRowsItRewrites)
{
    ScheduleDocument document = Season();
    // Only the row stored in lower case changes when the name is given again in upper case.
    const NameReplacement replaced = ReplaceNameEverywhere(document, "CLIP.MP4", "Clip.Mp4");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced.places.size(), 3u);
    EXPECT_EQ(replaced.changed, 1);
}

TEST(ReplaceEverywhere, RefusalsLeaveTheDocumentAlone)
{
    struct Case
    {
        const char *oldName;
        const char *newName;
        ReplaceProblem problem;
        FileNameProblem name;
    };
    const Case cases[] = {
            {"CLIP.MP4", "A_NAME_FAR_TOO_LONG.MP4", ReplaceProblem::NewNameRefused,
             FileNameProblem::BaseTooLong},
            {"CLIP.MP4", "  ", ReplaceProblem::NewNameRefused, FileNameProblem::Empty},
            {"CLIP.MP4", "CLIP.MPEG4", ReplaceProblem::NewNameRefused,
             FileNameProblem::ExtensionTooLong},
            {"CL/IP.MP4", "NEW.MP4", ReplaceProblem::OldNameRefused,
             FileNameProblem::ForeignCharacter},
            {"GONE.MP4", "NEW.MP4", ReplaceProblem::NotUsed, FileNameProblem::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.oldName) + " -> " + c.newName);
        ScheduleDocument document = Season();
        const NameReplacement replaced = ReplaceNameEverywhere(document, c.oldName, c.newName);
        EXPECT_EQ(replaced.problem, c.problem);
        EXPECT_EQ(replaced.name.problem, c.name);
        EXPECT_EQ(replaced.changed, 0);
        EXPECT_TRUE(document.SameContentAs(Season()));
    }
}
