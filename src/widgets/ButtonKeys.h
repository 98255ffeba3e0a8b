#pragma once

// Enter and Return press the focused push button of a window, as Space does. Without this a
// dialog hands Enter to its default button whatever has the focus, and a main window ignores it.

class QWidget;

namespace nerav {

// Watches every push button below window that exists now, and shows the style's focus frame
// in window from the start: the button that has the focus when it opens is seen to have it
// before any key is pressed.
void PressFocusedButtonOnEnter(QWidget *window);

} // namespace nerav
