#pragma once

#include "project/CameraDisplays.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector>

class frmWork;

// A camera as its camera console lists it.
struct ManagedCamera
{
    QString name; // its label, or "Camera" and its number
    int number = 0;
    int level = 0;
    int sheetSlot = 0;
    QString sheetName;
};

// The name the camera console lists a camera by: its label (without control
// characters), else text 330 ("Camera"), a blank and its number.
QString CameraListName(const QString& label, int number);

// The camera manager of one gateway: what the camera console of that
// gateway shows (its display settings, kept with the project) and the
// cameras it lists. The property window shows it by its name "Camera1" and
// reaches its members by name; the gateway members are those of its
// cameras and are only read here.
class CameraManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString Tag READ Tag)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(quint32 LabelColor READ LabelColor WRITE setLabelColor)
    Q_PROPERTY(bool VediSize READ VediSize WRITE setVediSize)
    Q_PROPERTY(bool VediData READ VediData WRITE setVediData)
    Q_PROPERTY(bool VediComandi READ VediComandi WRITE setVediComandi)
    Q_PROPERTY(int NumTLC READ NumTLC)
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(QString PwdOpen READ PwdOpen)
    Q_PROPERTY(QString ServerIp READ ServerIp)
    Q_PROPERTY(int SystemAddress READ SystemAddress)
    Q_PROPERTY(int AddressMode READ AddressMode)
    Q_PROPERTY(int TipoIMM READ TipoIMM WRITE setTipoIMM)

public:
    CameraManager(QString host, QString password);

    QString Name() const { return QStringLiteral("Camera1"); }
    QString Tag() const { return {}; }
    // Its number among the project's managers, from 1.
    int Index() const { return m_index; }

    quint32 LabelColor() const { return display().labelColor; }
    void setLabelColor(quint32 v);
    bool VediSize() const { return display().showSize; }
    void setVediSize(bool v);
    bool VediData() const { return display().showDate; }
    void setVediData(bool v);
    bool VediComandi() const { return display().showCommands; }
    void setVediComandi(bool v);
    // The cameras of its list.
    int NumTLC() const { return int(cameras().size()); }
    // 0 to 7 of the camera interval list; another value is ignored.
    int Interval() const { return display().interval; }
    void setInterval(int v);
    QString PwdOpen() const { return m_password; }
    QString ServerIp() const { return m_host; }
    // Those of its first camera.
    int SystemAddress() const { return m_systemAddress; }
    int AddressMode() const { return m_addressMode; }
    // 1 to 4; another value is ignored.
    int TipoIMM() const { return display().pictureSize; }
    void setTipoIMM(int v);

    CameraDisplay display() const { return CameraDisplays::gatewayDisplay(m_host, m_password); }
    // The cameras of the gateway on every sheet, in the order the run start
    // gives them to the console, each number and level once.
    QVector<ManagedCamera> cameras() const;

private:
    friend struct CameraManagerRegistry;
    template <class F> void change(F&& f);

    QString m_host;
    QString m_password;
    int m_index = 0;
    int m_systemAddress = 0;
    int m_addressMode = 0;
};

// The cameras among the elements an edit is about to change, with the
// gateways they have. Once the edit is over (finish), the settings of a
// gateway that every camera left go to the gateway they joined, unless that
// one has settings of its own.
class CameraGatewayWatch
{
public:
    void note(QObject* element);
    void finish() const;

private:
    struct Noted
    {
        QPointer<QObject> element;
        QString host;
        QString password;
    };
    QVector<Noted> m_noted;
};

namespace CameraManagers {

// The managers of the gateways (host and password) that have cameras,
// numbered from 1 in the order the run start meets the cameras: sheets by
// slot, each sheet's elements in their order. A manager lives while its
// gateway has a camera; one whose cameras are gone is deleted.
QList<CameraManager*> all();
// Those of the gateways of the cameras on the sheet, by number.
QList<CameraManager*> ofSheet(const frmWork& sheet);
// The manager of that number; nullptr when there is none.
CameraManager* byNumber(int number);
// Whether a camera of a sheet talks to that gateway.
bool gatewayHasCameras(const QString& host, const QString& password);

// The entries that stand for a manager in the property window's object
// lists: the fixed words "Gestore Telecamere (n)" and the shown text
// "Camera management -n-"; the item data is the number.
QString listEntry(int number);
QString listText(int number);
bool isListEntry(const QString& entry);

} // namespace CameraManagers
