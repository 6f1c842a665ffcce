#pragma once

#include <Qt>

// Whether a field view draws its keyboard cell's frame: only while the keyboard is in use, as
// a browser's focus ring shows only then. A focus that a mouse press or the program itself
// gave (the focus falling to the view when a button under it is disabled) shows no frame, so
// that nobody sees an orange cell that nobody chose.
class TKeyboardFrame {
  public:
    // The view took the focus for `reason`. Tab and Backtab show the frame; the window coming
    // back to the front, or a menu closing, keeps it as it was; anything else hides it.
    void focusIn(Qt::FocusReason reason) {
        switch (reason) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
                shown_ = true;
                break;
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason:
            case Qt::MenuBarFocusReason:
                break;
            default:
                shown_ = false;
        }
    }
    // An arrow key or Space in the view.
    void keyUsed() { shown_ = true; }
    // A mouse press in the view.
    void mousePressed() { shown_ = false; }

    // Whether the frame shows while the view has the focus.
    bool shown() const { return shown_; }

  private:
    bool shown_ = false;
};
