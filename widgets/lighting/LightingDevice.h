#pragma once

#include "platform/OwnState.h"
#include "widgets/common/DeviceWidget.h"
#include "widgets/lighting/AlarmStep.h"
#include "widgets/lighting/FrameMatch.h"

#include <QDateTime>
#include <QVariant>

// What the light actuator and the shutter mover share: one device of the bus
// at a point address (ambient and light point, groups, bus level and
// interface), a state code shown as a picture, the alarms of its states, the
// state request of the state-update sequencer, and the reactions to the bus
// link going online or offline and to its gateway going offline.
class LightingDevice : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(QString PortIp READ PortIp WRITE setPortIp)
    Q_PROPERTY(int LivelloZBL READ LivelloZBL WRITE setLivelloZBL)
    Q_PROPERTY(int AddInterFaceZBL READ AddInterFaceZBL WRITE setAddInterFaceZBL)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(int Configuratore_A READ Configuratore_A WRITE setConfiguratore_A)
    Q_PROPERTY(int Configuratore_PL READ Configuratore_PL WRITE setConfiguratore_PL)
    Q_PROPERTY(int Configuratore_M READ Configuratore_M WRITE setConfiguratore_M)
    Q_PROPERTY(int Configuratore_G1 READ Configuratore_G1 WRITE setConfiguratore_G1)
    Q_PROPERTY(int Configuratore_G2 READ Configuratore_G2 WRITE setConfiguratore_G2)
    Q_PROPERTY(int Configuratore_G3 READ Configuratore_G3 WRITE setConfiguratore_G3)
    Q_PROPERTY(QString Gruppi READ Gruppi WRITE setGruppi)
    Q_PROPERTY(bool Azionabile READ Azionabile WRITE setAzionabile)
    Q_PROPERTY(bool MonoDirezionale READ MonoDirezionale WRITE setMonoDirezionale)
    Q_PROPERTY(bool AllarmGUASTO READ AllarmGUASTO WRITE setAllarmGUASTO)
    Q_PROPERTY(QString PictureUnknow READ PictureUnknow WRITE setPictureUnknow)
    Q_PROPERTY(QString PictureGuasto READ PictureGuasto WRITE setPictureGuasto)
    Q_PROPERTY(int TipoIMM READ TipoIMM WRITE setTipoIMM)
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(int Status READ Status)
    Q_PROPERTY(QString ID_EVENTO READ ID_EVENTO WRITE setID_EVENTO)
    Q_PROPERTY(bool IsAllarmed READ IsAllarmed)
    Q_PROPERTY(int IsMasterAllarm MEMBER IsMasterAllarm)
    Q_PROPERTY(int ALLARM_IN_ACTION MEMBER ALLARM_IN_ACTION)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(bool Enabled READ ownEnabled)
    Q_PROPERTY(int BorderStyle READ BorderStyle)
    Q_PROPERTY(bool AutoSize READ AutoSize)

public:
    // The widget's own setting, whatever its parents are.
    bool ownEnabled() const { return OwnState::enabled(this); }
    // -1 when this widget reports the alarms of its address and gateway,
    // 1 when another one does, 0 until the project check at run start.
    int IsMasterAllarm = 0;
    // The code of the alarm open now; 0 when none is.
    int ALLARM_IN_ACTION = 0;

    QString PortIp() const { return m_portIp; }
    // An empty text is ignored; any other becomes the text of its leading number.
    void setPortIp(const QString& v);
    int LivelloZBL() const { return m_address.LivelloZBL; }
    void setLivelloZBL(int v);
    int AddInterFaceZBL() const { return m_address.AddInterFaceZBL; }
    void setAddInterFaceZBL(int v);
    // The program version as the bus link reports it; it cannot be set.
    QString Version() const;

    int Configuratore_A() const { return m_address.A; }
    void setConfiguratore_A(int v);
    int Configuratore_PL() const { return m_address.PL; }
    void setConfiguratore_PL(int v);
    int Configuratore_M() const { return m_address.M; }
    void setConfiguratore_M(int v);
    // Group numbers of older projects; the loader folds them into Gruppi.
    int Configuratore_G1() const { return m_g1; }
    void setConfiguratore_G1(int v);
    int Configuratore_G2() const { return m_g2; }
    void setConfiguratore_G2(int v);
    int Configuratore_G3() const { return m_g3; }
    void setConfiguratore_G3(int v);
    // The groups in the stored form "|3|7|", kept as given.
    QString Gruppi() const { return m_address.Gruppi; }
    void setGruppi(const QString& v);

    bool Azionabile() const { return m_azionabile; }
    virtual void setAzionabile(bool v);
    bool MonoDirezionale() const { return m_monoDirezionale; }
    void setMonoDirezionale(bool v);
    bool AllarmGUASTO() const { return m_allarmGuasto; }
    void setAllarmGUASTO(bool v);
    QString PictureUnknow() const { return m_pictureUnknow; }
    void setPictureUnknow(const QString& v);
    QString PictureGuasto() const { return m_pictureGuasto; }
    void setPictureGuasto(const QString& v);

    int TipoIMM() const { return m_tipoIMM; }
    void setTipoIMM(int v);
    quint32 MaskColor() const { return statePictureMask(); }
    void setMaskColor(quint32 v);

    int Status() const { return m_status; }
    QString ID_EVENTO() const { return m_idEvento; }
    void setID_EVENTO(const QString& v);
    bool IsAllarmed() const { return m_isAllarmed; }
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int v);
    int BorderStyle() const { return 0; }
    bool AutoSize() const { return m_autoSize; }

    QString gatewayPort() const override { return m_portIp; }

    // The state request of the state-update sequencer for the WHERE it
    // hands over. Only on the local network: marks the widget unknown
    // (unless it is one-way) and, when ActSendOpen, sends the request on
    // queue 3 with the tag "PP,<CounterStep>,<CounterOBJ>" after counting
    // CounterStep up by one. Always false.
    Q_INVOKABLE bool VerStato(const QString& Byte1, int& CounterStep, int CounterOBJ = 0,
                              bool ActSendOpen = true);
    Q_INVOKABLE bool VerStato(const QString& Byte1);

    // The address as the frame matching reads it.
    const FrameMatch::DeviceAddress& deviceAddress() const { return m_address; }

    // Lays the widget out and paints the picture of its state.
    virtual void Layout() = 0;
    void reskin() override
    {
        LoadSkin();
        Layout();
    }

    // While held (the holds are counted), a layout's picture waits for the
    // last release: a restore that sets many members lays the widget out at
    // each, and only the picture of the last layout would stay. Any other
    // painting first paints what waits, so the widget ends as without a hold.
    void holdLayoutPicture() { ++m_layoutPictureHolds; }
    void releaseLayoutPicture()
    {
        if (m_layoutPictureHolds > 0 && --m_layoutPictureHolds == 0)
            paintHeldLayout();
    }

    // The widget sizes itself (its layout); a container asks for that size.
    QSize sizeHint() const override { return size(); }

signals:
    // Events to the sheet, in the order the sheet's handlers know them.
    void ChangeStato(int Stato);
    void RxFrame(int Tipo, const QString& Byte1, const QString& Byte2, const QString& Byte3,
                 const QString& Byte4);
    void AttMouseDown(int Button, int Shift, float X, float Y);
    void AttMouseUP(int Button, int Shift, float X, float Y);
    void AttMouseMove(int Button, int Shift, float X, float Y);
    // Action -1: the alarm CodeAllarm begins; 0: it ends.
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm);

protected:
    // initialState: the state code of a new widget.
    LightingDevice(int initialState, QWidget* parent);

    // The WHO of the state request (1 lighting, 2 automation).
    virtual int requestWho() const = 0;
    // The frames the kind takes; the bus link hands it only those that
    // may address it (FrameMatch::interestOf).
    virtual FrameMatch::Family frameFamily() const = 0;
    FrameInterest frameInterest() const override;
    // The state a stopped bus link leaves the widget in.
    virtual int offlineState() const = 0;
    // Paints the picture of the current state.
    virtual void paintState() = 0;
    bool layoutPictureHeld() const { return m_layoutPictureHolds > 0; }
    // Paints the picture a held layout left waiting, if any.
    virtual void paintHeldLayout() {}
    // After a change of state has been painted, before its alarms.
    virtual void stateEntered(int /*code*/) {}
    virtual AlarmStep alarmStepFor(int code) const = 0;
    virtual int alarmTextId(int code) const = 0;
    // What a press at `twips` sends; called only while the widget may command.
    virtual void pressCommand(const QPointF& twips) = 0;
    // Extra reset when the bus link stops (before the layout).
    virtual void offlineReset() {}

    // Moves the widget to a state: paints it and handles the alarms of the
    // change when the widget reports for its address while online.
    void SetStatus(int code);
    // The state code without painting or alarms (store and offline reset).
    void storeStatus(int code) { m_status = code; }

    // True while online, operable and addressed (A or PL not 0).
    bool mayCommand() const;
    // A press on the widget at `twips` (its own coordinates): the command,
    // then AttMouseDown; ignored altogether while another press is handled.
    void handlePress(const QPointF& twips, int Button, int Shift);
    bool busy() const { return m_busy; }
    void setBusy(bool b) { m_busy = b; }

    // Sends a command on queue 1 without a tag.
    void sendCommand(const QString& frame);
    // One line of the activity log from its ten texts (nothing for none).
    static void writeActivity(const QStringList& texts);

    // Store keys shared by both kinds.
    void readAddressKeys(const PropertyBag& bag);
    void writeAddressKeys(PropertyBag& bag) const;
    void readLevelKeys(const PropertyBag& bag);
    void writeLevelKeys(PropertyBag& bag) const;
    void readPortKey(const PropertyBag& bag);
    void writePortKey(PropertyBag& bag) const;
    void resetCommonFields();

    void storeTipoIMM(int v) { m_tipoIMM = v; }
    void storeIsAllarmed(bool v) { m_isAllarmed = v; }
    void storeAzionabile(bool v) { m_azionabile = v; }
    void storeMonoDirezionale(bool v) { m_monoDirezionale = v; }
    void storeAllarmGUASTO(bool v) { m_allarmGuasto = v; }
    void storeAutoSize(bool v) { m_autoSize = v; }
    void storeIdEvento(const QString& v) { m_idEvento = v; }
    void storeVersionText(const QString& v) { m_versionText = v; }
    const QString& versionText() const { return m_versionText; }

    // A setter of a picture file: stores, notifies, lays out.
    void setPictureFile(QString& field, const QString& v, const char* key);
    // A plain setter: stores and notifies.
    template <typename T> void setPlain(T& field, const T& v, const char* key)
    {
        field = v;
        notifyChanged(QString::fromLatin1(key));
    }

    // The number a skin value gives: its leading number, halves to even.
    static int skinNumber(const QVariant& value);

    void onOnline(bool Status) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyAlarmStep(const AlarmStep& step, int code);

    FrameMatch::DeviceAddress m_address;
    int m_g1 = 0, m_g2 = 0, m_g3 = 0;
    QString m_portIp;
    QString m_versionText;
    bool m_azionabile = true;
    bool m_monoDirezionale = false;
    bool m_allarmGuasto = false;
    QString m_pictureUnknow, m_pictureGuasto;
    int m_tipoIMM = 1;
    int m_status;
    QString m_idEvento;
    bool m_isAllarmed = false;
    int m_mousePointer = 0;
    bool m_autoSize = true;
    bool m_busy = false;
    int m_layoutPictureHolds = 0;
};
