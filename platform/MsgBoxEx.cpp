/*
 * Shows a modal message box described by an old-style number and returns the matching result code.
 * MsgBoxEx settles the title, then either lets the hook answer or runs a PlacedBox and translates
 * the clicked button back. The setters fill state shared by all calls, so a setting counts from
 * the next box on.
 */
#include "platform/MsgBoxEx.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace MsgBox {
namespace {
Hook g_hook;
std::function<QString()> g_titleProvider;
// Turns null by itself when the window is destroyed, so a later box finds no owner instead of a
// dangling one.
QPointer<QWidget> g_owner;
Placer g_placer;

// The box given to the placer once it has its size, before it is on the screen.
class PlacedBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        // The base class lays the box out first, as the placer needs its size. Spontaneous shows
        // come from the window system, for example on restoring a minimised window, and must not
        // move the box again.
        QMessageBox::showEvent(e);
        if (g_placer && !e->spontaneous())
            g_placer(this, parentWidget());
    }
};
} // namespace

void setHook(Hook hook) { g_hook = std::move(hook); }
void setPlacer(Placer placer) { g_placer = std::move(placer); }
void setDefaultTitleProvider(std::function<QString()> provider) { g_titleProvider = std::move(provider); }
void setFallbackOwner(QWidget* owner) { g_owner = owner; }

QList<int> buttonsOf(int style)
{
    // The low three bits choose the buttons: 52 is 48 + 4, so 52 & 7 gives Yes/No. The values 6
    // and 7 fall back to OK.
    switch (style & 7) {
    case OkCancel: return {IdOk, IdCancel};
    case AbortRetryIgnore: return {IdAbort, IdRetry, IdIgnore};
    case YesNoCancel: return {IdYes, IdNo, IdCancel};
    case YesNo: return {IdYes, IdNo};
    case RetryCancel: return {IdRetry, IdCancel};
    default: return {IdOk};
    }
}
} // namespace MsgBox

int MsgBoxEx(const QString& prompt, int style, const QString& title, const QString&, int)
{
    using namespace MsgBox;
    QString t = title;
    if (t.isEmpty() && g_titleProvider)
        t = g_titleProvider();
    if (t.isEmpty())
        t = QApplication::applicationName();
    if (g_hook)
        return g_hook(Request{prompt, style, t});

    QWidget* owner = QApplication::activeWindow();
    if (!owner)
        owner = g_owner;
    PlacedBox box(owner);
    box.setWindowTitle(t);
    // Prompts carry names from projects and gateways: shown as they stand.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    switch (style & 0x70) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<int> codes = buttonsOf(style);
    // Kept in the order of codes, so that one index serves both lists.
    QList<QAbstractButton*> buttons;
    for (int code : codes) {
        QMessageBox::StandardButton sb = QMessageBox::Ok;
        switch (code) {
        case IdOk: sb = QMessageBox::Ok; break;
        case IdCancel: sb = QMessageBox::Cancel; break;
        case IdAbort: sb = QMessageBox::Abort; break;
        case IdRetry: sb = QMessageBox::Retry; break;
        case IdIgnore: sb = QMessageBox::Ignore; break;
        case IdYes: sb = QMessageBox::Yes; break;
        case IdNo: sb = QMessageBox::No; break;
        }
        buttons << box.addButton(sb);
    }
    // A zero-based button index: 256 + 4 gives 1, the No of Yes/No. An index past the end sets no
    // default here.
    const int def = (style & 0x300) >> 8;
    if (def < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[def]));
    box.exec();
    const int idx = buttons.indexOf(box.clickedButton());
    // No listed button was clicked: the answer is Cancel if the style has it, else the last code,
    // so Yes/No gives No.
    if (idx < 0)
        return codes.contains(IdCancel) ? int(IdCancel) : codes.last();
    return codes[idx];
}
