#pragma once

#include <string>

class QImage;
class TFieldView;

// Puts the field on the clipboard in two forms: the picture of `view` as it is shown, at the
// screen's pixel ratio, and the field as text, exactly the bytes that Save would write now.
void CopyField(const TFieldView& view);
// The same with another picture of the field, such as the Classroom window's.
void CopyField(const QImage& picture);

// The clipboard's text, as bytes for the field-file reader; empty when it holds none. On X
// another program's clipboard is asked for here, not through Qt, and while its owner is
// awaited the windows go on with every event but the user's input, which waits its turn.
// When the owner does not answer within the bound, it raises an error that says so rather
// than taking the silence for text.
std::string ClipboardText();

// How long the clipboard's owner may stay silent before the paste gives up: an empty
// clipboard answers at once, and a busy program within a fraction of this.
inline constexpr int ClipboardAnswerMilliseconds = 2000;
