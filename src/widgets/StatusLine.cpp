#include "StatusLine.h"

#include "AccessibleParts.h"

#include <QAccessible>

namespace nerav {

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    InstallAccessibleParts();
    setTextFormat(Qt::PlainText);
}

void StatusLine::setStatus(const QString &text)
{
    const QString before = this->text();
    if (text == before)
        return;
    setText(text);
    if (!QAccessible::isActive())
        return;
    // QLabel announces the name; the text changed with it, so a reader of the text hears it too.
    QAccessibleTextUpdateEvent changed(this, 0, before, text);
    QAccessible::updateAccessibility(&changed);
}

} // namespace nerav
