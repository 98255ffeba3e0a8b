#pragma once

// Whole-file reads and writes for setting up and checking test folders.

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

namespace nerav::test {

inline bool WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Other bytes under the same size and modification time, as a damaged block leaves a file: only
// reading it tells.
inline bool DamageKeepingSizeAndTime(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QDateTime time = file.fileTime(QFileDevice::FileModificationTime);
    QByteArray content = file.readAll();
    if (content.isEmpty())
        return false;
    content[0] = char(content[0] ^ 0x20);
    return file.seek(0) && file.write(content) == content.size() && file.flush() &&
            file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace nerav::test
