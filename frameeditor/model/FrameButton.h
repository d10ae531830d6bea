#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// What the frame command editor needs of a frame button: its properties
// read and written by name. The caller that opens the editor gives it one
// (over the sheet's element, or a stand-in in tests).
class FrameButtonAccess
{
public:
    virtual ~FrameButtonAccess() = default;
    // False when the button has no such property; out is then untouched.
    virtual bool read(const QString& name, QVariant& out) const = 0;
    // False when the button has no such property or refuses the value.
    virtual bool write(const QString& name, const QVariant& value) = 0;
};

// One property write of OK's write-back; the list keeps the order in which
// the button must receive them (it re-examines its frames and lays itself
// out again on some of them).
struct PropertyWrite
{
    QString name;
    QVariant value;
    bool operator==(const PropertyWrite&) const = default;
};
using PropertyWrites = QList<PropertyWrite>;

// Writes the list in order; a write the button refuses is skipped and the
// next runs. Returns how many writes changed a value the button held (a
// value it reads back differently afterwards counts as changed too).
int applyWrites(FrameButtonAccess& button, const PropertyWrites& writes);

// What the editor reads of a button when it opens. A read that fails
// keeps the value given here.
struct LoadedButton
{
    bool IsCiclicoDWN = false;
    bool IsCiclicoUP = false;
    qint32 ISPULLDWN = 0;
    qint32 ISPULLUP = 0;
    qint32 DelayActionDWN = 0;
    qint32 DelayActionUP = 0;
    qint32 Param1 = 0;
    qint32 Param2 = 0;
    bool EnableRegDWN = false;
    bool EnableRegUP = false;
    QString OPENCMDdwn;
    QString OPENCMDUp;
    // The slider settings, read by the lighting decoder.
    bool SeguiDimmer = false;
    bool VediSlider = false;
    qint32 SliderPos = 0;
    // Kept for a stored text confirmed unchanged on the custom tab.
    bool IsDimmer100 = false;
    bool CMD_Doppio = false;
};

LoadedButton readButton(const FrameButtonAccess& button);

// The frame settings that the property window copies from the edited
// button to the other selected frame buttons, in copy order.
QStringList copiedFrameSettings();
