#pragma once

// A line of a dialog that says how something went ("Published: 12 files copied..."). A screen
// reader hears its text as its name and can read it as text; its purpose ("Publish status") is
// its description. Each new text is announced as it comes, as a live region would be.

#include <QLabel>

namespace nerav {

class StatusLine : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // Shows text (empty: nothing) and announces it.
    void setStatus(const QString &text);
};

} // namespace nerav
