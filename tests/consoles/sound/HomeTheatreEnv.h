#pragma once

#include "consoles/sound/frmHomeTheatre.h"
#include "tests/common/TestEnv.h"

#include <QEvent>
#include <QList>
#include <QWidget>
#include <memory>

// The program's folders and English texts, a main window to own the
// launcher, and the stand-in program whose starts are logged; every stand-in
// started is ended with the test.
class HomeTheatreEnv : public TestHome
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own copy of the build's stand-in program, under a name no
    // other test's copy has (tests run side by side and find programs by
    // name): "home_theatre_stand_in_" and a number.
    QString standIn();
    // The settings of the home-theatre program.
    void configure(const QString& program, const QString& parameters);
    // The launcher, made and loaded on first use.
    frmHomeTheatre& launcher();
    void dropLauncher() { m_launcher.reset(); }
    QWidget& owner() { return *m_owner; }

    // One line per start of the stand-in: its process identifier, then its
    // arguments in brackets.
    QList<QByteArray> starts() const;
    bool waitForStarts(int n) const;

    // A left press and release in the middle of the button.
    static void click(frmHomeTheatre& l);
    static void send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons buttons);

private:
    QString m_log;
    QString m_standIn;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<frmHomeTheatre> m_launcher;
};
