#pragma once

#include <QString>

// The Lesson menu's and the handout dialogs' sentences, under the contexts "LessonMenu" and
// "ExportPictureDialog" and "ExportAnimationDialog"; the captions of their controls stay with the
// menu and the dialogs.

// The status tip of the Examples menu when no example field is installed where the program
// looks for them, `folder`.
QString NoExamplesFound(const QString& folder);
// What a screen reader hears of the picture dialog's preview.
QString PicturePreviewDescription();
// The box shown when the picture could not be written to `file`, for the reason `why`.
QString PictureNotWritten(const QString& file, const QString& why);
// Beside the step spinner: the last step that the field's run has.
QString PictureLastStep(qint64 last);
// Over the progress bar while an animation is written.
QString AnimationBeingWritten();
// Under the picture dialog's preview: the picture's size in pixels.
QString PictureSizeWords(int width, int height);
