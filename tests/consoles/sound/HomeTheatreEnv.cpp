#include "tests/consoles/sound/HomeTheatreEnv.h"

#include "app/AppState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>

void HomeTheatreEnv::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    loadEnglishPack();
    m_log = path(QStringLiteral("stand-in.log"));
    qputenv("CUSTOVAR_STANDIN_LOG", m_log.toUtf8());
    m_owner = std::make_unique<QWidget>();
    m_owner->setGeometry(100, 80, 800, 600);
}

void HomeTheatreEnv::TearDown()
{
    m_launcher.reset();
    m_owner.reset();
    for (const QByteArray& line : starts())
        if (const qint64 pid = line.split(' ').first().toLongLong(); pid > 0)
            ::kill(pid_t(pid), SIGTERM);
    qunsetenv("CUSTOVAR_STANDIN_LOG");
    TestHome::TearDown();
}

QString HomeTheatreEnv::standIn()
{
    if (m_standIn.isEmpty()) {
        const QString name = QStringLiteral("home_theatre_stand_in_%1_%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::global()->bounded(1000000));
        m_standIn = path(QStringLiteral("bin/") + name);
        QDir().mkpath(path(QStringLiteral("bin")));
        EXPECT_TRUE(QFile::copy(binDir() + QStringLiteral("/home_theatre_stand_in"), m_standIn));
        QFile::setPermissions(m_standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return m_standIn;
}

void HomeTheatreEnv::configure(const QString& program, const QString& parameters)
{
    gl().glHomeTheatre = 1;
    gl().glHomeTheatreRun = program;
    gl().glHomeTheatreRunParam = parameters;
}

frmHomeTheatre& HomeTheatreEnv::launcher()
{
    if (!m_launcher) {
        m_launcher = std::make_unique<frmHomeTheatre>(m_owner.get());
        m_launcher->Load();
    }
    return *m_launcher;
}

QList<QByteArray> HomeTheatreEnv::starts() const
{
    QList<QByteArray> out = readFile(m_log).split('\n');
    out.removeAll(QByteArray());
    return out;
}

bool HomeTheatreEnv::waitForStarts(int n) const
{
    return QTest::qWaitFor([&] { return starts().size() >= n; }, 60000) && starts().size() == n;
}

void HomeTheatreEnv::click(frmHomeTheatre& l)
{
    const QPoint mid(l.width() / 2, l.height() / 2);
    send(l, QEvent::MouseButtonPress, mid, Qt::LeftButton, Qt::LeftButton);
    send(l, QEvent::MouseButtonRelease, mid, Qt::LeftButton, Qt::NoButton);
}

void HomeTheatreEnv::send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}
