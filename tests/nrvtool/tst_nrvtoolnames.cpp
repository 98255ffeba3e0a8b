// nrvtool where and replace: the rows naming a media file, and a name replaced in every list,
// with their exit statuses; replace never writes IN through a link.

#include "TestFiles.h"
#include "ToolRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace nerav;
using namespace nerav::test;

namespace {

// CLIP.MP4 in basic row 2 and advance schedule 2 rows 1 and 3.
const char Schedule[] = R"({"basic": [{"name": "intro.mp4"}, {"name": "clip.mp4", "playTimes": 4}],
  "advance": [
  {"start": "2026-12-01 09:00:00", "stop": "2026-12-24 18:00:00",
   "details": [{"name": "outro.mp4"}]},
  {"start": "2026-12-01 09:00:00", "stop": "2026-12-24 18:00:00", "weekDay": 6,
   "details": [{"name": "CLIP.MP4"}, {"name": "ad.jpg"}, {"name": "Clip.Mp4", "volume": 3}]}]})";

} // namespace

class TestNrvToolNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void statuses_data();
    void statuses();
    void replaceKeepsEachRowsSettings();
    void replaceNeverWritesThroughALinkToIn();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_file;
};

void TestNrvToolNames::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path() + '/';
    QVERIFY(WriteFile(m_folder + "in.json", Schedule));
    m_file = m_folder + "s.nrv";
    QCOMPARE(RunTool({"make", m_folder + "in.json", m_file}).exitCode, 0);
}

void TestNrvToolNames::statuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("written");
    const QString in = QStringLiteral("IN");
    const QString out = QStringLiteral("OUT");
    QTest::newRow("whereSeveral") << QStringList {"where", "clip.MP4", in} << 0
                                  << "basic 2\nadvance 2 row 1\nadvance 2 row 3\n"
                                  << "" << false;
    QTest::newRow("whereBasicOnly") << QStringList {"where", " INTRO.mp4 ", in} << 0 << "basic 1\n"
                                    << "" << false;
    QTest::newRow("whereAdvanceOnly")
            << QStringList {"where", "outro.mp4", in} << 0 << "advance 1 row 1\n"
            << "" << false;
    QTest::newRow("whereNotUsed") << QStringList {"where", "clip", in} << 1 << ""
                                  << "" << false;
    QTest::newRow("whereBadName") << QStringList {"where", "clip*.mp4", in} << 2 << ""
                                  << "NAME \"clip*.mp4\": " << false;
    QTest::newRow("whereUnreadable")
            << QStringList {"where", "clip.mp4", "/nonexistent/s.nrv"} << 2 << ""
            << "nrvtool: " << false;
    QTest::newRow("whereUsage") << QStringList {"where", "clip.mp4"} << 2 << ""
                                << "Usage:" << false;
    QTest::newRow("replaced") << QStringList {"replace", "CLIP.mp4", "new.mov", in, out} << 0
                              << "3 rows changed\n"
                              << "" << true;
    QTest::newRow("replacedOne") << QStringList {"replace", "ad.jpg", "ad2.jpg", in, out} << 0
                                 << "1 row changed\n"
                                 << "" << true;
    QTest::newRow("replaceNotUsed")
            << QStringList {"replace", "gone.mp4", "new.mov", in, out} << 1 << ""
            << "is not used" << false;
    QTest::newRow("replaceNewTooLong")
            << QStringList {"replace", "clip.mp4", "a_name_far_too_long.mov", in, out} << 2 << ""
            << "NEW \"a_name_far_too_long.mov\": " << false;
    QTest::newRow("replaceOldBad")
            << QStringList {"replace", "cl ip.mp4", "new.mov", in, out} << 2 << ""
            << "OLD \"cl ip.mp4\": " << false;
    QTest::newRow("replaceUnreadable")
            << QStringList {"replace", "clip.mp4", "new.mov", "/nonexistent/s.nrv", out} << 2 << ""
            << "nrvtool: " << false;
    QTest::newRow("replaceUnwritable")
            << QStringList {"replace", "clip.mp4", "new.mov", in, "/nonexistent/o.nrv"} << 2 << ""
            << "nrvtool: " << false;
    QTest::newRow("replaceUsage") << QStringList {"replace", "clip.mp4", "new.mov", in} << 2 << ""
                                  << "Usage:" << false;
}

void TestNrvToolNames::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QFETCH(bool, written);
    const QString outFile = m_folder + "out.nrv";
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), m_file);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), outFile);

    const ToolRun run = RunTool(arguments);

    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QVERIFY2(error.isEmpty() ? run.err.isEmpty() : run.err.contains(error), qPrintable(run.err));
    QCOMPARE(QFile::exists(outFile), written);
}

void TestNrvToolNames::replaceKeepsEachRowsSettings()
{
    const QString out = m_folder + "out.nrv";
    QCOMPARE(RunTool({"replace", "clip.mp4", "new.mov", m_file, out}).exitCode, 0);
    const QJsonObject dump = QJsonDocument::fromJson(RunTool({"dump", out}).out.toUtf8()).object();
    const QJsonObject basic = dump["basic"].toArray().at(1).toObject();
    const QJsonObject detail =
            dump["advance"].toArray().at(1).toObject()["details"].toArray().at(2).toObject();
    QCOMPARE(basic, QJsonObject({{"name", "NEW.MOV"}, {"playTimes", 4}, {"volume", 13}}));
    QCOMPARE(detail, QJsonObject({{"name", "NEW.MOV"}, {"playTimes", 1}, {"volume", 3}}));
    QCOMPARE(RunTool({"where", "clip.mp4", out}).exitCode, 1);
    // OUT may be IN itself: replaced in place.
    QCOMPARE(RunTool({"replace", "intro.mp4", "start.mp4", m_file, m_file}).exitCode, 0);
    QCOMPARE(RunTool({"where", "start.mp4", m_file}).out, QStringLiteral("basic 1\n"));
}

void TestNrvToolNames::replaceNeverWritesThroughALinkToIn()
{
    QFile in(m_file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();
    const QString link = m_folder + "link.nrv";
    QVERIFY(QFile::link(m_file, link));

    const ToolRun run = RunTool({"replace", "clip.mp4", "new.mov", m_file, link});

    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("is a link to"), qPrintable(run.err));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), before);
    QVERIFY(QFileInfo(link).isSymLink());
}

QTEST_GUILESS_MAIN(TestNrvToolNames)
#include "tst_nrvtoolnames.moc"
