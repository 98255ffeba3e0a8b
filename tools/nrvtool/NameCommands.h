#pragma once

// nrvtool where and replace: the rows that name a media file, and one name replaced by another
// in every list.

#include <QStringList>
#include <QTextStream>

namespace nerav {

class RandomReal;

// where NAME SCHEDULE.nrv: each row naming the file, one a line ("basic 3", "advance 2 row 1",
// both 1-based); exit 0 when found, 1 when not used, 2 for a name the player cannot read or a
// file that cannot be read.
int WhereCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// replace OLD NEW IN.nrv OUT.nrv: OUT gets IN with NEW in every row naming OLD, written as Save
// writes; prints how many rows changed. Exit 0 done, 1 OLD not used (nothing written), 2 a name
// the player cannot read, a file that cannot be read or written, or OUT a link to IN.
int ReplaceCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   RandomReal &random);

} // namespace nerav
