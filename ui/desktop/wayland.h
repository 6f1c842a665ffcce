#pragma once

class QApplication;
class QWidget;

// What the program does differently as a native Wayland client, where the compositor, not the
// program, places the windows and may maximise any of them. Elsewhere these do nothing.

// True when the program runs on Qt's Wayland platform.
bool OnWayland();

// Lets every fixed-size window take the size the compositor demands of a maximised (or full
// screen) window, which Wayland requires; in the normal state it keeps its own size.
void FitFixedWindowsToWayland(QApplication& application);

// The parent of the About window: on Wayland the main window, so that the compositor keeps the
// two together; elsewhere none, as the About window has its own place on the screen.
QWidget* AboutWindowParent(QWidget* mainWindow);
