#include "MediaChoices.h"

#include "PlayerProfileForm.h"
#include "SystemModule.h"

#include <QFileDialog>

namespace nerav {

MediaChoices::MediaChoices(AppContext &context, QWidget *window)
    : QObject(window), m_context(context), m_window(window)
{
}

void MediaChoices::chooseMediaFolder()
{
    Settings &settings = m_context.settings;
    QFileDialog dialog(m_window, m_context.text.media.mediaFolderTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    if (!settings.mediaFolder().isEmpty())
        dialog.setDirectory(settings.mediaFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    settings.setMediaFolder(WithTrailingSlash(dialog.selectedFiles().constFirst()));
}

void MediaChoices::choosePlayerProfile()
{
    PlayerProfileForm form(m_context, m_context.settings.playerProfile(), m_window);
    if (form.exec() == QDialog::Accepted)
        m_context.settings.setPlayerProfile(form.choice());
}

} // namespace nerav
