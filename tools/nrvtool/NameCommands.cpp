#include "NameCommands.h"

#include "FileNameRules.h"
#include "MediaNameUses.h"
#include "NrvTool.h"
#include "ScheduleFile.h"
#include "ToolArguments.h"

#include <QFile>

#include <sys/stat.h>

namespace nerav {

namespace {

bool NameAccepted(const QString &which, const QString &name, QTextStream &err)
{
    const QString problem = FileNameProblemText(name, EnglishText().messages);
    if (problem.isEmpty())
        return true;
    err << "nrvtool: " << which << " \"" << name << "\": " << problem << '\n';
    return false;
}

bool ReadDocument(const QString &path, ScheduleDocument &document, QTextStream &err)
{
    const ScheduleFileResult read = ReadScheduleFile(path, document);
    if (!read)
        err << "nrvtool: " << read.reason << '\n';
    return bool(read);
}

// OUT is a symbolic link to IN's file: writing through it would overwrite IN.
bool LinkToInput(const QString &in, const QString &out)
{
    struct stat link = {};
    struct stat target = {};
    struct stat input = {};
    if (::lstat(QFile::encodeName(out).constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    if (::stat(QFile::encodeName(out).constData(), &target) != 0 ||
        ::stat(QFile::encodeName(in).constData(), &input) != 0)
        return false;
    return target.st_dev == input.st_dev && target.st_ino == input.st_ino;
}

} // namespace

int WhereCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    if (!ParseCommandArguments(parser, arguments, 2, err))
        return NrvToolUsage;
    const QString name = parser.positionalArguments().at(0);
    if (!NameAccepted(QStringLiteral("NAME"), name, err))
        return NrvToolUsage;
    ScheduleDocument document;
    if (!ReadDocument(parser.positionalArguments().at(1), document, err))
        return NrvToolUsage;
    const NameUses uses = FindNameUses(document, FileNameBytes(name));
    for (const NamePlace &place : uses.places) {
        if (place.schedule == 0)
            out << "basic " << place.row << '\n';
        else
            out << "advance " << place.schedule << " row " << place.row << '\n';
    }
    return uses.places.empty() ? NrvToolFailed : NrvToolOk;
}

int ReplaceCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   RandomReal &random)
{
    QCommandLineParser parser;
    if (!ParseCommandArguments(parser, arguments, 4, err))
        return NrvToolUsage;
    const QStringList given = parser.positionalArguments();
    const QString &oldName = given.at(0);
    const QString &newName = given.at(1);
    const QString &inPath = given.at(2);
    const QString &outPath = given.at(3);
    if (!NameAccepted(QStringLiteral("OLD"), oldName, err) ||
        !NameAccepted(QStringLiteral("NEW"), newName, err))
        return NrvToolUsage;
    ScheduleDocument document;
    if (!ReadDocument(inPath, document, err))
        return NrvToolUsage;
    if (LinkToInput(inPath, outPath)) {
        err << "nrvtool: " << outPath << " is a link to " << inPath
            << "; name another file, nothing written\n";
        return NrvToolUsage;
    }
    const NameReplacement replaced =
            ReplaceNameEverywhere(document, FileNameBytes(oldName), FileNameBytes(newName));
    if (replaced.problem == ReplaceProblem::NotUsed) {
        err << "nrvtool: \"" << oldName << "\" is not used in " << inPath << "; nothing written\n";
        return NrvToolFailed;
    }
    if (!replaced) { // the names were checked above
        err << "nrvtool: the names cannot be used; nothing written\n";
        return NrvToolUsage;
    }
    const ScheduleFileResult written = WriteScheduleFile(outPath, document, random);
    if (!written) {
        err << "nrvtool: " << written.reason << '\n';
        return NrvToolUsage;
    }
    out << replaced.changed << (replaced.changed == 1 ? " row" : " rows") << " changed\n";
    return NrvToolOk;
}

} // namespace nerav
