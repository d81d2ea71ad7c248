#pragma once
class QWidget;

namespace forms {
// Asks the window manager to keep the window out of the taskbar (X11; elsewhere nothing).
void skipTaskbar(QWidget* window);
} // namespace forms
