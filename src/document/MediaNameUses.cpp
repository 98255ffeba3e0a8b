#include "MediaNameUses.h"

#include <utility>

namespace nerav {

namespace {

std::uint8_t LowerAscii(std::uint8_t c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<std::uint8_t>(c - 'A' + 'a') : c;
}

template<std::size_t N>
bool SameField(const std::array<std::uint8_t, N> &a, const std::array<std::uint8_t, N> &b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

template<class Visit>
void ForEachEntry(const ScheduleDocument &document, Visit visit)
{
    for (std::size_t row = 0; row < document.basicEntries.size(); ++row)
        visit(document.basicEntries[row], NamePlace {0, int(row) + 1});
    for (std::size_t k = 0; k < document.advanceSchedules.size(); ++k) {
        const auto &details = document.advanceSchedules[k].details;
        for (std::size_t row = 0; row < details.size(); ++row)
            visit(details[row], NamePlace {int(k) + 1, int(row) + 1});
    }
}

} // namespace

const ScheduleEntry &EntryAt(const ScheduleDocument &document, const NamePlace &place)
{
    const auto &entries = place.schedule == 0
            ? document.basicEntries
            : document.advanceSchedules[std::size_t(place.schedule - 1)].details;
    return entries[std::size_t(place.row - 1)];
}

ScheduleEntry &EntryAt(ScheduleDocument &document, const NamePlace &place)
{
    return const_cast<ScheduleEntry &>(EntryAt(std::as_const(document), place));
}

bool SameMediaName(const ScheduleEntry &a, const ScheduleEntry &b)
{
    return SameField(a.fileName, b.fileName) && SameField(a.fileExt, b.fileExt);
}

NameUses FindNameUses(const ScheduleDocument &document, const std::string &name)
{
    NameUses uses;
    uses.name = CheckFileNameRule(name);
    ScheduleEntry wanted;
    if (!EncodeEntryName(name, wanted))
        return uses;
    ForEachEntry(document, [&](const ScheduleEntry &entry, NamePlace place) {
        if (SameMediaName(entry, wanted))
            uses.places.push_back(place);
    });
    return uses;
}

NameReplacement ReplaceNameEverywhere(ScheduleDocument &document, const std::string &oldName,
                                      const std::string &newName)
{
    NameReplacement result;
    const NameUses uses = FindNameUses(document, oldName);
    if (!uses.name) {
        result.problem = ReplaceProblem::OldNameRefused;
        result.name = uses.name;
        return result;
    }
    result.name = CheckFileNameRule(newName);
    if (!result.name) {
        result.problem = ReplaceProblem::NewNameRefused;
        return result;
    }
    if (uses.places.empty()) {
        result.problem = ReplaceProblem::NotUsed;
        return result;
    }
    result.places = uses.places;
    for (const NamePlace &place : uses.places) {
        ScheduleEntry &entry = EntryAt(document, place);
        const ScheduleEntry before = entry;
        EncodeEntryName(newName, entry);
        if (entry != before)
            ++result.changed;
    }
    return result;
}

} // namespace nerav
