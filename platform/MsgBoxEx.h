#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// Message box with the style values and return codes of the old platform.
// Style = buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel,
// 4 Yes/No, 5 Retry/Cancel) + icon (16 critical, 32 question, 48 warning,
// 64 information) + default button (0, 256, 512).
// Returns 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
namespace MsgBox {
enum Style {
    OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    DefaultButton2 = 256, DefaultButton3 = 512
};
enum Result { IdOk = 1, IdCancel = 2, IdAbort = 3, IdRetry = 4, IdIgnore = 5, IdYes = 6, IdNo = 7 };

struct Request
{
    QString prompt;
    int style = 0;
    QString title;
};

// Tests answer message boxes through this hook; when set, no window is shown.
using Hook = std::function<int(const Request&)>;
void setHook(Hook hook);
// The title used when the caller passes none (the application sets text 102).
void setDefaultTitleProvider(std::function<QString()> provider);
// The window that owns message boxes when no window is active.
void setFallbackOwner(QWidget* owner);
// Places a box as it shows, laid out at its size, given the window that owns
// it (may be null); without one, or where it moves nothing, the box is
// centred on its owner.
using Placer = std::function<void(QWidget* box, QWidget* owner)>;
void setPlacer(Placer placer);
// The buttons of a style, as the result codes they return (for tests and hooks).
QList<int> buttonsOf(int style);
} // namespace MsgBox

int MsgBoxEx(const QString& prompt, int style = 0, const QString& title = QString(),
             const QString& helpFile = QString(), int helpContext = 0);
