#pragma once

// A player's medium for the benchmark figures: a FAT32 image on a loop device (ext4 where FAT
// cannot be made), its media files and a way to make the next read reach the disk.

#include <QString>
#include <QStringList>

namespace nerav {

// Runs a program and waits for it; true when it ended with status 0.
bool RunProgram(const QString &program, const QStringList &arguments, QString *out = nullptr);

class BenchMedium
{
public:
    // An image file of that size, looped with direct I/O where allowed, mounted on folder.
    BenchMedium(const QString &image, const QString &folder, qint64 bytes);
    ~BenchMedium();
    BenchMedium(const BenchMedium &) = delete;
    BenchMedium &operator=(const BenchMedium &) = delete;

    bool mounted() const { return m_mounted; }
    // Where the files go, for the figure's line.
    QString where() const;

private:
    QString m_folder;
    QString m_device;
    QString m_type;
    bool m_mounted = false;
};

// A file of pseudo-random bytes (no file system can make it smaller), the same for a seed.
bool MakeBenchMediaFile(const QString &path, qint64 size, quint64 seed);

// Writes out and forgets the cached pages of every file in the folder.
void DropFolderCache(const QString &folder);

// Removes every file of the folder and syncs.
void EmptyBenchFolder(const QString &folder);

} // namespace nerav
