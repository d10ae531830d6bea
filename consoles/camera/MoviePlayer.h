#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QMediaPlayer;
class QVideoSink;
class MovieView;

// The movie player of the snapshot window: Play shows the movie file in a
// window of its own, owned by owner, at the given screen position in
// pixels, and returns at once; the window keeps itself alive while it
// plays. The number returned is 0 when the movie window was opened.
class IMoviePlayer
{
public:
    virtual ~IMoviePlayer() = default;
    virtual int Play(QWidget* owner, const QString& file, int left, int top) = 0;
};

// A small frameless window with the movie at its own size (320 x 240
// until the movie tells its size); it closes itself when the movie ends, on
// a click and on Escape. A movie that cannot be played shows why in the
// window instead, until it is clicked. The pictures come through a video
// sink of its own and are drawn by the window, not by the media backend's
// video output: a second such output in one process (the GStreamer backend
// on an OpenGL display) can stay at its first picture and never end.
class MoviePlayerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MoviePlayerWindow(QWidget* owner = nullptr);
    ~MoviePlayerWindow() override;

    void play(const QString& file);

    QMediaPlayer* mediaPlayer() const { return m_player; }
    QVideoSink* videoSink() const { return m_sink; }
    // The text shown when the movie cannot be played; empty otherwise.
    QString failure() const;

    // The open movie windows (not closed yet), oldest first.
    static QList<MoviePlayerWindow*> openWindows();

signals:
    void closed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showMessage(const QString& text);

    QMediaPlayer* m_player = nullptr;
    QVideoSink* m_sink = nullptr;
    MovieView* m_view = nullptr;
    QLabel* m_message = nullptr;
    bool m_sized = false;
};

// The player of the program: each Play opens a MoviePlayerWindow in place
// of the one open, which closes: one movie window at a time.
class QtMoviePlayer : public IMoviePlayer
{
public:
    int Play(QWidget* owner, const QString& file, int left, int top) override;
};

// The program's player maker; null stands for a missing player.
using MoviePlayerMaker = std::function<IMoviePlayer*()>;
IMoviePlayer* makeMoviePlayer();
void setMoviePlayerMaker(MoviePlayerMaker maker);
