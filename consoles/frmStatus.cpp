#include "consoles/frmStatus.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/WindowPosition.h"
#include "platform/FlexGrid.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

namespace {

const QString kSection = QStringLiteral("frmStatus");

// Text ids.
enum : int
{
    TxtGateway = 1852,
    TxtPlant = 1853,
    TxtStep = 1854,
    TxtProgress = 1855,
    TxtTitle = 1856,
    TxtUpdated = 1857,
    TxtConnecting = 1858,
    TxtNotAvailable = 1884,
    TxtUpdating = 1885,
    TxtUpdatedCount = 1886,
    TxtUnivocalCode = 1936,
};

// Grid alignment codes.
constexpr int kLeftCenter = 1;
constexpr int kCenterCenter = 4;

// Colours as stored numbers (red in the low byte).
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kGreen = 0x00BB00;
constexpr quint32 kBlack = 0x000000;
constexpr quint32 kHeaderBack = 0xD8E9EC; // RGB(236, 233, 216)
constexpr int kRowHeightTwips = 300;

// Sizes in twips.
constexpr int kWindowWidth = 8200;
constexpr int kWindowHeight = 3315; // inner height
constexpr int kStripHeight = 885;
constexpr int kLineLeft = 210;
constexpr int kFirstLineTop = 90;
constexpr int kLineStep = 240;

QString description(const WebServer& w)
{
    QString d = GetResString(TxtGateway);
    if (!w.Etichetta.isEmpty() && w.Etichetta != w.IP) {
        // A label that begins with the word ("Gateway", "Gateway hall")
        // takes its place rather than repeating it.
        const bool named = w.Etichetta.startsWith(d, Qt::CaseInsensitive) &&
                           (w.Etichetta.size() == d.size() || w.Etichetta.at(d.size()).isSpace());
        d = named ? w.Etichetta : d + QLatin1Char(' ') + w.Etichetta;
    }
    if (w.AddressMode != 0)
        d += QLatin1Char(' ') + GetResString(TxtUnivocalCode) + QLatin1Char(':') +
             QString::number(w.SystemAddress);
    else
        d += QStringLiteral(" IP:") + w.IP;
    return d;
}

QString counted(int id, int count, int total)
{
    return GetResString(id)
        .replace(QStringLiteral("%1"), QString::number(count))
        .replace(QStringLiteral("%2"), QString::number(total));
}

enum class RowState
{
    NotAvailable,
    Updating,
    Updated
};

void showRow(FlexGrid& g, int r, RowState state, const WebServer& w)
{
    switch (state) {
    case RowState::NotAvailable:
    case RowState::Updated: {
        const bool offline = state == RowState::NotAvailable;
        g.setTextMatrix(r, 1, QStringLiteral("-"));
        g.setTextMatrix(r, 2, GetResString(offline ? TxtConnecting : TxtUpdated));
        g.setCell(FlexGrid::CellForeColor, r, 2, r, 2, offline ? kRed : kGreen);
        g.setCell(FlexGrid::CellFontBold, r, 2, r, 2, true);
        g.setCell(FlexGrid::CellFontItalic, r, 2, r, 2, offline);
        break;
    }
    case RowState::Updating: {
        // A step past its total shows the total.
        const int s = qMin(w.SysStepUPD, w.TotalSys2UPD);
        const int o = qMin(w.CurObjStep, w.Obj4Step);
        g.setTextMatrix(r, 1,
                        QString::number(s) + QLatin1Char('/') + QString::number(w.TotalSys2UPD) +
                            QLatin1Char(' ') + w.CurSysUPDstr);
        g.setTextMatrix(r, 2, QString::number(o) + QLatin1Char('/') + QString::number(w.Obj4Step));
        g.setCell(FlexGrid::CellForeColor, r, 2, r, 2, kBlack);
        break;
    }
    }
    g.setCell(FlexGrid::CellFontBold, r, 1, r, 1, true);
}

QLabel* summaryLine(QWidget* strip, int index)
{
    auto* l = PlainText::label(new QLabel(strip));
    l->move(Twips::toPixels(kLineLeft), Twips::toPixels(kFirstLineTop + index * kLineStep));
    l->resize(Twips::toPixels(kWindowWidth - 2 * kLineLeft), Twips::toPixels(kLineStep));
    return l;
}

} // namespace

frmStatus::frmStatus(QWidget* mainWindow) : m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmStatus"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(this, TxtTitle);
    m_flex = new FlexGrid(this);
    m_flex->setObjectName(QStringLiteral("flex"));
    m_flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_ko = summaryLine(m_picture1, 0);
    m_ko->setObjectName(QStringLiteral("lblServerKO"));
    m_wait = summaryLine(m_picture1, 1);
    m_wait->setObjectName(QStringLiteral("lblServerWait"));
    m_ok = summaryLine(m_picture1, 2);
    m_ok->setObjectName(QStringLiteral("lblServerOK"));
    m_timer.setInterval(RefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &frmStatus::Timer1_Timer);
    m_closing.setSingleShot(true);
    m_closing.setInterval(ClosesAfterUpdatedMs);
    connect(&m_closing, &QTimer::timeout, this, &QWidget::close);
}

void frmStatus::Load()
{
    LocalizeForm(this);
    InitGrid();
    ReadPos();
    m_timer.start();
}

void frmStatus::InitGrid()
{
    // Owned by the main window it stays above it, whoever showed it.
    const Qt::WindowFlags flags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setOwnerKeepingPlace(this, m_main, flags);
    setFixedSize(Twips::toPixels(kWindowWidth), Twips::toPixels(kWindowHeight));

    FlexGrid& g = *m_flex;
    g.setRows(1);
    g.setFixedRows(1);
    g.setVisible(true);
    g.setFixedCols(0);
    g.setCols(3);
    g.setRows(1);
    g.setColAlignment(0, kLeftCenter);
    g.setColAlignment(1, kCenterCenter);
    g.setColAlignment(2, kCenterCenter);
    g.setBackColorFixed(kHeaderBack);
    g.setRowHeightMin(kRowHeightTwips);

    m_picture1->setGeometry(0, height() - Twips::toPixels(kStripHeight), width(),
                            Twips::toPixels(kStripHeight));
    g.setGeometry(0, 0, width(), height() - m_picture1->height());

    const int headers[] = {TxtPlant, TxtStep, TxtProgress};
    for (int c = 0; c < 3; ++c) {
        g.setTextMatrix(0, c, GetResString(headers[c]));
        g.setCell(FlexGrid::CellFontBold, 0, c, 0, c, true);
    }
    g.setColWidthTwips(0, 3500);
    g.setColWidthTwips(1, 2000);
    g.setColWidthTwips(2, 2100);
}

void frmStatus::ReadPos()
{
    readWindowPosition(this, kSection);
}

void frmStatus::Timer1_Timer()
{
    int r = 0, notAvailable = 0, updating = 0, updated = 0, total = 0;
    FlexGrid& g = *m_flex;
    if (const auto registry = gl().glWebServers) {
        total = registry->Count();
        for (const auto& item : *registry) {
            const WebServer& w = *item;
            ++r;
            // A row is written once; a later change of label or address
            // does not rewrite it.
            if (g.Rows() <= r) {
                g.setRows(r + 1);
                g.setTextMatrix(r, 0, description(w));
            }
            if (!w.IsOnLine) {
                showRow(g, r, RowState::NotAvailable, w);
                ++notAvailable;
                continue;
            }
            if (g.Rows() <= r)
                continue;
            if (w.TotalSys2UPD == -1) {
                showRow(g, r, RowState::NotAvailable, w);
                ++notAvailable;
            } else if (w.SysStepUPD == w.TotalSys2UPD && w.FrameStepUPD == w.CounterStepUPD) {
                showRow(g, r, RowState::Updated, w);
                ++updated;
            } else {
                showRow(g, r, RowState::Updating, w);
                ++updating;
            }
        }
    }
    m_ko->setText(counted(TxtNotAvailable, notAvailable, total));
    m_wait->setText(counted(TxtUpdating, updating, total));
    m_ok->setText(counted(TxtUpdatedCount, updated, total));
    if (total == 0 || updated < total)
        m_closing.stop();
    else if (!m_closing.isActive())
        m_closing.start();
}

void frmStatus::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        placeOpening(this);
}

void frmStatus::closeEvent(QCloseEvent* e)
{
    if (!m_unloaded) {
        m_unloaded = true;
        m_timer.stop();
        m_closing.stop();
        writeWindowPosition(this, kSection);
    }
    QWidget::closeEvent(e);
}
