// Opens the windows that explain themselves, in Japanese (in English with a second argument
// "en", the pictures' names then ending in "-en"), and saves a picture of the whole screen with
// each, window manager frames and titles included: the date/time editor's refusals and its
// offer to split a window across midnight and the two schedules it makes, the entry editor named
// after an advance schedule, a short message box, the player profile window, the publish dialog,
// and the calendar after Save As. Built on request only: scripts/window-screenshots.sh.

#include "DocumentCommands.h"
#include "MainWindowFixture.h"
#include "MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QProcess>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>

using namespace nerav;
using namespace nerav::test;

namespace {

QString g_folder;
QString g_suffix;

void Shot(const QString &name)
{
    const QString path = g_folder + u'/' + name + g_suffix;
    if (QProcess::execute(QStringLiteral("import"), {"-window", "root", path}) != 0)
        std::fprintf(stderr, "window_screenshots: %s not saved\n", qPrintable(path));
}

// A picture of the screen once the window has settled.
ModalStep Shoot(const QString &name, ModalStep then)
{
    return [name, then](QWidget *widget) {
        QTest::qWait(500);
        Shot(name);
        then(widget);
    };
}

ModalStep SetTimes(int startHour, int stopHour, int stopDayIndex = -1)
{
    return [=](QWidget *editor) {
        editor->findChild<QComboBox *>("StartHourCombo")->setCurrentIndex(startHour);
        editor->findChild<QComboBox *>("StopHourCombo")->setCurrentIndex(stopHour);
        if (stopDayIndex >= 0) {
            editor->findChild<QComboBox *>("StopYearCombo")->setCurrentIndex(7);
            editor->findChild<QComboBox *>("StopMonthCombo")->setCurrentIndex(0);
            editor->findChild<QComboBox *>("StopDayCombo")->setCurrentIndex(stopDayIndex);
            editor->findChild<QComboBox *>("StartYearCombo")->setCurrentIndex(7);
            editor->findChild<QComboBox *>("StartMonthCombo")->setCurrentIndex(0);
            editor->findChild<QComboBox *>("StartDayCombo")->setCurrentIndex(stopDayIndex + 5);
        }
        QTest::mouseClick(editor->findChild<QPushButton *>("OKCmd"), Qt::LeftButton);
    };
}

// Answers a refusal of the editor, then shows the editor as the refusal left it (named
// afterwards) and closes it.
ModalStep Answer(QMessageBox::StandardButton button, const QString &afterwards = QString())
{
    return [=](QWidget *widget) {
        QWidget *editor = widget->parentWidget();
        static_cast<QMessageBox *>(widget)->button(button)->click();
        QTimer::singleShot(500, editor, [editor, afterwards] {
            if (!afterwards.isEmpty())
                Shot(afterwards);
            static_cast<QDialog *>(editor)->reject();
        });
    };
}

void Close(QWidget *widget)
{
    static_cast<QDialog *>(widget)->reject();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const bool english = argc > 2 && QByteArray(argv[2]) == "en";
    g_suffix = english ? QStringLiteral("-en.png") : QStringLiteral(".png");

    MainWindowFixture fixture(english ? English : Japanese);
    fixture.form->resize(900, 700);
    fixture.setDocument(SampleDocument());
    fixture.child<ScheduleListView>("AdvanceList")->setCurrentRow(0);
    if (!fixture.form->session().save(fixture.folder("docs") + "shop.nrv") ||
        !QTest::qWaitForWindowExposed(fixture.form.get())) {
        std::fprintf(stderr, "window_screenshots: the main window did not come up\n");
        return 1;
    }

    const ModalStep ok = [](QWidget *box) {
        static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    };
    AnswerInTurn({SetTimes(8, 9, 2), Shoot("refusal-date", Answer(QMessageBox::Ok))});
    fixture.click("AdvanceModifyCmd");
    WaitForNoModal();
    AnswerInTurn(
            {SetTimes(22, 6), Shoot("refusal-midnight", Answer(QMessageBox::No, "refusal-focus"))});
    fixture.click("AdvanceModifyCmd");
    WaitForNoModal();
    AnswerInTurn({SetTimes(22, 6), Answer(QMessageBox::Yes)});
    fixture.click("AdvanceModifyCmd");
    WaitForNoModal();
    QTest::qWait(300);
    Shot("split-result");
    fixture.form->history()->undo();
    AnswerInTurn({Shoot("entry-editor-title", Close)});
    fixture.click("DetailAddCmd");
    WaitForNoModal();
    AnswerInTurn({Shoot("message-box", ok)});
    ShowMessage(fixture.form.get(), fixture.app.context.text,
                fixture.app.context.text.messages.msgCantSave);
    WaitForNoModal();
    AnswerInTurn({Shoot("player-profile", Close)});
    fixture.form->findChild<QAction *>("subPlayerProfile")->trigger();
    WaitForNoModal();
    AnswerInTurn({Shoot("publish-close", Close)});
    fixture.form->findChild<QAction *>("subPublish")->trigger();
    WaitForNoModal();

    // The calendar names the file it shows as soon as Save As has written another.
    fixture.form->findChild<QAction *>("subCalendar")->trigger();
    AnswerInTurn({TypeIntoFileDialog(fixture.folder("docs") + "evening.nrv")});
    fixture.form->documentCommands().saveDocument(true);
    WaitForNoModal();
    Shoot("calendar-after-save-as", [](QWidget *) {})(nullptr);
    return 0;
}
