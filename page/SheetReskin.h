#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class DeviceWidget;
class frmWork;
class QObject;

// A change of skin on open sheets. Device widgets are read again from their
// own stored settings, which applies the new skin as opening the project
// would. The working area and the drawn lines, shapes and labels were given
// their skin's settings when they were made and store what they show: a
// setting that still is the old skin's follows the new skin, one the user
// changed stays.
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
        QPointer<QObject> target;
        QPointer<frmWork> host;
        QString skinPath;
        QStringList skinOwned; // members that held the old skin's value
    };
    QList<Noted> m_noted;
    QList<QPointer<DeviceWidget>> m_widgets;
    QList<QPointer<frmWork>> m_sheets;
};
