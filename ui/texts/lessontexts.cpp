#include "lessontexts.h"

#include <QCoreApplication>

QString NoExamplesFound(const QString& folder) {
    //: %1 is a folder's name.
    return QCoreApplication::translate("LessonMenu", "No example fields were found in %1.")
        .arg(folder);
}

QString PicturePreviewDescription() {
    return QCoreApplication::translate("ExportPictureDialog",
                                       "The picture as it will be written, made smaller to fit.");
}

QString PictureNotWritten(const QString& file, const QString& why) {
    //: %1 is the file's name, %2 the reason, a sentence of its own.
    return QCoreApplication::translate("ExportPictureDialog",
                                       "The picture could not be written to %1. %2")
        .arg(file, why);
}

QString PictureLastStep(qint64 last) {
    //: %1 is the number of the run's last step.
    return QCoreApplication::translate("ExportPictureDialog", "of %1").arg(last);
}

QString AnimationBeingWritten() {
    return QCoreApplication::translate("ExportAnimationDialog", "Writing the animation…");
}

QString PictureSizeWords(int width, int height) {
    //: %1 and %2 are the picture's width and height in pixels.
    return QCoreApplication::translate("ExportPictureDialog", "%1 × %2 pixels")
        .arg(width)
        .arg(height);
}
