// Windows wide enough for the desktop to show their titles whole: a message box at its smallest
// and the entry editor, whose title names an advance schedule with its dates, in both languages.

#include "MainWindowFixture.h"
#include "MessageBoxes.h"

#include <QStyle>

using namespace nerav;
using namespace nerav::test;

namespace {

// The least a title bar takes: the title in a bold title font, and three buttons beside it.
int TitleBarNeeds(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) +
            3 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

} // namespace

class WholeTitlesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(WaitForNoModal()); }
    void messageBox_data();
    void messageBox();
    void entryEditor_data();
    void entryEditor();
};

void WholeTitlesTest::messageBox_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(English);
    QTest::newRow("Japanese") << int(Japanese);
}

// The shortest text a box shows, one OK button: still as wide as its title needs.
void WholeTitlesTest::messageBox()
{
    QFETCH(int, language);
    FakeApp app(static_cast<short>(language));
    const QString title = app.context.text.messages.msgTitle;
    int width = 0;
    QString shownTitle;
    OnNextModal([&](QWidget *box) {
        width = box->width();
        shownTitle = box->windowTitle();
        static_cast<QMessageBox *>(box)->accept();
    });
    ShowMessage(nullptr, app.context.text, QStringLiteral("OK"));
    QCOMPARE(shownTitle, title);
    QVERIFY2(width >= TitleBarNeeds(title),
             qPrintable(QString("%1 < %2").arg(width).arg(TitleBarNeeds(title))));
}

void WholeTitlesTest::entryEditor_data()
{
    messageBox_data();
}

// The editor of an advance schedule's files names the schedule with both its dates and times.
void WholeTitlesTest::entryEditor()
{
    QFETCH(int, language);
    MainWindowFixture fixture(static_cast<short>(language));
    fixture.setDocument(SampleDocument());
    fixture.child<ScheduleListView>("AdvanceList")->setCurrentRow(0);
    QString title;
    int width = 0;
    OnNextModal([&](QWidget *editor) {
        title = editor->windowTitle();
        width = editor->width();
        static_cast<QDialog *>(editor)->reject();
    });
    fixture.click("DetailAddCmd");
    QVERIFY(WaitForNoModal());
    QVERIFY2(title.contains("2008/01/01"), qPrintable(title));
    QVERIFY2(width >= TitleBarNeeds(title),
             qPrintable(QString("%1 < %2: %3").arg(width).arg(TitleBarNeeds(title)).arg(title)));
}

QTEST_MAIN(WholeTitlesTest)
#include "tst_wholetitles.moc"
