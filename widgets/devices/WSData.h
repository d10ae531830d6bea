#pragma once

#include "platform/MouseCodes.h"
#include "platform/OleColor.h"
#include "widgets/common/WidgetClock.h"
#include "widgets/devices/DeviceFrame.h"
#include "widgets/devices/GatewayReplies.h"

#include <QDateTime>
#include <QFont>
#include <QVariant>
#include <functional>

class QLabel;
class QTimer;

// The gateway status panel: one gateway on a sheet. Its back colour tells
// whether the gateway answers (green), does not answer or is switched off
// (red), or monitoring has ended (silver); it shows the gateway's date and
// running time. In run mode it polls its gateway, keeps the values it learns
// as text lines for the gateway console, and runs its own clock between
// replies.
class WSData : public DeviceFrame, public MouseCodes::ShowsPointer
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(int TimeRefresh READ TimeRefresh WRITE setTimeRefresh)
    Q_PROPERTY(bool VediIP READ VediIP WRITE setVediIP)
    Q_PROPERTY(bool VediMAC READ VediMAC WRITE setVediMAC)
    Q_PROPERTY(bool VediMASK READ VediMASK WRITE setVediMASK)
    Q_PROPERTY(bool Attivo READ Attivo WRITE setAttivo)
    Q_PROPERTY(bool Disabled READ Disabled WRITE setDisabled)
    Q_PROPERTY(bool DisableRic READ DisableRic WRITE setDisableRic)
    Q_PROPERTY(quint32 ForecolorDati READ ForecolorDati WRITE setForecolorDati)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool StatusOnLine READ StatusOnLine)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QVariant Data READ Data WRITE setData)
    Q_PROPERTY(QString Ora READ Ora WRITE setOra)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(QVariant LastRun READ lastRunMember WRITE setLastRunMember)
    Q_PROPERTY(QString IPmeas MEMBER IPmeas)
    Q_PROPERTY(QString MASKmeas MEMBER MASKmeas)
    Q_PROPERTY(QString MACmeas MEMBER MACmeas)
    Q_PROPERTY(QString IDCODEmeas MEMBER IDCODEmeas)
    Q_PROPERTY(QString TIPOmeas MEMBER TIPOmeas)
    Q_PROPERTY(QString VERFRWmeas MEMBER VERFRWmeas)
    Q_PROPERTY(QString UPTIMEmeas MEMBER UPTIMEmeas)
    Q_PROPERTY(QString ID_EVENTO MEMBER ID_EVENTO)

public:
    explicit WSData(QWidget* parent = nullptr);
    ~WSData() override;

    // The moment of the last poll; null makes the next due tick poll
    // everything (the gateway console clears it to force a poll).
    QDateTime LastRun;
    // LastRun by name: 0 for none; writing 0 (or anything but a date-time)
    // asks for the full poll.
    QVariant lastRunMember() const;
    void setLastRunMember(const QVariant& v);
    QString IPmeas, MASKmeas, MACmeas, IDCODEmeas, TIPOmeas, VERFRWmeas, UPTIMEmeas;
    // The open alarm record, kept by the page.
    QString ID_EVENTO;

    int TimeRefresh() const { return m_timeRefresh; }
    void setTimeRefresh(int v);
    bool VediIP() const { return m_vediIP; }
    void setVediIP(bool v);
    bool VediMAC() const { return m_vediMAC; }
    void setVediMAC(bool v);
    bool VediMASK() const { return m_vediMASK; }
    void setVediMASK(bool v);
    bool Attivo() const { return m_attivo; }
    void setAttivo(bool v);
    bool Disabled() const { return m_disabled; }
    void setDisabled(bool v);
    bool DisableRic() const { return m_disableRic; }
    void setDisableRic(bool v);
    // Kept for the project and the clipboard; it colours nothing.
    quint32 ForecolorDati() const { return m_forecolorDati; }
    void setForecolorDati(quint32 v);
    // The panel's own back colour, which the project keeps; in run mode the
    // panel shows the colour of its link state in its place.
    quint32 BackColor() const { return m_storedBackColor; }
    void setBackColor(quint32 v);
    bool StatusOnLine() const { return shownBackColour() != Red; }
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v);
    QFont Font() const;
    void setFont(const QFont& f);
    QString FontName() const { return Font().family(); }
    void setFontName(const QString& v);
    double FontSize() const { return Font().pointSizeF(); }
    void setFontSize(double v);
    bool FontBold() const { return Font().bold(); }
    void setFontBold(bool v);
    bool FontItalic() const { return Font().italic(); }
    void setFontItalic(bool v);
    bool FontStrikethru() const { return Font().strikeOut(); }
    void setFontStrikethru(bool v);
    bool FontUnderline() const { return Font().underline(); }
    void setFontUnderline(bool v);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int v);
    // Shows the pointer; MousePointer stays as set.
    void showPointer(int pointer) override;
    // Get: the date line; set: a value that is only stored.
    QVariant Data() const;
    void setData(const QVariant& v);
    QString Ora() const;
    void setOra(const QString& v);
    // The program's version as the bus link reports it; it cannot be set.
    QString Version() const;

    // The tick of the polling timer.
    void tmrRefresh_Timer();
    QTimer* refreshTimer() const { return m_timer; }
    QLabel* dateLine() const { return m_lblDate; }
    QLabel* timeLine() const { return m_lblTime; }

    // The clock the panel reads (local date-time and a millisecond tick
    // counter); the system's unless a test sets its own.
    using Clock = WidgetClock;
    void setClock(Clock c);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

signals:
    // Declared for the page, which follows it on every kind; the panel
    // raises it nowhere.
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm);

protected:
    quint32 designBackColour() const override { return m_storedBackColor; }
    void onOnline(bool Status) override;
    void onReceivedFrom(const QString& Tipo, const QString& RemotePort, const QString& PwdOpen,
                        const QVector<BusFrame>& frames, const QString& TAG) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;
    QRegion shownBesidePicture() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void decodeFirst(const QVector<BusFrame>& frames, const QString& RemoteHost,
                     const QString& PwdOpen);
    void clockStep();
    void setLines(const GatewayReplies::ValueLines& l);
    GatewayReplies::ValueLines lines() const;
    void applyFont(const QFont& f, const char* key);
    void setFontFlag(void (QFont::*set)(bool), bool v, const char* key);
    void showUnknownLines();
    bool concernsPanel(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen) const;
    void send(const QString& frame);

    QLabel* m_lblDate;
    QLabel* m_lblTime;
    QTimer* m_timer;
    Clock m_clock;

    int m_timeRefresh = 1;
    bool m_vediIP = true, m_vediMAC = true, m_vediMASK = true;
    bool m_attivo = false;
    bool m_disabled = false;
    bool m_disableRic = false;
    quint32 m_forecolorDati = 255;
    quint32 m_foreColor = 16711680;
    int m_mousePointer = 0;
    quint32 m_storedBackColor = OleColor::ButtonFace;
    QVariant m_data = 0;
    QString m_portIp;

    bool lcLinkOnline = false;
    bool lcStaticAsked = false;
    QDate lcGatewayDate;
    QTime lcGatewayTime;
    QDate lcLocalDate;
    qint64 lcDayOffset = 0;
    QTime lcLocalTime;
    qint64 lcTickAtTime = 0;
    qint64 lcSecondOffset = 0;
    bool lcSynthesizing = false;
};
