#include "application.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include "appinfo.h"
#include "fieldpainter.h"
#include "wayland.h"

QString TitleFromProgramPath(const QString& path) {
    QString name = QFileInfo(path).completeBaseName();
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() {
    return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/ripplewalk.png").arg(size));
    }
    return icon;
}

namespace {

QFont FormFont() {
    QFont face(QStringLiteral("Tahoma"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
    return face;
}

QPalette FormPalette(QPalette colours) {
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    return colours;
}

}  // namespace

void ApplyFormLook(QWidget* form) {
    form->setFont(FormFont());
    form->setPalette(FormPalette(form->palette()));
}

void ApplyFormLook(FieldPainter& painter) {
    // What a widget inherits: the application's font and colours with the form's changes.
    const QPalette colours = FormPalette(QApplication::palette());
    painter.setStyle(FormFont().resolve(QApplication::font()), colours.color(QPalette::Window),
                     colours.color(QPalette::WindowText));
}

void SetUpApplication() {
    // The menu bar stays in the window, as designed, also on desktops that offer a global menu
    // bar, and so is never probed for one over the session bus either.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Where Tahoma is missing, its condensed look-alike keeps the captions within their
    // controls; failing that, the system's substitute for a sans-serif face.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    // The id the desktop entry and the metadata are installed under, so that a desktop
    // matches the running windows to the launcher.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    // On Wayland a compositor may maximise any window, the fixed-size ones too.
    FitFixedWindowsToWayland(*qApp);
}
