#include "BenchFigures.h"
#include "BenchMedium.h"
#include "Measure.h"

#include "FuseMedium.h"
#include "PublishPlan.h"
#include "Publisher.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>

namespace nerav {

namespace {

struct PublishRun
{
    bool ok = false;
    double seconds = 0;
    double verifySeconds = 0;
    qint64 bytes = 0;
    QString reason; // why it failed
};

PublishRun TimePublish(const ScheduleDocument &document, const QString &media,
                       const QString &medium, bool verify)
{
    PublishRun run;
    BenchRandom random;
    const long long start = SteadyNowNs();
    const PublishPlan plan =
            MakePublishPlan(document, {media, medium, QStringLiteral("BENCH.NRV"), {}});
    Publisher publisher;
    QEventLoop loop;
    long long verifyStart = 0;
    long long verifyEnd = 0;
    QObject::connect(&publisher, &Publisher::currentFileChanged, &loop,
                     [&](const QString &name, bool verifying) {
                         if (verifying && verifyStart == 0)
                             verifyStart = SteadyNowNs();
                         if (!verifying && name == QLatin1String("BENCH.NRV"))
                             verifyEnd = SteadyNowNs();
                     });
    QObject::connect(&publisher, &Publisher::finished, &loop, [&](const PublishResult &result) {
        run.ok = result.ok();
        run.reason = result.fileName + QLatin1Char(' ') + result.reason;
        run.bytes = result.bytesCopied;
        loop.quit();
    });
    if (publisher.start(plan, document, random, verify) && publisher.isRunning())
        loop.exec();
    run.seconds = double(SteadyNowNs() - start) / 1e9;
    if (verifyStart > 0 && verifyEnd > verifyStart)
        run.verifySeconds = double(verifyEnd - verifyStart) / 1e9;
    return run;
}

// The figures of one medium, one value per turn.
struct MediumFigures
{
    std::vector<double> cp, publish, verified, republish, verifyRates, catRates;
};

// One turn on a medium: cp + sync, a publish, a re-publish and a publish with Verify, each on an
// empty medium and with the media files' pages dropped first; then cat of the copies.
bool MeasureTurn(const ScheduleDocument &document, const QString &media, const QString &medium,
                 qint64 total, MediumFigures &figures)
{
    const qint64 mib = 1024 * 1024;
    const QString mediaFiles = QStringLiteral("'%1'*").arg(media);
    const QString quotedMedium = QStringLiteral("'%1'").arg(medium);
    EmptyBenchFolder(medium);
    DropFolderCache(media);
    const double cp =
            TimeShell(QStringLiteral("cp %1 %2 && sync -f %2").arg(mediaFiles, quotedMedium));
    EmptyBenchFolder(medium);
    DropFolderCache(media);
    const PublishRun first = TimePublish(document, media, medium, false);
    const PublishRun again = TimePublish(document, media, medium, false);
    EmptyBenchFolder(medium);
    DropFolderCache(media);
    const PublishRun verified = TimePublish(document, media, medium, true);
    DropFolderCache(medium);
    const double cat = TimeShell(QStringLiteral("cat %1*.BIN > /dev/null").arg(quotedMedium));
    EmptyBenchFolder(medium);
    const QString failed = cp <= 0 ? QStringLiteral("cp + sync failed")
            : !first.ok            ? QStringLiteral("the publish failed: ") + first.reason
            : first.bytes != total ? QStringLiteral("the publish did not copy every file")
            : !again.ok            ? QStringLiteral("the re-publish failed: ") + again.reason
            : again.bytes != 0     ? QStringLiteral("the re-publish copied files again")
            : !verified.ok ? QStringLiteral("the verified publish failed: ") + verified.reason
            : verified.verifySeconds <= 0 ? QStringLiteral("nothing was read back")
            : cat <= 0                    ? QStringLiteral("cat failed")
                                          : QString();
    if (!failed.isEmpty()) {
        PrintFigure(QStringLiteral("publish: %1").arg(failed));
        return false;
    }
    figures.cp.push_back(cp);
    figures.publish.push_back(first.seconds);
    figures.verified.push_back(verified.seconds);
    figures.republish.push_back(again.seconds);
    figures.verifyRates.push_back(double(total) / mib / verified.verifySeconds);
    figures.catRates.push_back(double(total) / mib / cat);
    return true;
}

void PrintMediumFigures(const QString &kind, const MediumFigures &figures, const QString &data)
{
    const double cp = Median(figures.cp);
    const double publish = Median(figures.publish);
    const double verified = Median(figures.verified);
    PrintFigure(QStringLiteral("publish to %1: %2x of cp+sync (goal >= 1.0x)  [publish %3 s, "
                               "cp+sync %4 s; with Verify %5 s, %6x; %7]")
                        .arg(kind, Fixed(Ratio(cp, publish), 2), Fixed(publish, 2), Fixed(cp, 2),
                             Fixed(verified, 2), Fixed(Ratio(cp, verified), 2), data));
    // The goals of a re-publish are measured by RepublishFigures; this one reads every copy.
    PrintFigure(QStringLiteral("re-publish to %1, every copy read: %2 % of the first publish  "
                               "[%3 s]")
                        .arg(kind, Fixed(100 * Ratio(Median(figures.republish), publish), 2),
                             Fixed(Median(figures.republish), 3)));
    PrintFigure(QStringLiteral("verify on %1: %2x of cat's read speed (goal >= 0.8x)  [verify %3 "
                               "MiB/s, cat %4 MiB/s after dropping the cache]")
                        .arg(kind,
                             Fixed(Ratio(Median(figures.verifyRates), Median(figures.catRates)), 2),
                             Fixed(Median(figures.verifyRates), 0),
                             Fixed(Median(figures.catRates), 0)));
}

} // namespace

void PublishFigures(const BenchSettings &settings)
{
    const QString folder = settings.workFolder + QStringLiteral("publish/");
    const QString media = folder + QStringLiteral("media/");
    const QString medium = folder + QStringLiteral("medium/");
    ScheduleDocument document;
    const qint64 mib = 1024 * 1024;
    const qint64 total =
            MakeBenchMediaSet(media, settings.publishFiles, settings.publishMaxMib, 7, document);
    if (total < 0) {
        PrintFigure(QStringLiteral("publish: not measured (no room for the media files)"));
        QDir(folder).removeRecursively();
        return;
    }
    const QString data = QStringLiteral("%1 files of 1-%2 MiB, %3 MiB, median of %4")
                                 .arg(settings.publishFiles)
                                 .arg(settings.publishMaxMib)
                                 .arg(Fixed(double(total) / mib, 0))
                                 .arg(settings.publishRuns);
    const qint64 room = total + total / 8 + 64 * mib;
    {
        BenchMedium loop(folder + QStringLiteral("medium.img"), medium, room);
        const QString kind = loop.where();
        QDir().mkpath(medium);
        MediumFigures figures;
        bool ok = true;
        for (int i = 0; i < settings.publishRuns && ok; ++i)
            ok = MeasureTurn(document, media, medium, total, figures);
        if (ok)
            PrintMediumFigures(kind, figures, data);
        else
            PrintFigure(QStringLiteral("publish to %1: not measured (a copy or publish failed)")
                                .arg(kind));
    }
    {
        // exFAT as a desktop without the kernel's driver mounts a player's card: through FUSE.
        const QString kind = QStringLiteral("exFAT through FUSE");
        test::FuseMedium exfat(test::FuseFileSystem::ExFat, folder + QStringLiteral("exfat"),
                               int(room / mib));
        MediumFigures figures;
        bool ok = exfat.isMounted();
        for (int i = 0; i < settings.publishRuns && ok; ++i)
            ok = MeasureTurn(document, media, exfat.path() + QLatin1Char('/'), total, figures);
        if (!exfat.isMounted())
            PrintFigure(QStringLiteral("publish to %1: not measured (%2)")
                                .arg(kind, exfat.skipReason()));
        else if (ok)
            PrintMediumFigures(kind, figures, data);
        else
            PrintFigure(QStringLiteral("publish to %1: not measured (a copy or publish failed)")
                                .arg(kind));
    }
    QDir(folder).removeRecursively();
}

} // namespace nerav
