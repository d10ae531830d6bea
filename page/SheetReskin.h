#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeviceWidget;
class frmWork;
class QObject;

// A change of skin on open sheets. Every element keeps what the user set
// and follows the new skin in the rest: before the change each element's
// skinned settings (the members its kind keeps, for a device widget) are
// compared with what the old skin gives it; those that still are the old
// skin's follow the new skin, the others stay as they are. A setting the old
// skin does not give is the user's, unless a device widget still holds in it
// what an earlier skin gave. What the old skin gave and the new one does not
// give, where a project does not keep it (the pictures of a widget's states,
// its parts' looks, a shape's border), goes back to what an element made
// under the new skin holds: the sheets show what they show once the project
// is opened again. Device widgets are laid out again and show their present
// state with the new pictures.
class SheetReskin
{
public:
    // With the old skin still in place: notes which skinned settings of
    // every element of the sheets still are the skin's.
    void noteBefore(const QList<frmWork*>& sheets);
    // With the new skin in place: applies it to what was noted.
    void apply();

private:
    struct Noted
    {
        QPointer<QObject> target; // where the settings are read and set
        QPointer<frmWork> host;
        QString skinPath;              // a drawn element's or the working area's node
        QPointer<DeviceWidget> widget; // or the device widget that skins itself
        QStringList members;           // the skinned settings, in the order they are set
        QStringList skinOwned;         // those that held the old skin's value
        QStringList stored;            // of a drawn element, what a project keeps of it
    };
    void applySkin(const Noted& n) const;
    QList<Noted> m_noted;
    QList<QPointer<frmWork>> m_sheets;
};
