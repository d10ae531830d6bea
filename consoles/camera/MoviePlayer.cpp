#include "consoles/camera/MoviePlayer.h"
#include "platform/PlainText.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QStackedLayout>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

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

// The movie's last picture, as large as the view lets it be at its own
// proportions, on black (all black before the first).
class MovieView : public QWidget
{
public:
    using QWidget::QWidget;
    void setFrame(const QVideoFrame& frame)
    {
        m_picture = frame.toImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (m_picture.isNull())
            return;
        QRect at(QPoint(), m_picture.size().scaled(size(), Qt::KeepAspectRatio));
        at.moveCenter(rect().center());
        p.drawImage(at, m_picture);
    }

private:
    QImage m_picture;
};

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
    // One movie at a time: the one open stops and goes with its media
    // player, and the threads and files that holds.
    for (MoviePlayerWindow* open : MoviePlayerWindow::openWindows())
        open->close();
    auto* w = new MoviePlayerWindow(owner);
    w->move(left, top);
    w->show();
    // A frameless tool window is not given the keyboard by the window
    // system on its own: it asks for it, so that Escape reaches it.
    w->raise();
    w->activateWindow();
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
    m_view = new MovieView(this);
    m_message = PlainText::label(new QLabel(this));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("background:#000;color:#fff;padding:8px"));
    stack->addWidget(m_view);
    stack->addWidget(m_message);
    m_sink = new QVideoSink(this);
    m_player = new QMediaPlayer(this);
    m_player->setVideoSink(m_sink);
    // The window takes the movie's size from its first picture.
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
        if (!f.isValid() || f.size().isEmpty())
            return;
        if (!m_sized) {
            m_sized = true;
            resize(f.size().boundedTo(QSize(1920, 1080)));
        }
        m_view->setFrame(f);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia)
            close();
        else if (s == QMediaPlayer::InvalidMedia && failure().isEmpty())
            showMessage(m_player->errorString());
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& s) {
                showMessage(s.isEmpty() ? QStringLiteral("?") : s);
            });
    windows().append(this);
}

MoviePlayerWindow::~MoviePlayerWindow()
{
    // The video sink and the player are children: they go after this
    // destructor and still signal as they go (a last empty picture, a
    // stop), when this window is no longer one to answer them.
    m_sink->disconnect(this);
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

void MoviePlayerWindow::showMessage(const QString& text)
{
    m_message->setText(text);
    static_cast<QStackedLayout*>(layout())->setCurrentWidget(m_message);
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
    // Closed is no longer open, though deleted only later.
    windows().removeAll(this);
    emit closed();
    QWidget::closeEvent(e);
}
