// Re-publishing a medium that already holds everything, through the session the dialog and
// nrvtool use: how soon Publish is offered, a quick re-publish (trusting NERAV.SUM) against the
// first publish, and a full re-publish (every copy read back) against one read of the medium.

#include "BenchFigures.h"
#include "BenchMedium.h"
#include "Measure.h"

#include "PublishSession.h"

#include <QDir>

namespace nerav {

namespace {

struct SessionRun
{
    bool ok = false;
    double offeredSeconds = 0; // from the check to Publish offered
    double seconds = 0; // from the check to the result
    PublishResult result;
};

// Check, then publish with Verify as the dialog offers it; the media files are not probed.
SessionRun TimeSession(const ScheduleDocument &document, const PublishRequest &request,
                       UpToDateCopies upToDate)
{
    SessionRun run;
    BenchRandom random;
    PublishSession session(document, random);
    const long long start = SteadyNowNs();
    session.check(request);
    session.waitWhileWorking();
    run.offeredSeconds = double(SteadyNowNs() - start) / 1e9;
    if (!session.publish(true, upToDate))
        return run;
    session.waitWhileWorking();
    run.seconds = double(SteadyNowNs() - start) / 1e9;
    run.result = session.result();
    run.ok = run.result.ok();
    return run;
}

double TimeRead(const QString &folder)
{
    DropFolderCache(folder);
    return TimeShell(QStringLiteral("cat '%1'*.BIN > /dev/null").arg(folder));
}

} // namespace

void RepublishFigures(const BenchSettings &settings)
{
    const QString folder = settings.workFolder + QStringLiteral("republish/");
    const QString media = folder + QStringLiteral("media/");
    const QString medium = folder + QStringLiteral("medium/");
    ScheduleDocument document;
    const qint64 mib = 1024 * 1024;
    const int files = settings.publishFiles;
    const qint64 total =
            MakeBenchMediaSet(media, settings.publishFiles, settings.publishMaxMib, 11, document);
    if (total < 0) {
        PrintFigure(QStringLiteral("re-publish: not measured (no room for the media files)"));
        QDir(folder).removeRecursively();
        return;
    }
    BenchMedium loop(folder + QStringLiteral("medium.img"), medium, total + total / 8 + 64 * mib);
    QDir().mkpath(medium);
    const PublishRequest request {media, medium, QStringLiteral("BENCH.NRV"), {}};

    std::vector<double> first, quick, full, offered, read;
    bool ok = true;
    for (int i = 0; i < settings.publishRuns && ok; ++i) {
        EmptyBenchFolder(medium);
        DropFolderCache(media);
        const SessionRun made = TimeSession(document, request, UpToDateCopies::ReadBack);
        const SessionRun trusted = TimeSession(document, request, UpToDateCopies::Trust);
        DropFolderCache(medium);
        const SessionRun readBack = TimeSession(document, request, UpToDateCopies::ReadBack);
        const double cat = TimeRead(medium);
        ok = made.ok && trusted.ok && readBack.ok && cat > 0 && made.result.filesCopied == files &&
                trusted.result.filesCopied == 0 && trusted.result.contentNotRead == files &&
                readBack.result.filesCopied == 0 && readBack.result.filesReadBack == files;
        first.push_back(made.seconds);
        quick.push_back(trusted.seconds);
        full.push_back(readBack.seconds);
        offered.push_back(readBack.offeredSeconds);
        read.push_back(cat);
    }
    EmptyBenchFolder(medium);
    QDir(media).removeRecursively();
    if (!ok) {
        PrintFigure(QStringLiteral("re-publish: not measured (a publish failed or did not do "
                                   "what it should)"));
        return;
    }
    const QString data = QStringLiteral("%1 files of 1-%2 MiB, %3 MiB, to %4, median of %5")
                                 .arg(files)
                                 .arg(settings.publishMaxMib)
                                 .arg(Fixed(double(total) / mib, 0), loop.where())
                                 .arg(settings.publishRuns);
    PrintFigure(QStringLiteral("re-publish, quick: %1 % of the first publish (goal < 2 %)  "
                               "[%2 s against %3 s, both check and publish with Verify; %4]")
                        .arg(Fixed(100 * Ratio(Median(quick), Median(first)), 2),
                             Fixed(Median(quick), 3), Fixed(Median(first), 2), data));
    PrintFigure(QStringLiteral("re-publish, full: %1x one read of the medium (goal about 1.0x)  "
                               "[%2 s reading every copy back, cat %3 s after dropping the cache]")
                        .arg(Fixed(Ratio(Median(full), Median(read)), 2), Fixed(Median(full), 2),
                             Fixed(Median(read), 2)));
    PrintFigure(QStringLiteral("re-publish: Publish offered %1 ms after the check began (goal "
                               "< 1000 ms)")
                        .arg(Fixed(1000 * Median(offered), 1)));
}

} // namespace nerav
