#include "app/frmSplash.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Folders.h"
#include "app/LanguagePack.h"
#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/PlainText.h"
#include "platform/SpecialFolders.h"
#include "platform/TempFiles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int Width = 560;
constexpr int Height = 330;
const QColor Accent(0x4f, 0xc3, 0xf7);

// Shown before a language pack exists.
const char* const AbnormalEnd = "Application abnormal terminate";
const char* const StopTitle = "Application STOP";
} // namespace

frmSplash::frmSplash(QWidget* owner) : QDialog(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Width, Height);
    setAttribute(Qt::WA_OpaquePaintEvent);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 0, 36, 26);
    layout->addStretch(1);
    lblStatus = PlainText::label(new QLabel(this));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setStyleSheet(QStringLiteral("color: #cfe3f0; font-size: 9pt;"));
    layout->addWidget(lblStatus);
    pbrProgress = new QProgressBar(this);
    pbrProgress->setObjectName(QStringLiteral("pbrProgress"));
    pbrProgress->setRange(0, 100);
    pbrProgress->setTextVisible(false);
    pbrProgress->setFixedHeight(6);
    pbrProgress->setStyleSheet(QStringLiteral(
        "QProgressBar { background: rgba(255,255,255,40); border: none; border-radius: 3px; }"
        "QProgressBar::chunk { background: #4fc3f7; border-radius: 3px; }"));
    layout->addWidget(pbrProgress);

    tmrStart = new QTimer(this);
    tmrStart->setSingleShot(true);
    tmrStart->setInterval(1000);
    connect(tmrStart, &QTimer::timeout, this, &frmSplash::runSequence);

    const AppState& st = gl();
    m_version = st.glAppConfig.version();
    if (st.glLanguagePack) {
        m_language = st.glLanguagePack->Language();
        lblStatus->setText(GetResString(2001).replace(QLatin1String("%1"), m_language) +
                           QStringLiteral("   \u2022   ") + GetResString(2005));
    }
    pbrProgress->hide();
}

void frmSplash::startUp(MainWindowLoader loader)
{
    m_about = false;
    m_loader = std::move(loader);
    pbrProgress->show();
    setStatus(QStringLiteral("Loading the language pack . . ."), 10);
    show();
    raise();

    QString reason;
    if (!LoadLanguagePack(reason)) {
        MsgBoxEx(QString::fromLatin1(AbnormalEnd) + QLatin1Char('\n') + reason, MsgBox::Critical,
                 QString::fromLatin1(StopTitle));
        fail(1);
        return;
    }
    m_language = gl().glLanguagePack->Language();
    setStatus(GetResString(2001).replace(QLatin1String("%1"), m_language), 25);
    tmrStart->start();
}

void frmSplash::runSequence()
{
    setStatus(GetResString(2002), 45);
    QString detail;
    if (!InstallDefaults(detail)) {
        MsgBoxEx(GetResString(234) + QLatin1Char('\n') + detail, MsgBox::Critical, GetResString(102));
        fail(1);
        return;
    }
    setStatus(GetResString(2003), 65);
    emptyTempFolder(gl().glTempFolder);
    // What an instance that was killed left in the shared folders.
    TempFiles::removeLeftBehind(SpecialFolders::temp());
    TempFiles::removeLeftBehind(gl().glDocsFolder);
    setStatus(GetResString(2004), 85);
    QWidget* main = m_loader ? m_loader() : nullptr;
    if (!main) {
        fail(1);
        return;
    }
    setStatus(GetResString(2015), 100);
    gl().glMainWindow = main;
    hide();
    emit startupFinished(true, 0);
}

void frmSplash::fail(int exitCode)
{
    hide();
    emit startupFinished(false, exitCode);
}

void frmSplash::setStatus(const QString& text, int percent)
{
    lblStatus->setText(text);
    pbrProgress->setValue(percent);
    repaint();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor(0x0d, 0x2b, 0x45));
    bg.setColorAt(0.6, QColor(0x12, 0x45, 0x6b));
    bg.setColorAt(1, QColor(0x0f, 0x5e, 0x74));
    p.fillRect(r, bg);

    // A bus line with its devices: the picture of what the program supervises.
    QPen line(QColor(255, 255, 255, 38), 2);
    p.setPen(line);
    const qreal busY = 92;
    p.drawLine(QPointF(Width * 0.6, busY), QPointF(Width - 24, busY));
    for (int i = 0; i < 5; ++i) {
        const qreal x = Width * 0.64 + i * 40;
        const qreal drop = 26 + (i % 2) * 18;
        p.drawLine(QPointF(x, busY), QPointF(x, busY + drop));
        p.setBrush(i == 2 ? Accent : QColor(255, 255, 255, 60));
        p.drawEllipse(QPointF(x, busY + drop + 7), 7, 7);
        p.setBrush(Qt::NoBrush);
    }

    // The mark: a rounded square with a stylised C.
    const QRectF mark(36, 40, 58, 58);
    QPainterPath box;
    box.addRoundedRect(mark, 14, 14);
    p.fillPath(box, Accent);
    p.setPen(QPen(QColor(0x0d, 0x2b, 0x45), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(mark.adjusted(13, 13, -13, -13), 40 * 16, 280 * 16);

    const AppState& st = gl();
    QFont title = font();
    title.setPointSizeF(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    const QString name = st.glAppConfig.AppName.isEmpty() ? QStringLiteral("Custovar10") : st.glAppConfig.AppName;
    p.drawText(QRectF(36, 118, Width - 72, 52), Qt::AlignLeft | Qt::AlignVCenter, name);

    QFont sub = font();
    sub.setPointSizeF(11);
    p.setFont(sub);
    p.setPen(QColor(0xcf, 0xe3, 0xf0));
    QString version = GetResString(2000);
    if (st.glLanguagePack && version != QLatin1String("NOSTRING"))
        version.replace(QLatin1String("%1"), m_version);
    else
        version = m_version;
    p.drawText(QRectF(38, 170, Width - 72, 24), Qt::AlignLeft | Qt::AlignVCenter, version);

    if (!st.glAppConfig.Target.isEmpty()) {
        QFont tag = font();
        tag.setPointSizeF(8);
        tag.setBold(true);
        tag.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        p.setFont(tag);
        const QString t = st.glAppConfig.Target.toUpper();
        const QRectF tr(Width - 36 - (QFontMetricsF(tag).horizontalAdvance(t) + 20), 26,
                        QFontMetricsF(tag).horizontalAdvance(t) + 20, 22);
        p.setPen(QPen(Accent, 1.2));
        p.drawRoundedRect(tr, 11, 11);
        p.setPen(Accent);
        p.drawText(tr, Qt::AlignCenter, t);
    }

    p.setPen(QColor(255, 255, 255, 30));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    if (m_about)
        accept();
    else
        QDialog::mousePressEvent(event);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (m_about)
        accept();
    else
        event->ignore(); // no Escape while the program starts
}
