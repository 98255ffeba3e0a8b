#pragma once

// A player's medium for the benchmark figures: a FAT32 image on a loop device (ext4 where FAT
// cannot be made), its media files and a way to make the next read reach the disk.

#include "RandomReal.h"
#include "ScheduleDocument.h"

#include <QString>
#include <QStringList>

#include <random>

namespace nerav {

// Runs a program and waits for it; true when it ended with status 0.
bool RunProgram(const QString &program, const QStringList &arguments, QString *out = nullptr);

// The seconds a shell command took, or -1 when it failed.
double TimeShell(const QString &command);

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

// The same draws in every run, so the schedule files of two runs compare.
class BenchRandom : public RandomReal
{
public:
    double next() override { return m_distribution(m_engine); }

private:
    std::mt19937 m_engine {2026};
    std::uniform_real_distribution<double> m_distribution {0.0, 1.0};
};

// Makes that many media files CLIPnnn.BIN of 1 to maxMib MiB (sizes drawn from seed) in media
// and lists them in the document's basic list; their total size, or -1 when they do not fit.
qint64 MakeBenchMediaSet(const QString &media, int files, int maxMib, quint64 seed,
                         ScheduleDocument &document);

// Writes out and forgets the cached pages of every file in the folder.
void DropFolderCache(const QString &folder);

// Removes every file of the folder and syncs.
void EmptyBenchFolder(const QString &folder);

} // namespace nerav
