#pragma once

#include "widgets/common/HalvesButton.h"
#include "widgets/framebutton/FrameButtonFrames.h"

#include <QPointer>
#include <functional>
#include <optional>

class QTimer;

// The frame button: sends the frame texts the user programmed into its two
// halves instead of frames built from a device address. The lower half
// CmdDown carries the DWN action, the upper half CmdUp the UP action (shown
// with a double command only); a dimmer slider sld1 may stand above or
// below a single command. In run mode a half sends on its click, on its
// press and release (push modes), after a delay, on every step of a hold
// (scenario plus, push buttons) or regulates a dimmer while held; received
// frames keep its cyclic halves and its slider in step with the bus. In
// design mode it only passes the user's clicks and mouse actions to its
// sheet.
//
// The frames the halves send are kept apart from the programmed frames
// (OPENCMDdwn, OPENCMDUp): what the bus or the slider changes in run mode
// changes what is sent next, never what the project stores.
class SendOpen : public HalvesButton
{
    Q_OBJECT
    // Configuration, written by the frame command editor.
    Q_PROPERTY(QString OPENCMDdwn READ OPENCMDdwn WRITE setOPENCMDdwn)
    Q_PROPERTY(QString OPENCMDUp READ OPENCMDUp WRITE setOPENCMDUp)
    Q_PROPERTY(bool CMD_Doppio READ CMD_Doppio WRITE setCMD_Doppio)
    Q_PROPERTY(int ISPULLDWN READ ISPULLDWN WRITE setISPULLDWN)
    Q_PROPERTY(int ISPULLUP READ ISPULLUP WRITE setISPULLUP)
    Q_PROPERTY(int DelayActionDWN READ DelayActionDWN WRITE setDelayActionDWN)
    Q_PROPERTY(int DelayActionUP READ DelayActionUP WRITE setDelayActionUP)
    Q_PROPERTY(bool EnableRegDWN READ EnableRegDWN WRITE setEnableRegDWN)
    Q_PROPERTY(bool EnableRegUP READ EnableRegUP WRITE setEnableRegUP)
    Q_PROPERTY(bool IsCiclicoDWN READ IsCiclicoDWN WRITE setIsCiclicoDWN)
    Q_PROPERTY(bool IsCiclicoUP READ IsCiclicoUP WRITE setIsCiclicoUP)
    Q_PROPERTY(bool IsDimmer100 READ IsDimmer100 WRITE setIsDimmer100)
    Q_PROPERTY(int SliderPos READ SliderPos WRITE setSliderPos)
    Q_PROPERTY(int Param1 READ Param1 WRITE setParam1)
    Q_PROPERTY(int Param2 READ Param2 WRITE setParam2)
    // The halves' enabled state; "Enabled" is its store key, and names the
    // halves' state here too, never the widget's own (which stays enabled).
    Q_PROPERTY(bool Enable READ Enable WRITE setEnable)
    Q_PROPERTY(bool Enabled READ Enable WRITE setEnable)
    Q_PROPERTY(int Status READ Status)

public:
    explicit SendOpen(QWidget* parent = nullptr);
    ~SendOpen() override;

    QString OPENCMDdwn() const { return m_cmdDwn; }
    void setOPENCMDdwn(const QString& v);
    QString OPENCMDUp() const { return m_cmdUp; }
    void setOPENCMDUp(const QString& v);
    bool CMD_Doppio() const { return m_doppio; }
    void setCMD_Doppio(bool v);
    int ISPULLDWN() const { return m_pullDwn; }
    void setISPULLDWN(int v);
    int ISPULLUP() const { return m_pullUp; }
    void setISPULLUP(int v);
    int DelayActionDWN() const { return m_delayDwn; }
    void setDelayActionDWN(int v);
    int DelayActionUP() const { return m_delayUp; }
    void setDelayActionUP(int v);
    bool EnableRegDWN() const { return m_regDwn != 0; }
    void setEnableRegDWN(bool v);
    bool EnableRegUP() const { return m_regUp != 0; }
    void setEnableRegUP(bool v);
    bool IsCiclicoDWN() const { return m_ciclicoDwn; }
    void setIsCiclicoDWN(bool v);
    bool IsCiclicoUP() const { return m_ciclicoUp; }
    void setIsCiclicoUP(bool v);
    bool IsDimmer100() const { return m_dimmer100; }
    void setIsDimmer100(bool v);
    int SliderPos() const { return m_sliderPos; }
    void setSliderPos(int v);
    int Param1() const { return m_param1; }
    void setParam1(int v);
    int Param2() const { return m_param2; }
    void setParam2(int v);

    // The upper half's own setting, not what its parents make of it.
    bool Enable() const;
    void setEnable(bool v);
    // Also the tooltips of both halves, the lower one first.
    void setTagString(const QString& value) override;

    // The link state: 0 not online, 1 online, 2 the gateway reported
    // offline. Nothing is sent unless it is 1.
    int Status() const { return m_status; }

    // A click on a half, exactly as the user's click.
    Q_INVOKABLE void PressUp();
    Q_INVOKABLE void PressDown();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The run-time state, for the sheet's tools and the tests.
    const FrameButton::CmdAnalysis& analysisDown() const { return m_anDown; }
    const FrameButton::CmdAnalysis& analysisUp() const { return m_anUp; }
    // The texts the halves send now (the programmed ones until the bus or
    // the slider changes a level).
    QString sendingDown() const { return m_sendDwn; }
    QString sendingUp() const { return m_sendUp; }
    int StepCount() const { return m_stepCount; }
    bool RegDirDown() const { return m_regDirDown; }
    QString PendingStepTag() const { return m_pendingStepTag; }
    QTimer* timerDown() const { return m_tmrDWN; }
    QTimer* timerUp() const { return m_tmrUP; }
    QTimer* timerStep() const { return m_tmrStep; }
    QString timerStepTag() const { return m_stepTag; }
    // The ticks of the three timers.
    void tmrDWN_Timer();
    void tmrUP_Timer();
    void tmrStep_Timer();
    // The time of day a regulation step is tagged with, in seconds since
    // midnight; the system clock's unless a test sets its own.
    void setTimeOfDay(std::function<double()> secondsSinceMidnight);

    // Lays out the halves and the slider.
    void UserControl_Resize();

    // Whether a half's programmed frame can be sent (FrameButton::readable).
    // A half whose frame cannot be read sends nothing; in design mode it is
    // outlined in red and its tooltip says why.
    bool halfReadable(bool lower) const;

protected:
    QString skinPath() const override { return QStringLiteral("//synoptic/open_button"); }
    void onOnline(bool Status) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;
    void layoutHalves() override { UserControl_Resize(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every text of the button's gateway, frames or not: the reply that
    // frees the next regulation step may be an acknowledgement alone.
    void receiveHostText(const HostText& text) override;
    FrameInterest frameInterest() const override { return FrameInterest::everyText(); }

    FrameButton::Half halfSettings(bool lower) const;

    // The command analyses are derived from what they depend on (the
    // programmed frames, IsDimmer100, whether the upper half uses its own),
    // never from the order in which the settings were made: a half whose
    // sources changed is analysed afresh from its programmed text. What the
    // bus and the slider change in run mode stays until a source changes.
    void refreshAnalyses();
    struct AnalysisSource
    {
        QString programmed;
        bool IsDimmer100 = false;
        bool used = false;
        bool operator==(const AnalysisSource&) const = default;
    };
    AnalysisSource analysisSource(bool lower) const;
    // A half rebuilds its frames (cyclic, following the dimmer) only from a
    // text the analysis could read; any other text is sent as programmed.
    bool followsDimmer(bool lower) const;
    void linkReset();

    bool canSend() const;
    bool canSendHalf(bool lower) const;
    // Design mode: the link is not up and monitoring has not begun.
    bool designing() const;
    // Outlines the halves whose frames cannot be read while designing.
    void showUnreadable();
    QString unreadableTip(bool lower) const;
    void send(const QString& frame, const QString& tag = {});
    void clickHalf(bool lower);
    void pressHalf(bool lower, int button, int shift, double x, double y);
    void releaseHalf(bool lower, int button, int shift, double x, double y);
    void delayTimer(bool lower);
    void sliderSet(int value);
    void sliderMoved(int value);
    QPointF halfTwips(const QWidget* part, double x, double y) const;

    QPointer<QWidget> m_markDown, m_markUp; // made when first needed
    QTimer* m_tmrDWN = nullptr;
    QTimer* m_tmrUP = nullptr;
    QTimer* m_tmrStep = nullptr;

    QString m_cmdDwn, m_cmdUp;   // programmed
    QString m_sendDwn, m_sendUp; // sent now
    bool m_doppio = false;
    int m_pullDwn = 0, m_pullUp = 0;
    int m_delayDwn = 0, m_delayUp = 0;
    int m_regDwn = 0, m_regUp = 0; // -1 or 0, as stored
    bool m_ciclicoDwn = false, m_ciclicoUp = false;
    bool m_dimmer100 = false;
    int m_sliderPos = 0;
    int m_param1 = 0, m_param2 = 0;

    int m_status = 0;
    FrameButton::CmdAnalysis m_anDown, m_anUp;
    std::optional<AnalysisSource> m_sourceDown, m_sourceUp; // what the analyses were made from
    bool m_rebuildsDown = false, m_rebuildsUp = false;
    int m_delayMinutesDwn = 0, m_delayMinutesUp = 0;
    QString m_tagDWN, m_tagUP, m_stepTag;
    int m_stepCount = 0;
    bool m_regDirDown = false;
    QString m_pendingStepTag;
    std::function<double()> m_timeOfDay;
};
