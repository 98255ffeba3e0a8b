#pragma once

// What a screen reader is told of the program's own widgets where Qt's account falls short:
// - a schedule list's rows say their words (Qt::AccessibleTextRole) and only the list that
//   has the focus has a focused row (Qt calls every list's current row focused);
// - a list pane lists the context menu open on its list (ListMenu), and the menu names the pane
//   its parent: Qt makes a popup menu a child of the application, whose children leave popups
//   out, so that it is in no list of children at all;
// - a status line (StatusLine) has its text as its name and as text.

namespace nerav {

// Installs the interfaces once; the widgets concerned call it as they are made.
void InstallAccessibleParts();

} // namespace nerav
