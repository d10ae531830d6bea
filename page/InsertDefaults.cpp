/*
 * Turns an element kind's lists of settings into property values, for a sheet's template and for a
 * newly inserted widget. Both walks share memberValue, which yields typed values and falls back on
 * storeText for texts and fonts; the template's store takes storeText's result alone. Each call of
 * ApplyInsertSettings covers one stage, before or after the widget is shown, and within a stage
 * later settings override earlier ones for the same member.
 */
#include "page/InsertDefaults.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/Grid.h"
#include "page/SheetControl.h"
#include "widgets/common/StoreValues.h"

#include <QFont>
#include <QMetaObject>

namespace {

QFont tahoma(double points)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    return f;
}

// "Camera 2-1": the kind's text, the sheet number and the index.
QString numberedLabel(int textId, int sheetNumber, int index)
{
    return GetResString(textId) + QLatin1Char(' ') + QString::number(sheetNumber) +
           QLatin1Char('-') + QString::number(index);
}

// A setting as the store keeps it: text.
QString storeText(const KindSetting& s)
{
    switch (s.how) {
    case KindSetting::Text:
        return QString::fromLatin1(s.text);
    case KindSetting::TextId:
        return GetResString(int(s.number));
    case KindSetting::Flag:
        return PropertyBag::boolText(s.number != 0);
    case KindSetting::Number:
    case KindSetting::Colour:
        return QString::number(s.number);
    case KindSetting::Font:
    case KindSetting::BoldFont: {
        // Font sizes are kept in hundredths of a point: 825 gives 8.25.
        QFont f = tahoma(double(s.number) / 100);
        if (s.how == KindSetting::BoldFont)
            f.setBold(true);
        return StoreValues::fontText(f);
    }
    // This label needs a sheet number and an index, which are not passed here, so the result is
    // empty; memberValue builds it itself.
    case KindSetting::NumberedLabel:
        break;
    }
    return {};
}

// A setting as a member takes it: a Boolean, a number or a text.
QVariant memberValue(const KindSetting& s, int sheetNumber, int index)
{
    switch (s.how) {
    case KindSetting::Flag:
        return s.number != 0;
    case KindSetting::Number:
        return int(s.number);
    case KindSetting::Colour:
        // Unsigned, so that a colour with its top bit set does not turn negative.
        return quint32(s.number);
    case KindSetting::NumberedLabel:
        return numberedLabel(int(s.number), sheetNumber, index);
    default:
        return storeText(s);
    }
}

void apply(WidgetControl& w, KindSettings settings, int sheetNumber, int index)
{
    for (const KindSetting& s : settings)
        w.setMember(QString::fromLatin1(s.member), memberValue(s, sheetNumber, index));
}

} // namespace

void InitTemplate(const ElementKind& kind, ElementTemplate& tmpl)
{
    tmpl = ElementTemplate();
    tmpl.size = QSize(kind.templateWidth, kind.templateHeight);
    for (const KindSetting& s : kind.templateStore)
        tmpl.store.set(QString::fromLatin1(s.member), storeText(s));
    // A template has no sheet or index of its own, so a numbered label would end in "0-0".
    for (const KindSetting& s : kind.templateMembers)
        tmpl.setMember(QString::fromLatin1(s.member), memberValue(s, 0, 0));
}

void ApplyInsertSettings(WidgetControl& w, const ElementKind& kind, int subCode, int sheetNumber,
                         int index, bool afterVisible)
{
    if (!afterVisible) {
        if (kind.gridSquare) {
            const int U = Grid::usableUnit(gl().glGridStep);
            // Two grid steps each way: a unit of 8 gives 16 by 16 pixels, in twips. Set first, so
            // the row's own size settings can still replace it.
            w.setWidth(Grid::TwipsPerPixelX * 2 * U);
            w.setHeight(Grid::TwipsPerPixelY * 2 * U);
        }
        apply(w, kind.insertBefore, sheetNumber, index);
        return;
    }
    apply(w, kind.insertAfter, sheetNumber, index);
    if (const KindToolEntry* tool = kind.toolOfSubCode(subCode)) {
        apply(w, tool->settings, sheetNumber, index);
        // Called by name, and only after the tool's settings are in place, so the method finds
        // them applied.
        if (kind.afterEntry)
            if (QWidget* widget = w.widget())
                QMetaObject::invokeMethod(widget, kind.afterEntry);
    } else {
        apply(w, kind.insertWithoutEntry, sheetNumber, index);
    }
}
