#include "consoles/camera/MoviePlayer.h"
#include "platform/PlainText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QStackedLayout>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace {

MoviePlayerMaker& maker()
{
    static MoviePlayerMaker m;
    return m;
}

QList<MoviePlayerWindow*>& windows()
{
    static QList<MoviePlayerWindow*> w;
    return w;
}

constexpr QSize kDefaultSize(320, 240);

} // namespace

IMoviePlayer* makeMoviePlayer()
{
    if (maker())
        return maker()();
    return new QtMoviePlayer;
}

void setMoviePlayerMaker(MoviePlayerMaker m)
{
    maker() = std::move(m);
}

int QtMoviePlayer::Play(QWidget* owner, const QString& file, int left, int top)
{
    auto* w = new MoviePlayerWindow(owner);
    w->move(left, top);
    w->show();
    w->play(file);
    return 0;
}

MoviePlayerWindow::MoviePlayerWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("MoviePlayer"));
    resize(kDefaultSize);
    auto* stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    m_video = new QVideoWidget(this);
    m_message = PlainText::label(new QLabel(this));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("background:#000;color:#fff;padding:8px"));
    stack->addWidget(m_video);
    stack->addWidget(m_message);
    m_player = new QMediaPlayer(this);
    m_player->setVideoOutput(m_video);
    // The window takes the movie's size from its first picture.
    connect(m_video->videoSink(), &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& f) {
                if (m_sized || !f.isValid() || f.size().isEmpty())
                    return;
                m_sized = true;
                resize(f.size().boundedTo(QSize(1920, 1080)));
            });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia)
            close();
        else if (s == QMediaPlayer::InvalidMedia && failure().isEmpty())
            m_message->setText(m_player->errorString());
        if (!m_message->text().isEmpty())
            static_cast<QStackedLayout*>(layout())->setCurrentWidget(m_message);
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& s) {
                m_message->setText(s.isEmpty() ? QStringLiteral("?") : s);
                static_cast<QStackedLayout*>(layout())->setCurrentWidget(m_message);
            });
    windows().append(this);
}

MoviePlayerWindow::~MoviePlayerWindow()
{
    // The video widget and the player are children: they go after this
    // destructor and still signal as they go (a last empty picture, a
    // stop), when this window is no longer one to answer them.
    m_video->videoSink()->disconnect(this);
    m_player->disconnect(this);
    windows().removeAll(this);
}

QList<MoviePlayerWindow*> MoviePlayerWindow::openWindows()
{
    return windows();
}

void MoviePlayerWindow::play(const QString& file)
{
    // The movie's name as the movie list shows it, not the path of its folder.
    setWindowTitle(QFileInfo(file).completeBaseName());
    m_player->setSource(QUrl::fromLocalFile(file));
    m_player->play();
}

QString MoviePlayerWindow::failure() const
{
    return m_message->text();
}

void MoviePlayerWindow::mousePressEvent(QMouseEvent*)
{
    close();
}

void MoviePlayerWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(e);
}

void MoviePlayerWindow::closeEvent(QCloseEvent* e)
{
    m_player->stop();
    emit closed();
    QWidget::closeEvent(e);
}
