// View > Player Profile...: the window says which profile is in use, takes only a file that is
// a profile, and goes back to the shipped one; the settings change only on OK.

#include "MainWindowFixture.h"
#include "PlayerProfileForm.h"
#include "TestFiles.h"

#include <QAction>
#include <QLabel>

using namespace nerav;
using namespace nerav::test;

class PlayerProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(WaitForNoModal()); }
    void choosingAndGoingBack();
};

void PlayerProfileTest::choosingAndGoingBack()
{
    MainWindowFixture fixture(English);
    const QString own = fixture.folder("profiles") + "own.json";
    const QString broken = fixture.folder("profiles") + "broken.json";
    QVERIFY(WriteFile(own, R"({"name": "Shop player", "extensions": {"mpg": {}}})"));
    QVERIFY(WriteFile(broken, "not a profile"));
    Settings &settings = fixture.app.context.settings;

    bool shippedAtFirst = false;
    bool backEnabledAtFirst = true;
    QString refusal;
    QString chosenShown;
    bool backEnabledAfterChoice = false;
    QString afterBack;
    AnswerInTurn({[&](QWidget *widget) {
        auto *form = qobject_cast<PlayerProfileForm *>(widget);
        QVERIFY(form);
        auto *inUse = form->findChild<QLabel *>("ProfileInUse");
        auto *back = form->findChild<QPushButton *>("ShippedProfileCmd");
        shippedAtFirst = inUse->text().contains("shipped with the program");
        backEnabledAtFirst = back->isEnabled();
        AnswerNextMessageBox(QMessageBox::Ok, &refusal);
        QVERIFY(!form->takeFile(broken));
        QVERIFY(form->choice().isEmpty());
        QVERIFY(form->takeFile(own));
        chosenShown = inUse->text();
        backEnabledAfterChoice = back->isEnabled();
        QTest::mouseClick(back, Qt::LeftButton);
        afterBack = form->choice();
        QVERIFY(form->takeFile(own));
        QTest::mouseClick(form->findChild<QPushButton *>("OKCmd"), Qt::LeftButton);
    }});
    fixture.form->findChild<QAction *>("subPlayerProfile")->trigger();
    QVERIFY(WaitForNoModal());

    QVERIFY(shippedAtFirst);
    QVERIFY(!backEnabledAtFirst);
    QVERIFY2(refusal.contains("broken.json"), qPrintable(refusal));
    QVERIFY2(chosenShown.contains("In use: Shop player") && chosenShown.contains(own),
             qPrintable(chosenShown));
    QVERIFY(backEnabledAfterChoice);
    QVERIFY(afterBack.isEmpty());
    QCOMPARE(settings.playerProfile(), own);
}

QTEST_MAIN(PlayerProfileTest)
#include "tst_playerprofile.moc"
