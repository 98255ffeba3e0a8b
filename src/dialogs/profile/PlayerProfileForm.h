#pragma once

// The choice of the player profile (View > Player Profile...): says what a profile is, shows
// the one in use (the shipped one unless another was chosen), lets the user choose a file,
// which is read before it is taken, and offers to go back to the shipped one. The dialog only
// returns the choice; the caller keeps it.

#include "AppContext.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace nerav {

class PlayerProfileForm : public QDialog
{
    Q_OBJECT

public:
    // chosen: the profile chosen so far, empty for the shipped one.
    PlayerProfileForm(AppContext &context, const QString &chosen, QWidget *parent = nullptr);

    // The profile chosen in the dialog, empty for the shipped one.
    QString choice() const { return m_choice; }

    // Reads the file and takes it when it is a profile; otherwise names the reason in a
    // message and keeps the choice as it was. Choose File... comes here with the file chosen.
    bool takeFile(const QString &path);
    void takeShipped();

protected:
    void changeEvent(QEvent *event) override;

private:
    void chooseFile();
    void applyLanguage();
    void showChoice();

    AppContext &m_context;
    QString m_choice;
    QLabel *m_about = nullptr;
    QLabel *m_inUse = nullptr;
    QPushButton *m_chooseCmd = nullptr;
    QPushButton *m_shippedCmd = nullptr;
    QPushButton *m_okCmd = nullptr;
    QPushButton *m_cancelCmd = nullptr;
};

} // namespace nerav
