#pragma once

// Where a schedule names a media file, and one name replaced by another in every list. Names
// are compared as the player compares them: the stored device name, ASCII case ignored.

#include "ScheduleRules.h"

#include <string>
#include <vector>

namespace nerav {

// One row that names the file: schedule 0 is the basic list, 1.. the advance schedules; row is
// 1-based within that list.
struct NamePlace
{
    int schedule = 0;
    int row = 0;

    bool operator==(const NamePlace &other) const
    {
        return schedule == other.schedule && row == other.row;
    }
};

// The entry at the place; the place must be in the document.
const ScheduleEntry &EntryAt(const ScheduleDocument &document, const NamePlace &place);
ScheduleEntry &EntryAt(ScheduleDocument &document, const NamePlace &place);

// The two entries name the same file: their stored names are equal with ASCII case ignored.
bool SameMediaName(const ScheduleEntry &a, const ScheduleEntry &b);

struct NameUses
{
    FileNameCheck name; // the given name breaks the file-name rule: nothing was looked for
    std::vector<NamePlace> places; // basic list first, then each advance schedule in order
};

// Every row that names the same file as name.
NameUses FindNameUses(const ScheduleDocument &document, const std::string &name);

// Why a replacement changed nothing.
enum class ReplaceProblem {
    None,
    OldNameRefused, // the old name breaks the file-name rule
    NewNameRefused, // the new name breaks it
    NotUsed, // no row names the old file
};

struct NameReplacement
{
    ReplaceProblem problem = ReplaceProblem::None;
    FileNameCheck name; // for OldNameRefused and NewNameRefused: the rule broken
    std::vector<NamePlace> places; // the rows that named the old file
    int changed = 0; // the rows whose stored name changed (none when the names store the same)

    explicit operator bool() const { return problem == ReplaceProblem::None; }
};

// Stores newName in every row that names the same file as oldName, keeping each row's play
// count and volume. The document is left as it was unless the result is good.
NameReplacement ReplaceNameEverywhere(ScheduleDocument &document, const std::string &oldName,
                                      const std::string &newName);

} // namespace nerav
