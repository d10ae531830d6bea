#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

// The start-up window. At start it shows the product, its version and the
// progress of the start-up: it creates the language pack, then after one
// second installs the default files, empties the temporary folder and loads
// the main window. Shown modally with the main window as owner it is the
// about window: the same face without progress, closed by a click or a key.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    // Loads the main window and returns it (shown); null when it cannot.
    using MainWindowLoader = std::function<QWidget*()>;

    explicit frmSplash(QWidget* owner = nullptr);

    // Shows the window and runs the start-up; startupFinished() tells the outcome.
    void startUp(MainWindowLoader loader);
    // About mode: no progress, closes on a click or a key.
    bool isAbout() const { return m_about; }

    QLabel* lblStatus = nullptr;
    QProgressBar* pbrProgress = nullptr;
    QTimer* tmrStart = nullptr; // the one-second start-up timer

signals:
    // ok false: the program must end with exitCode.
    void startupFinished(bool ok, int exitCode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runSequence();
    void setStatus(const QString& text, int percent);
    void fail(int exitCode);

    MainWindowLoader m_loader;
    bool m_about = true;
    QString m_version;
    QString m_language;
};
