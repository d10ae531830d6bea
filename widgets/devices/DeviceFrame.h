#pragma once

#include "widgets/common/DeviceWidget.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class WebServers;

// What the gateway panel, the controlled load, the camera, the burglar-alarm
// unit and the contact interface share on top of every device widget: their
// label, the state code and the state picture (the user's file of the state,
// or the skin's picture of it, in one of three square sizes or freely sized),
// the see-through colour of the picture, the back colour that tells the link
// state where no picture covers the widget, and the skin callback that gives
// them their picture names and see-through colour.
//
// A kind describes itself once in a FrameKind; the frame does the rest.
class DeviceFrame : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Etichetta READ Etichetta WRITE setEtichetta)
    Q_PROPERTY(int TipoIMM READ TipoIMM WRITE setTipoIMM)
    Q_PROPERTY(QString PictureOn READ PictureOn WRITE setPictureOn)
    Q_PROPERTY(QString PictureOff READ PictureOff WRITE setPictureOff)
    Q_PROPERTY(QString PictureUnknow READ PictureUnknow WRITE setPictureUnknow)
    Q_PROPERTY(int Status READ Status WRITE setStatus)
    Q_PROPERTY(int IsMasterAllarm MEMBER IsMasterAllarm)

public:
    // What differs between the kinds.
    struct FrameKind
    {
        const char* serverIpKey;  // store key of the address: "ServerIp" or "ServerIP"
        const char* skinPath;     // "//synoptic/gateway" ...
        const char* skinTag;      // the kind's own skin node, upper case; "" for none
        const char* defaultLabel; // Etichetta of a new widget
        int unknownSkinState;     // the state code drawn with the skin's UNKNOWN picture
        bool resizeAfterSkin;     // lay out again after the skin is applied
        bool silverWhenCreated;   // back colour silver from creation
        bool alarmUnitNames;      // skin names ENABLE/DISABLE in place of ON/OFF
        // The state code drawn with PictureGuasto and the skin's DAMAGE
        // picture (any other state but 0 and 1 then shows the UNKNOWN
        // one); -1: the kind has no damage picture.
        int damageState = -1;
        // The skin names the state pictures in a master and a slave set
        // ("ON_MASTER" ... "UNKNOWN_SLAVE") in place of one set.
        bool masterSlaveNames = false;
        // The arguments of the kind's skin callback: 6 takes the entries of
        // three levels (the fonts of buttons inside a node's part).
        int skinArgs = 5;
    };

    // Link-state back colours (colour numbers, red in the low byte).
    static constexpr quint32 Green = 65280;
    static constexpr quint32 Red = 255;
    static constexpr quint32 Silver = 12632256;

    // Set by the project check before run mode: -1 on the widget that
    // reports for its device, 1 on its twins, 0 while no check has run.
    int IsMasterAllarm = 0;

    QString Etichetta() const { return m_etichetta; }
    void setEtichetta(const QString& v);
    // 1 small, 2 medium, 3 large (squares of 40, 60, 80 pixels), 4 free size.
    // Any value is stored; others keep the size the widget had.
    int TipoIMM() const { return m_tipoIMM; }
    void setTipoIMM(int v);
    // The see-through colour of the state picture (the kinds that have it
    // publish it as MaskColor).
    quint32 MaskColor() const { return statePictureMask(); }
    void setMaskColor(quint32 v);

    // The user's own state pictures; an empty path means the skin's.
    QString PictureOn() const { return m_pictureOn; }
    void setPictureOn(const QString& v);
    QString PictureOff() const { return m_pictureOff; }
    void setPictureOff(const QString& v);
    QString PictureUnknow() const { return m_pictureUnknow; }
    void setPictureUnknow(const QString& v);
    // The picture of the damage state (kinds with a damageState publish it).
    QString PictureGuasto() const { return m_pictureGuasto; }
    void setPictureGuasto(const QString& v);

    int Status() const { return m_status; }
    // The state code as other parts of the program set it by name: stored
    // only; the next layout draws its picture.
    void setStatus(int code) { m_status = code; }

    // The back colour shown where no picture covers the widget.
    quint32 shownBackColour() const { return m_shownBackColour; }
    void setShownBackColour(quint32 colour);

    // The picture names the skin gave (without size letter and extension).
    enum SkinState
    {
        SkinOn,
        SkinOff,
        SkinDamage,
        SkinUnknown,
        // The slave set of the kinds with masterSlaveNames (the four above
        // are then the master set).
        SkinOnSlave,
        SkinOffSlave,
        SkinDamageSlave,
        SkinUnknownSlave,
    };
    QString skinPictureName(SkinState s) const { return m_skinNames[s]; }

    // The size of the state picture in twips, as the last layout set it.
    QSizeF pictureTwips() const { return m_pictureTwips; }

    // The resize routine: the size of the state picture by TipoIMM (the
    // widget follows it unless freely sized), then the picture of the
    // current state.
    void Layout();

    void LoadSkin() override;
    void reskin() override;
    void forgetSkin() override;
    // The back colour goes back to the one it shows in design.
    void showAsDesigned() override;
    bool SetProp(const SkinProp& prop) override;

    // The widget sizes itself (its layout); a container asks for that size.
    QSize sizeHint() const override { return size(); }

protected:
    DeviceFrame(const FrameKind& kind, BusEvents events, QWidget* parent);

    const FrameKind& frameKind() const { return m_kind; }
    // The back colour shown in design: the one the widget is made with.
    virtual quint32 designBackColour() const;
    // The program's gateway registry (the bus link's); null before there is one.
    WebServers* gatewayRegistry() const;
    QString skinPath() const override { return QString::fromLatin1(m_kind.skinPath); }

    // The state code, without painting.
    void storeStatus(int code) { m_status = code; }
    // The state the pictures follow (Status unless the kind keeps another).
    virtual int pictureState() const { return m_status; }
    // The user's picture of a state: 0 PictureOff, 1 PictureOn, the kind's
    // damage state PictureGuasto, else PictureUnknow.
    QString ownPicture(int state) const;
    // Kinds with masterSlaveNames: true while the slave set is shown.
    virtual bool showsSlaveSet() const { return false; }
    // The painter: the picture at the path, or the skin picture of
    // pictureState() when the path is empty. A picture that cannot be
    // loaded leaves the previous image.
    void PaintStatusPicture(const QString& path);
    // Paints the picture of the current state (user's first, else the skin's).
    void paintState() { PaintStatusPicture(ownPicture(pictureState())); }

    // The widget's size and the state picture's place in it (twips) for the
    // unit of TipoIMM: the square of sizes 1 to 3, or the widget's own size at
    // 4. By default the picture is the whole widget; a kind with parts beside
    // the picture (the amplifier's buttons) lays them around it.
    struct PartsGeometry
    {
        QSizeF widget;
        QRectF picture;
    };
    virtual PartsGeometry partsGeometry(const QSizeF& unit) const
    {
        return {unit, QRectF(QPointF(0, 0), unit)};
    }

    // Laid out with the picture (the burglar-alarm unit's alarm icon).
    virtual void layoutExtras() {}
    // Skin entries beyond the state pictures and the see-through colour.
    virtual void setSkinExtra(const SkinProp&) {}
    // Before the skin's picture of a state is painted (no user picture):
    // the kinds that show marks beside it clear those the state voids.
    virtual void beforeSkinPicture(int /*state*/) {}

    // Store keys of the frame, read and written one by one so that each kind
    // keeps its own order. Values are read as stored (no address check).
    enum FrameKey
    {
        KeyServerIp,
        KeyPwdOpen,
        KeyEtichetta,
        KeyTagString,
        KeyTipoIMM,
        KeyMaskColor,
        KeyInvisibleRunTime,
        KeyAddressMode,
        KeySystemAddress,
    };
    void readFrameKey(const PropertyBag& bag, FrameKey key);
    void writeFrameKey(PropertyBag& bag, FrameKey key) const;
    // The frame's values of a new widget.
    void resetFrameFields();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setPictureFile(QString& field, const QString& v, const char* key);

    const FrameKind m_kind;
    QString m_etichetta;
    int m_tipoIMM = 1;
    QString m_pictureOn, m_pictureOff, m_pictureUnknow, m_pictureGuasto;
    int m_status = 0;
    quint32 m_shownBackColour;
    QString m_skinNames[8];
    QSizeF m_pictureTwips;
    PartsGeometry m_parts;
    bool m_sized = false;
    bool m_inLayout = false;
};
