#pragma once

#include "skin/SkinCallback.h"
#include "tests/widgets/WidgetTestEnv.h"
#include "widgets/common/DeviceWidget.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

// One plain-coloured picture file per state code (1 to 4), so that a test
// can tell from the painted pixels which state a widget shows.
struct StatePictures
{
    QString on, off, unknown, fault; // states 1, 2, 3, 4
    static QColor colourOf(int state)
    {
        switch (state) {
        case 1:
            return QColor(220, 30, 30);
        case 2:
            return QColor(30, 160, 30);
        case 3:
            return QColor(30, 30, 220);
        default:
            return QColor(230, 200, 20);
        }
    }
};

inline StatePictures statePictures(const QString& folder)
{
    auto make = [&](int state) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(StatePictures::colourOf(state));
        const QString file = folder + QStringLiteral("/state%1.png").arg(state);
        img.save(file);
        return file;
    };
    return {make(1), make(2), make(3), make(4)};
}

// The colour the widget paints at a point of its own.
inline QColor shownColour(QWidget& w, const QPoint& at)
{
    return w.grab().toImage().pixelColor(at);
}

struct MemberValue
{
    const char* name;
    QVariant value;
};

// Each member read by name gives the value (compared as text).
inline void expectMembers(const DeviceWidget& w, const QList<MemberValue>& values, bool skipVersion)
{
    for (const MemberValue& m : values) {
        if (skipVersion && QLatin1String(m.name) == QLatin1String("Version"))
            continue;
        QVariant v;
        ASSERT_TRUE(w.getMember(QString::fromLatin1(m.name), v)) << m.name;
        EXPECT_EQ(v.toString(), m.value.toString()) << m.name;
    }
}

using StoreKeys = QList<QPair<QString, QString>>;

// Reads a store holding every key away from its default into the widget and
// writes it back: the same keys with the same texts come out.
inline void expectRoundTrip(DeviceWidget& w, const StoreKeys& keys)
{
    PropertyBag bag;
    for (const auto& k : keys)
        bag.set(k.first, k.second);
    w.ReadProperties(bag);
    PropertyBag back;
    w.WriteProperties(back);
    EXPECT_EQ(back.size(), int(keys.size()));
    for (const auto& k : keys)
        EXPECT_EQ(back.read(k.first), k.second) << k.first.toStdString();
}

// One entry of a skin node as the skin loader hands it to a widget.
inline SkinProp skinProp(const QString& name, int type, const QString& value, const QString& parent,
                         const QString& grandParent = {})
{
    SkinProp p;
    p.NamePrp = name;
    p.TypePrp = type;
    p.ValuePrp = value;
    p.ParentTag = parent;
    p.ParentParentTag = grandParent;
    return p;
}

// Widget tests that tell the painted state by its colour.
class LightingTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        pictures = statePictures(root());
    }
    // Gives the widget one coloured picture per state through the picture
    // properties of its states 1 to 4.
    void dress(DeviceWidget& w, const QStringList& properties)
    {
        const QString files[] = {pictures.on, pictures.off, pictures.unknown, pictures.fault};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(w.setMember(properties[i], files[i])) << properties[i].toStdString();
    }
    StatePictures pictures;
};
