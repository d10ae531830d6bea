#pragma once

#include <QString>
#include <QVariant>

class QObject;

// One entry of the skin descriptor handed to a skin callback: its name as
// written, its type code, its text and the names of the elements above it,
// nearest first. argCount says how many of the arguments the entry calls for:
// 5 (up to ParentParentTag), 6 (with ParentParentParentTag), 7 (with
// ID_OBJECT) or 8 (with MyImage).
struct SkinProp
{
    QString NamePrp;
    int TypePrp = 0;
    QVariant ValuePrp;
    QString ParentTag;
    QString ParentParentTag;
    QString ParentParentParentTag;
    int ID_OBJECT = 0;
    QString MyImage;
    int argCount = 5;
};

// The skin callback of widgets and of the main window (SetProp). A target
// receives only the entries whose argCount is at most what its callback
// takes; the others are passed over, as a callback with fewer parameters
// could not accept them. The result is ignored by the loader.
class ISkinTarget
{
public:
    virtual ~ISkinTarget() = default;
    virtual int skinArgCount() const { return 5; }
    virtual bool SetProp(const SkinProp& prop) = 0;
};

// The four-argument callback of a window that applies entries to one of its
// objects (the sheet window and its drawn elements): Cin receives the entry.
class ISkinHostWindow
{
public:
    virtual ~ISkinHostWindow() = default;
    virtual bool SetProp(QObject* Cin, const QString& NamePrp, int TypePrp,
                         const QVariant& ValuePrp) = 0;
};
