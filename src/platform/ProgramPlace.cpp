#include "ProgramPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace nerav {

QString SystemProgramPlace::programFolder() const
{
    return QCoreApplication::applicationDirPath();
}

bool SystemProgramPlace::writable(const QString &folder) const
{
    return QFileInfo(folder).isWritable();
}

QString SystemProgramPlace::dataFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

QString SystemProgramPlace::documentsFolder() const
{
    // A dialog told to start in a missing folder starts anywhere; home is the nearest choice.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace nerav
