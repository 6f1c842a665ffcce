#pragma once

#include <QIcon>
#include <QString>

class FieldPainter;
class QWidget;

// The program's title: the program file's name without its extension, first letter upper
// case and the rest lower case ("ripplewalk" gives "Ripplewalk").
QString TitleFromProgramPath(const QString& path);
// The title of the running program; message boxes carry it as their caption.
QString ApplicationTitle();
// The program's window icon: the installed pictures up to 64 pixels, built into the program.
QIcon ApplicationIcon();

// The look both windows share: Tahoma at 11 pixels (or its condensed stand-in) and the
// button-face colour as the background.
void ApplyFormLook(QWidget* form);
// The same look for pictures of the field drawn without a window: the font and colours that
// the window's field view takes from its frame. Needs the application object.
void ApplyFormLook(FieldPainter& painter);

// What the whole application needs before its first window: the menu bar kept in the window,
// Tahoma's stand-in and the desktop's id for the program. Needs the application object.
void SetUpApplication();
