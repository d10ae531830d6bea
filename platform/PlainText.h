#pragma once

#include <QString>

class QLabel;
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

} // namespace PlainText
