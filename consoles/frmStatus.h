#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class FlexGrid;
class QLabel;

// The tool window of run mode that follows the stepwise state update of
// the gateways: one grid row per gateway of the registry (its step, its
// progress or whether it is available) and three summary lines, redrawn
// every 500 ms from the gateway records. It only reads the records. Its
// position is kept per project. Load() runs once after construction; the
// window deletes itself when it closes. Once a refresh finds every gateway
// updated it closes itself a moment later, unless a refresh meanwhile finds
// one that is not: it would otherwise stay over the sheet's widgets.
class frmStatus : public QWidget
{
    Q_OBJECT
public:
    static constexpr int RefreshMs = 500;
    // How long the window stays once a refresh finds every gateway updated.
    static constexpr int ClosesAfterUpdatedMs = 3000;

    // The main window is the owner the window stays above; may be null.
    explicit frmStatus(QWidget* mainWindow);

    // Localises, lays out and positions the window and starts the refresh.
    void Load();
    void InitGrid();
    void ReadPos();
    // One refresh of the rows and the summary lines.
    void Timer1_Timer();

    FlexGrid* flex() const { return m_flex; }
    QLabel* lblServerKO() const { return m_ko; }
    QLabel* lblServerWait() const { return m_wait; }
    QLabel* lblServerOK() const { return m_ok; }
    QTimer& Timer1() { return m_timer; }

protected:
    void closeEvent(QCloseEvent* e) override;
    // Without a place of its own it opens centred on the main window; it is
    // kept on the screen.
    void showEvent(QShowEvent* e) override;

private:
    QPointer<QWidget> m_main;
    FlexGrid* m_flex = nullptr;
    QWidget* m_picture1 = nullptr;
    QLabel* m_ko = nullptr;
    QLabel* m_wait = nullptr;
    QLabel* m_ok = nullptr;
    QTimer m_timer;
    QTimer m_closing;
    bool m_unloaded = false;
};
