#pragma once

#include "buslink/BusFrame.h"
#include "buslink/ClassZBL.h"
#include "platform/PropertyBag.h"
#include "skin/SkinCallback.h"
#include "skin/UnskinnedValues.h"

#include <QHash>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class ClassZBL;
class Connector;

// What every device widget on a sheet shares: the gateway it talks to, the
// one bus link it holds, the filter of the texts the bus link hands to every
// holder, the discovery members, the design-time property store with its
// change notice, access to its members by name, its skin callback, the
// state picture of the kinds that show one and the mouse events it passes to
// its sheet.
//
// A kind derives from this class, declares its own members as Q_PROPERTY
// (so that the project files, the property window, the clipboard and the
// skin reach them by name, letter case ignored), and implements the three
// store operations and the bus-link handlers it needs.
class DeviceWidget : public QWidget, public ISkinTarget, private HostTextReceiver
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp READ ServerIp WRITE setServerIp)
    Q_PROPERTY(QString PwdOpen READ PwdOpen WRITE setPwdOpen)
    Q_PROPERTY(int AddressMode READ AddressMode WRITE setAddressMode)
    Q_PROPERTY(int SystemAddress READ SystemAddress WRITE setSystemAddress)
    Q_PROPERTY(bool UPNPResolved READ UPNPResolved)
    Q_PROPERTY(bool InvisibleRunTime READ InvisibleRunTime WRITE setInvisibleRunTime)
    Q_PROPERTY(QString TagString READ TagString WRITE setTagString)

public:
    // The kind's skin node ("//synoptic/zbl_button" ...); empty: no skin.
    virtual QString skinPath() const { return {}; }
    // The bus-link events a kind handles (each kind its own set).
    enum BusEvent
    {
        OnlineEvent = 1,       // Online(Status)
        ReceivedEvent = 2,     // RXOpenCmd(...)
        GatewayStateEvent = 4, // UpdWSStato(...)
    };
    Q_DECLARE_FLAGS(BusEvents, BusEvent)

    ~DeviceWidget() override;

    // Gateway.
    QString ServerIp() const { return m_serverIp; }
    // Stores the text when it is four parts of one to three digits, else
    // "127.0.0.1"; notifies "ServerIp" whatever the kind's store key.
    void setServerIp(const QString& value);
    QString PwdOpen() const { return m_pwdOpen; }
    void setPwdOpen(const QString& value);
    int AddressMode() const { return m_addressMode; }
    void setAddressMode(int value);
    int SystemAddress() const { return m_systemAddress; }
    void setSystemAddress(int value);
    bool UPNPResolved() const { return m_upnpResolved; }
    bool InvisibleRunTime() const { return m_invisibleRunTime; }
    void setInvisibleRunTime(bool value);
    QString TagString() const { return m_tagString; }
    virtual void setTagString(const QString& value);

    // Discovery: the address found for the widget's system address, stored
    // as given (no check, no change notice: the store keeps what the user
    // entered). A text that is not an IPv4 address is still never dialled.
    Q_INVOKABLE void SetIP4UPNP(const QString& ServerIp);
    // Back to "127.0.0.1" through the setter (notified).
    Q_INVOKABLE void ResetIP4UPNP();
    // Back in design after a run: the address the widget had before
    // discovery found its gateway for the run, set back as quietly as
    // discovery set it; nothing when discovery gave it none.
    void forgetDiscoveredServerIp();

    // The gateway's port as the bus link is given it; kinds without a port
    // of their own use the default.
    virtual QString gatewayPort() const;

    // The common test of whether a gateway notice is about this widget's
    // gateway: by host and password when the notice has no system address
    // (below 1), else by system address and password for a widget reached
    // by system address. Exact comparisons.
    bool isOwnGateway(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen) const;

    // Design-time property store. InitProperties gives a new widget its
    // defaults; ReadProperties restores it (values go straight into the
    // fields, unchecked, and no change is notified); WriteProperties stores
    // every key with its default (a value equal to it is left out).
    virtual void InitProperties() = 0;
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    virtual void WriteProperties(PropertyBag& bag) const = 0;

    // Members by name, letter case ignored; false for a name the kind does
    // not have or a value its member refuses.
    bool setMember(const QString& name, const QVariant& value);
    bool getMember(const QString& name, QVariant& value) const;

    // Skin: applies the kind's skin node; the loader calls SetProp back.
    Q_INVOKABLE virtual void LoadSkin();
    // The skin in place changed: applies it and shows the widget with it
    // (laid out again, the present state drawn with its pictures).
    virtual void reskin() { LoadSkin(); }
    // Forgets what skins gave the widget: the names of its state pictures,
    // the places of its parts and what its parts show go back to what a
    // widget made under a skin that gives nothing holds, until a skin is
    // applied again. Its settings among them go back too: the caller sets
    // back those it keeps.
    virtual void forgetSkin();
    // Back in design after a run: the widget shows what it shows when its
    // project is opened where a run showed a state of its device in what the
    // project keeps no state of (the back colour of its link state). What
    // its own design mode keeps from the run stays.
    virtual void showAsDesigned() {}

    // The settings among names that hold what a skin gave them: those the
    // skin in place gives (one of its entries reaches them) that still hold
    // its value, and those it does not give that still hold what an earlier
    // skin gave (as keepSkinValues noted). The skin is applied with other
    // values and with its own to find out; what the widget held is set back.
    QStringList skinOwnedSettings(const QStringList& names);
    // The settings among names that the skin in place gives, found out the
    // same way.
    QStringList skinGivenSettings(const QStringList& names);
    // Notes what the settings among names that are owned hold now as what a
    // skin gave them; the others hold what the user gave them.
    void keepSkinValues(const QStringList& names, const QStringList& owned);
    int skinArgCount() const override { return m_skinArgs; }
    bool SetProp(const SkinProp& prop) override;

    // The state picture shown (null until one was painted).
    QPixmap statePicture() const { return m_statePicture; }

    // The bus link this widget holds (never null while the widget lives).
    ClassZBL* ZBLConnection() const;
    // The last Status of the bus link's Online event.
    bool isOnline() const { return m_online; }

    // The size letter of a state picture: 1 "S", 2 "M", 3 and 4 "L", else none.
    static QString sizeLetter(int TipoIMM);
    // The side of the square picture of sizes 1 to 3 in pixels (40, 60,
    // 80); 0 for 4 (free size) and other values.
    static int pictureSidePixels(int TipoIMM);
    // The state picture file of the skin: base name, size letter, ".gif".
    static QString skinPictureFile(const QString& baseName, int TipoIMM);

signals:
    // The design-time notice that the stored value of a key changed.
    void PropertyChanged(const QString& key);

    // Mouse events of the widget's own surface, positions in twips.
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    // serverIpKey: the kind's store key of ServerIp ("ServerIp" or "ServerIP").
    DeviceWidget(const QString& serverIpKey, BusEvents events, QWidget* parent);

    // Raises PropertyChanged unless the store is being read.
    void notifyChanged(const QString& key);
    // True while ReadProperties runs (use ReadingStore around it).
    bool readingStore() const { return m_reading > 0; }
    struct ReadingStore
    {
        explicit ReadingStore(DeviceWidget& w) : m_w(w) { ++m_w.m_reading; }
        ~ReadingStore() { --m_w.m_reading; }
        DeviceWidget& m_w;
    };

    // The keys every kind stores: ServerIp under the kind's own key, PwdOpen,
    // AddressMode, SystemAddress, InvisibleRunTime and TagString.
    void readCommonKeys(const PropertyBag& bag);
    void writeCommonKeys(PropertyBag& bag) const;
    const QString& serverIpKey() const { return m_serverIpKey; }
    // Fields without setter, for the store reader and new widgets.
    // Unchecked and not notified; the bus link hands the texts of the new
    // host from then on.
    void storeServerIp(const QString& v) { assignServerIp(v); }
    void storeGateway(const QString& pwd, int addressMode, int systemAddress);
    void storeDisplay(bool invisibleRunTime, const QString& tagString);

    // Runs change and applies the kind's skin again (LoadSkin). With
    // otherNode (change chooses another node) the widget forgets what the
    // old node gave (forgetSkin) and shows what the new one gives, as one
    // made under it does; the settings among names that held what the old
    // node gave follow the new one where it gives them, and keep what they
    // held where it does not; the others, and all of them when the node
    // stays, keep what they held.
    void changeAndReskin(const QStringList& names, bool otherNode,
                         const std::function<void()>& change);
    // 5 by default; 6 for the kinds whose callback takes the entries of
    // three levels (fonts of buttons inside a part of the node).
    void setSkinArgCount(int count) { m_skinArgs = count; }
    // A skin entry set on one of the widget's parts (SetPropByType), what the
    // part held noted first for forgetSkin.
    bool setSkinPart(QObject* part, const SkinProp& p);
    UnskinnedValues& unskinnedParts() { return m_unskinned; }

    // Hands one frame text to the bus link for this widget's gateway. Sends
    // nothing (and returns -1) when the host is not an IPv4 address that can
    // be dialled. The result of the bus link otherwise (0 handed over, -100
    // while the bus service is stopped).
    int sendFrame(const QString& frame, int queue, const QString& tag = {});

    // Bus-link handlers; the base keeps the online flag and drops texts of
    // other gateways before a kind sees them.
    virtual void onOnline(bool Status);
    // A text of this widget's gateway (RemoteHost equals ServerIp exactly):
    // the frames of it that may address the widget by its frameInterest,
    // in order, split once by the bus link.
    virtual void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                            const QString& TAG);
    // The same with the port and password the text came with, for the kinds
    // that read them; by default onReceived.
    virtual void onReceivedFrom(const QString& Tipo, const QString& RemotePort,
                                const QString& PwdOpen, const QVector<BusFrame>& frames,
                                const QString& TAG);
    virtual void onGatewayState(int SystemAddress, const QString& RemoteHost,
                                const QString& PwdOpen, int StatusOnLine);

    // Positions of the widget's surface (pixels) as its sheet takes them.
    static QPointF toTwips(const QPointF& pixels);

    // State picture of the kinds that show one: the user's file when
    // userFile is not empty, else the skin picture of skinBase at the size
    // letter of TipoIMM. False (and the previous picture kept) when the
    // picture cannot be loaded.
    bool PaintStatusPicture(const QString& userFile, const QString& skinBase, int TipoIMM);
    // The colour of the state picture that is see-through (colour number,
    // red in the low byte).
    quint32 statePictureMask() const { return m_pictureMask; }
    void setStatePictureMask(quint32 colour);
    // Where the state picture is drawn, in pixels (the whole widget by default).
    void setStatePictureSize(const QSize& pixels);
    // The top left corner of the state picture inside the widget, in pixels
    // (0, 0 by default; a kind with a control beside the picture moves it).
    void setStatePictureOffset(const QPoint& pixels);
    QPoint statePictureOffset() const { return m_statePictureOffset; }
    // What stays shown beside the state picture's opaque pixels (a child
    // control below the picture); nothing by default.
    virtual QRegion shownBesidePicture() const { return {}; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The frames the bus link hands the widget: every frame by default. A
    // kind that names what addresses it must name at least every WHO and
    // WHERE its own rules take, and call frameInterestChanged whenever what
    // it names changes.
    FrameInterest frameInterest() const override { return FrameInterest::everyFrame(); }
    void frameInterestChanged();

private:
    void connectBusLink(BusEvents events);
    // The texts of this widget's gateway; the bus link hands over only
    // those of its host, registered under m_serverIp. A kind that reads the
    // raw text overrides this (and takes FrameInterest::everyText).
    void receiveHostText(const HostText& text) override;
    // Every change of the gateway address passes here, so that the
    // registration follows it.
    void assignServerIp(const QString& host);
    void applyStatePictureMask();
    // The settings among names that the skin in place gives, each with the
    // value it gives (see skinOwnedSettings).
    QList<std::pair<QString, QVariant>> probeSkin(const QStringList& names);

    std::unique_ptr<Connector> m_connector;
    QPointer<ClassZBL> m_link;
    bool m_receivesTexts = false;
    const QString m_serverIpKey;

    QString m_serverIp;
    QString m_pwdOpen;
    int m_addressMode = 0;
    int m_systemAddress = 1;
    bool m_upnpResolved = false;
    // The address discovery replaced.
    QString m_enteredServerIp;
    bool m_invisibleRunTime = false;
    QString m_tagString;
    bool m_online = false;
    int m_reading = 0;
    int m_skinArgs = 5;
    // While set, LoadSkin gives every entry another value of its type.
    bool m_otherSkinValues = false;
    // What a skin gave the settings it owns, by lower-case name.
    QHash<QString, QVariant> m_skinValues;
    UnskinnedValues m_unskinned;

    // The see-through region of a picture at a size, shared by every widget.
    static QRegion pictureRegion(const QPixmap& picture, const QSize& size, int maskColor);
    QPixmap m_statePicture;
    QSize m_statePictureSize;
    QPoint m_statePictureOffset;
    quint32 m_pictureMask = 0xC0C0C0;
    bool m_pressedOnSurface = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DeviceWidget::BusEvents)
