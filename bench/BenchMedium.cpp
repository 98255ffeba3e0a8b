#include "BenchMedium.h"

#include "Measure.h"

#include "FileTransfer.h"
#include "ScheduleRules.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace nerav {

bool RunProgram(const QString &program, const QStringList &arguments, QString *out)
{
    QProcess process;
    process.start(program, arguments);
    const bool ok = process.waitForFinished(600000) &&
            process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (out)
        *out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return ok;
}

double TimeShell(const QString &command)
{
    const long long start = SteadyNowNs();
    if (!RunProgram("sh", {"-c", command}))
        return -1;
    return double(SteadyNowNs() - start) / 1e9;
}

BenchMedium::BenchMedium(const QString &image, const QString &folder, qint64 bytes)
    : m_folder(folder)
{
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(bytes))
        return;
    file.close();
    QDir().mkpath(folder);
    // Direct I/O bypasses the image file's own cache, so reading the medium back reaches the disk.
    if (!RunProgram("losetup", {"-f", "--show", "--direct-io=on", image}, &m_device) &&
        !RunProgram("losetup", {"-f", "--show", image}, &m_device))
        return;
    m_type = QStringLiteral("vfat");
    m_mounted = RunProgram("mkfs.vfat", {"-F", "32", m_device}) &&
            RunProgram("mount", {m_device, folder});
    if (!m_mounted) {
        m_type = QStringLiteral("ext4");
        m_mounted = RunProgram("mkfs.ext4", {"-q", "-F", m_device}) &&
                RunProgram("mount", {m_device, folder});
    }
}

BenchMedium::~BenchMedium()
{
    if (m_mounted)
        RunProgram("umount", {m_folder});
    if (!m_device.isEmpty())
        RunProgram("losetup", {"-d", m_device});
}

QString BenchMedium::where() const
{
    return m_mounted ? QStringLiteral("a loop-mounted %1 image").arg(m_type)
                     : QStringLiteral("the same disk (no loop mount allowed)");
}

bool MakeBenchMediaFile(const QString &path, qint64 size, quint64 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    quint64 state = seed * 2654435761ull + 88172645463325252ull;
    for (qint64 written = 0; written < size; written += chunk.size()) {
        for (char &byte : chunk) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            byte = char(state);
        }
        if (file.write(chunk.constData(), qMin<qint64>(chunk.size(), size - written)) < 0)
            return false;
    }
    return file.flush();
}

qint64 MakeBenchMediaSet(const QString &media, int files, int maxMib, quint64 seed,
                         ScheduleDocument &document)
{
    QDir().mkpath(media);
    std::mt19937 sizes {std::mt19937::result_type(seed)};
    const qint64 mib = 1024 * 1024;
    std::uniform_int_distribution<qint64> size(mib, maxMib * mib);
    qint64 total = 0;
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("CLIP%1.BIN").arg(i, 3, 10, QLatin1Char('0'));
        const qint64 bytes = size(sizes);
        total += bytes;
        ScheduleEntry entry;
        EncodeEntryName(name.toStdString(), entry);
        document.basicEntries.push_back(entry);
        if (!MakeBenchMediaFile(media + name, bytes, quint64(i)))
            return -1;
    }
    return total;
}

void DropFolderCache(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            FlushAndDropCache(file.handle());
    }
}

void EmptyBenchFolder(const QString &folder)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    ::sync();
}

} // namespace nerav
