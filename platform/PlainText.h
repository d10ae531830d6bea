#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// Texts that come from a project, a skin or a gateway are shown as the text
// they are: markup in them never styles a window, never loads a picture.
namespace PlainText {

// The label shows its text as plain text from now on.
QLabel* label(QLabel* l);

// Rich text that shows the text as it stands (line breaks kept), for the
// places that read text as rich text when it looks like markup.
QString asRichText(const QString& text);

// A tool tip text that shows as it stands: the text itself, or its rich-text
// form when it looks like markup. For tool tips nobody reads back.
QString shownToolTip(const QString& text);

// Sets the widget's tool tip to the text as it is (toolTip() gives it back
// unchanged); when it looks like markup the widget shows it as it stands.
void setToolTip(QWidget* w, const QString& text);

// A plain text box that holds at most `most` characters: of a text pasted
// the part that fits in the room left (the selection it replaces counts as
// room), so that a paste of megabytes never enters the box.
QString fitted(const QPlainTextEdit& box, const QString& pasted, int most);
// Cuts a box's text grown past `most` characters another way (typing) back
// to its first `most`, the cursor as near where it was as it can be; false
// when the text was within them.
bool cutBack(QPlainTextEdit& box, int most);

} // namespace PlainText
