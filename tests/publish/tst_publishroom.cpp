// Replacing copies on a medium with little room: a small ext2 image, loop-mounted from a tmpfs
// that holds it whole, so it fills up for real. Publishes what the check lets through, and a
// medium filled by something else meanwhile keeps a set of copies the old schedule can play.

#include "FailingMedium.h"
#include "FakePlatform.h"
#include "InterfaceText.h"
#include "PublishPlan.h"
#include "PublishProblemText.h"
#include "Publisher.h"
#include "ScheduleFileRow.h"
#include "TestEntries.h"
#include "TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nerav;
using namespace nerav::test;

namespace {

const QStringList Names = {"A.MPG", "B.MPG", "C.MPG"};
const QString ScheduleName = QStringLiteral("SCHEDULE.NRV");

ScheduleDocument ThreeNames()
{
    ScheduleDocument document;
    document.basicEntries = {MakeEntry("A", "MPG", 1, 13), MakeEntry("B", "MPG", 1, 13),
                             MakeEntry("C", "MPG", 1, 13)};
    return document;
}

// The content of a name's copy in one version: a letter of its own for each name and version.
QByteArray Content(int name, int mebibytes, char version)
{
    return QByteArray(qsizetype(mebibytes) * 1024 * 1024, char(version + name));
}

// Writes a file until the medium refuses more, as another program filling it would.
void FillUp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(64 * 1024, 'f');
    while (file.write(block) == block.size()) { }
}

} // namespace

class PublishRoomTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void replacingOnASmallMedium_data()
    {
        QTest::addColumn<int>("oldMiB");
        QTest::addColumn<int>("newMiB");
        QTest::addColumn<bool>("filledMeanwhile"); // while the second copy is written
        QTest::addColumn<QString>("expected"); // "published", "refused" or "ran out"
        // The old copies stand beside the new ones only one at a time.
        QTest::newRow("3 MiB copies replaced by 5 MiB") << 3 << 5 << false << "published";
        QTest::newRow("replaced by 9 MiB: no room even one at a time")
                << 3 << 9 << false << "refused";
        QTest::newRow("filled from outside mid-publish") << 3 << 5 << true << "ran out";
    }

    void replacingOnASmallMedium()
    {
        QFETCH(int, oldMiB);
        QFETCH(int, newMiB);
        QFETCH(bool, filledMeanwhile);
        QFETCH(QString, expected);
        FailingMedium medium(m_dir.path() + "/m", 22 * 1024 * 1024, QStringLiteral("size=30m"));
        if (!medium.isMounted())
            QSKIP("mounting a tmpfs and an ext2 image on a loop device is not allowed here");
        const QString media = m_dir.path() + "/media";
        const QString folder = medium.path() + "PLAYER";
        QDir(media).removeRecursively();
        QVERIFY(QDir().mkpath(media) && QDir().mkpath(folder));
        const auto writeOriginals = [&](int mebibytes, char version) {
            for (int i = 0; i < Names.size(); ++i)
                QVERIFY(WriteFile(media + '/' + Names[i], Content(i, mebibytes, version)));
        };
        const ScheduleDocument document = ThreeNames();
        const PublishRequest request {media, folder, ScheduleName, std::nullopt};
        SeededRandom random;

        // The old set, published as any other; then every original grows.
        writeOriginals(oldMiB, 'a');
        QVERIFY(Publisher::PublishAndWait(MakePublishPlan(document, request), document, random,
                                          false)
                        .ok());
        const QByteArray oldSchedule = ReadFile(folder + '/' + ScheduleName);
        QVERIFY(!oldSchedule.isEmpty());
        writeOriginals(newMiB, 'n');
        PublishPlan plan = MakePublishPlan(document, request);
        plan.scheduleFile = ScheduleFileOnMedium(document, folder, ScheduleName);
        if (expected == QLatin1String("refused")) {
            QCOMPARE(plan.problems.size(), std::size_t(1));
            QCOMPARE(plan.problems[0].kind, PlanProblemKind::NoSpace);
            return;
        }
        QVERIFY2(plan.ok(), "the check lets the replacements through");

        Publisher publisher;
        if (filledMeanwhile)
            publisher.whileCopying = [&](const QString &source) {
                if (source.endsWith(Names[1]))
                    FillUp(medium.path() + "FILLER");
            };
        QSignalSpy finished(&publisher, &Publisher::finished);
        QVERIFY(publisher.start(plan, document, random, true));
        QVERIFY(finished.wait(120000));
        const auto result = finished.at(0).at(0).value<PublishResult>();
        if (expected == QLatin1String("published")) {
            QVERIFY2(result.ok(), qPrintable(result.reason));
            QVERIFY(!result.outOfRoom);
            for (int i = 0; i < Names.size(); ++i)
                QVERIFY(ReadFile(folder + '/' + Names[i]) == Content(i, newMiB, 'n'));
            return;
        }

        // Ran out: the old schedule stays, with a whole copy, old or new, of each of its files.
        QCOMPARE(result.outcome, PublishOutcome::CopyFailed);
        QCOMPARE(result.fileName, Names[1]);
        QVERIFY(result.outOfRoom);
        QVERIFY(ReadFile(folder + '/' + ScheduleName) == oldSchedule);
        for (int i = 0; i < Names.size(); ++i) {
            const QByteArray copy = ReadFile(folder + '/' + Names[i]);
            QVERIFY2(copy == Content(i, oldMiB, 'a') || copy == Content(i, newMiB, 'n'),
                     qPrintable(Names[i]));
        }
        QCOMPARE(QDir(folder).entryList({"*.nerav-tmp-*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        // The window and nrvtool say the old schedule still plays, in either language.
        for (Language language : {English, Japanese}) {
            InterfaceText text;
            LoadInterfaceText(text, language);
            QCOMPARE(PublishNoRoomText(plan, result, text.publish), text.publish.resultNoRoomKept);
        }
    }
};

QTEST_GUILESS_MAIN(PublishRoomTest)
#include "tst_publishroom.moc"
