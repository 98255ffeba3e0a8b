#include "PlayerProfileForm.h"

#include "ButtonKeys.h"
#include "MediaLibrary.h"
#include "MessageBoxes.h"
#include "PathParts.h"
#include "PlayerProfile.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nerav {

PlayerProfileForm::PlayerProfileForm(AppContext &context, const QString &chosen, QWidget *parent)
    : QDialog(parent), m_context(context), m_choice(ProfileChoiceFor(ProfilePathFor(chosen)))
{
    setObjectName(QStringLiteral("PlayerProfileForm"));
    setModal(true);
    m_about = new QLabel(this);
    m_about->setObjectName(QStringLiteral("ProfileAbout"));
    m_about->setWordWrap(true);
    m_inUse = new QLabel(this);
    m_inUse->setObjectName(QStringLiteral("ProfileInUse"));
    m_inUse->setWordWrap(true);
    m_inUse->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_inUse->setFocusPolicy(Qt::StrongFocus);
    m_chooseCmd = new QPushButton(this);
    m_chooseCmd->setObjectName(QStringLiteral("ChooseProfileCmd"));
    m_shippedCmd = new QPushButton(this);
    m_shippedCmd->setObjectName(QStringLiteral("ShippedProfileCmd"));
    m_okCmd = new QPushButton(this);
    m_okCmd->setObjectName(QStringLiteral("OKCmd"));
    m_okCmd->setDefault(true);
    m_cancelCmd = new QPushButton(this);
    m_cancelCmd->setObjectName(QStringLiteral("CancelCmd"));
    for (QPushButton *button : {m_chooseCmd, m_shippedCmd, m_cancelCmd})
        button->setAutoDefault(false);

    auto *choices = new QHBoxLayout;
    choices->addWidget(m_chooseCmd);
    choices->addWidget(m_shippedCmd);
    choices->addStretch(1);
    auto *answers = new QHBoxLayout;
    answers->addStretch(1);
    answers->addWidget(m_okCmd);
    answers->addWidget(m_cancelCmd);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_about);
    column->addSpacing(fontMetrics().height() / 2);
    column->addWidget(m_inUse);
    column->addLayout(choices);
    column->addSpacing(fontMetrics().height());
    column->addLayout(answers);
    // Wide enough for a path, narrow enough that the words wrap as a paragraph.
    m_about->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    connect(m_chooseCmd, &QPushButton::clicked, this, &PlayerProfileForm::chooseFile);
    connect(m_shippedCmd, &QPushButton::clicked, this, &PlayerProfileForm::takeShipped);
    connect(m_okCmd, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    applyLanguage();
    m_chooseCmd->setFocus();
    PressFocusedButtonOnEnter(this);
}

void PlayerProfileForm::applyLanguage()
{
    const CaptionTable &captions = m_context.text.captions;
    const MediaTable &texts = m_context.text.media;
    setWindowTitle(texts.playerProfileTitle);
    m_about->setText(texts.profileAbout);
    m_chooseCmd->setText(texts.profileChooseCommand);
    m_shippedCmd->setText(texts.profileShippedCommand);
    m_okCmd->setText(captions.okCommand);
    m_cancelCmd->setText(captions.cancelCommand);
    showChoice();
}

void PlayerProfileForm::showChoice()
{
    const MediaTable &texts = m_context.text.media;
    const QString path = ProfilePathFor(m_choice);
    const ProfileResult read = ReadPlayerProfile(path);
    QString name = !read.profile           ? texts.profileUnreadable.arg(read.reason)
            : read.profile->name.isEmpty() ? FileNamePart(path)
                                           : read.profile->name;
    if (m_choice.isEmpty())
        name = texts.profileShipped.arg(name);
    m_inUse->setText(texts.profileInUse.arg(name) + u'\n' +
                     texts.fileLine.arg(QDir::toNativeSeparators(path)));
    m_inUse->setAccessibleName(m_inUse->text());
    m_shippedCmd->setEnabled(!m_choice.isEmpty());
}

bool PlayerProfileForm::takeFile(const QString &path)
{
    const ProfileResult profile = ReadPlayerProfile(path);
    if (!profile.profile) {
        ShowMessage(this, m_context.text,
                    m_context.text.media.profileUnreadableMessage.arg(profile.reason));
        return false;
    }
    m_choice = ProfileChoiceFor(path);
    showChoice();
    return true;
}

void PlayerProfileForm::takeShipped()
{
    m_choice.clear();
    showChoice();
    m_chooseCmd->setFocus();
}

void PlayerProfileForm::chooseFile()
{
    const CaptionTable &captions = m_context.text.captions;
    const MediaTable &texts = m_context.text.media;
    QFileDialog dialog(this, texts.playerProfileTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({texts.profileFileFilter.arg(QStringLiteral("*.json")),
                           captions.allFilesFilter.arg(QStringLiteral("*"))});
    dialog.setDirectory(DirectoryPart(ProfilePathFor(m_choice)));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        takeFile(dialog.selectedFiles().constFirst());
}

void PlayerProfileForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        applyLanguage();
    QDialog::changeEvent(event);
}

} // namespace nerav
