#pragma once

#include <string>

class QImage;
class TFieldView;

// Puts the field on the clipboard in two forms: the picture of `view` as it is shown, at the
// screen's pixel ratio, and the field as text, exactly the bytes that Save would write now.
void CopyField(const TFieldView& view);
// The same with another picture of the field, such as the Classroom window's.
void CopyField(const QImage& picture);

// The clipboard's text, as bytes for the field-file reader; empty when it holds none. When
// the program that owns the clipboard does not answer (the window system gives up after a few
// seconds), it raises an error that says so rather than taking the silence for text.
std::string ClipboardText();

// How long the clipboard may take to give nothing before its silence counts as no answer:
// an empty clipboard answers at once, and the window system waits seconds for a silent one.
inline constexpr int ClipboardAnswerMilliseconds = 2000;
