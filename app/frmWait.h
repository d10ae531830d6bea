#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The wait window shown over the main window during long operations.
// Creating it ("loading") hides cmdCancel while a new skin is applied,
// localises it, empties both captions, disables the main window, takes the
// main window as its owner and shows the wait cursor. cmdCancel sets
// glCancel. unload() (also run when the window is closed or destroyed)
// restores the cursor, enables and shows the main window, gives the keyboard
// back to the main window's widget that had it, and hides this one.
// Callers set lblMain, lblAction, pbr1 and Animation1 and show it modeless.
class frmWait : public QWidget
{
    Q_OBJECT
public:
    explicit frmWait(QWidget* mainWindow = nullptr);
    ~frmWait() override;

    void unload();

    QLabel* lblMain = nullptr;
    QLabel* lblAction = nullptr;
    QProgressBar* pbr1 = nullptr;
    QProgressBar* Animation1 = nullptr; // a running indicator
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_main;
    QPointer<QWidget> m_keyboard; // the owner's widget that had the keyboard
    bool m_loaded = false;
};
