#include "page/InsertDefaults.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/Grid.h"
#include "page/SheetControl.h"
#include "platform/OleColor.h"
#include "widgets/common/StoreValues.h"

#include <QFont>

#include <QMetaObject>

namespace {

constexpr quint32 kMagenta = 0xFF00FF;

void setColor(PropertyBag& bag, const char* key, quint32 colour)
{
    bag.set(QString::fromLatin1(key), QString::number(colour));
}

QFont tahoma(double points)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    return f;
}

// "Camera 2-1": the kind's text, the sheet number and the index.
QString numberedLabel(int textId, int sheetNumber, int index)
{
    return GetResString(textId) + QLatin1Char(' ') + QString::number(sheetNumber) + QLatin1Char('-') +
           QString::number(index);
}

struct Frames
{
    int subCode;
    const char* down;
};
// The down frame of a new frame button by the family of its tool.
constexpr Frames kFrameButtonFrames[] = {
    {0, "*0*1*11##"},   {1, "*1*0*0##"},     {2, "*2*0*0##"},    {3, "*3*2*#1##"},
    {4, "*4*303*#0##"}, {6, "*6*0*4000##"},  {16, "*16*13*0##"}, {25, "*25*12*10##"},
};

void frameButtonFrames(WidgetControl& w, int subCode)
{
    QString down;
    for (const Frames& f : kFrameButtonFrames)
        if (f.subCode == subCode)
            down = QString::fromLatin1(f.down);
    w.setMember(QStringLiteral("OPENCMDdwn"), down);
    if (subCode != 25)
        return;
    w.setMember(QStringLiteral("OPENCMDUp"), QStringLiteral("*25*11#0*10##"));
    w.setMember(QStringLiteral("Param1"), 1);
    w.setMember(QStringLiteral("Param2"), 1);
    w.setMember(QStringLiteral("ISPULLDWN"), 4);
    w.setMember(QStringLiteral("ISPULLUP"), 4);
    w.setMember(QStringLiteral("CMD_Doppio"), true);
}

} // namespace

void InitTemplate(const ElementKind& kind, ElementTemplate& tmpl)
{
    tmpl = ElementTemplate();
    tmpl.size = QSize(kind.templateWidth, kind.templateHeight);
    PropertyBag& bag = tmpl.store;
    const QString name = kind.name();
    if (name == QLatin1String("ComandoW")) {
        bag.set(QStringLiteral("CaptionDown"), GetResString(997));
        bag.set(QStringLiteral("CaptionUp"), GetResString(998));
        setColor(bag, "BackColorUp", 0xE4E2DF);
        setColor(bag, "BackColorDown", 0xE4E2DF);
        bag.set(QStringLiteral("VisibleUp"), PropertyBag::boolText(false));
        bag.set(QStringLiteral("Font"), StoreValues::fontText(tahoma(8.25)));
        bag.set(QStringLiteral("SliderHeight"), QStringLiteral("300"));
        bag.set(QStringLiteral("PercSliderHeight"), QStringLiteral("0"));
        setColor(bag, "Backover", 0xCBC7C8);
        bag.set(QStringLiteral("PicturePosition"), QStringLiteral("3"));
        setColor(bag, "ForeColor", 0);
    } else if (name == QLatin1String("LabelW")) {
        tmpl.setMember(QStringLiteral("Caption"), GetResString(996));
    } else if (name == QLatin1String("pctWsW")) {
        setColor(bag, "BackColor", 0x0000FF);
        setColor(bag, "MaskColor", kMagenta);
        bag.set(QStringLiteral("FontName"), QStringLiteral("MS Sans Serif"));
        bag.set(QStringLiteral("FontSize"), QStringLiteral("12"));
    } else if (name == QLatin1String("OpenClockW")) {
        setColor(bag, "BackColor", 0xC0C0C0);
        setColor(bag, "ForeColor", OleColor::ButtonText);
        bag.set(QStringLiteral("Font"), StoreValues::fontText(tahoma(9.75)));
    } else if (name == QLatin1String("SendOpenW")) {
        bag.set(QStringLiteral("Font"), StoreValues::fontText(tahoma(8.25)));
        bag.set(QStringLiteral("VediSlider"), PropertyBag::boolText(false));
        bag.set(QStringLiteral("SeguiDimmer"), PropertyBag::boolText(false));
        bag.set(QStringLiteral("SliderHeight"), QStringLiteral("300"));
        bag.set(QStringLiteral("PercSliderHeight"), QStringLiteral("0"));
        setColor(bag, "Backover", 0xCBC7C8);
        bag.set(QStringLiteral("PicturePosition"), QStringLiteral("3"));
        setColor(bag, "ForeColor", 0);
    } else if (kind.isWidget() && name != QLatin1String("PPTSTATW")) {
        setColor(bag, "MaskColor", kMagenta);
        if (name == QLatin1String("SondaW")) {
            bag.set(QStringLiteral("Font"), StoreValues::fontText(tahoma(9.75)));
        } else if (name == QLatin1String("LuxmetroW")) {
            QFont f = tahoma(6);
            f.setBold(true);
            bag.set(QStringLiteral("Font"), StoreValues::fontText(f));
        }
    }
}

void ApplyInsertSettings(WidgetControl& w, int code, int subCode, int sheetNumber, int index, bool afterVisible)
{
    auto label = [&](int textId) { w.setMember(QStringLiteral("Etichetta"), GetResString(textId)); };
    if (!afterVisible) {
        switch (code) {
        case 31:
        case 32: {
            const int U = Grid::usableUnit(gl().glGridStep);
            w.setWidth(Grid::TwipsPerPixelX * 2 * U);
            w.setHeight(Grid::TwipsPerPixelY * 2 * U);
            break;
        }
        case 39:
            w.setMember(QStringLiteral("Attivo"), true);
            w.setMember(QStringLiteral("Etichetta"), numberedLabel(259, sheetNumber, index));
            break;
        case 40:
            w.setMember(QStringLiteral("Etichetta"), numberedLabel(260, sheetNumber, index));
            break;
        case 41: label(261); break;
        case 42: label(1921); break;
        case 43:
            w.setMember(QStringLiteral("CaptionDown"), GetResString(1238));
            w.setMember(QStringLiteral("CaptionUp"), GetResString(1238));
            break;
        case 44: label(1282); break;
        case 45: label(1284); break;
        case 46: label(1286); break;
        case 47: label(1288); break;
        case 48: w.setMember(QStringLiteral("Enabled"), true); break;
        case 49: label(1832); break;
        default: break;
        }
        return;
    }
    switch (code) {
    case 33: w.setMember(QStringLiteral("lcOneTime"), true); break;
    case 38:
        w.setMember(QStringLiteral("Etichetta"), numberedLabel(258, sheetNumber, index));
        break;
    case 43:
        w.setMember(QStringLiteral("lcOneTime"), true);
        frameButtonFrames(w, subCode);
        break;
    case 49:
        if (subCode < 51 || subCode > 53)
            break;
        w.setMember(QStringLiteral("ShowLux"), subCode == 51 || subCode == 52);
        w.setMember(QStringLiteral("ShowPresence"), subCode == 51 || subCode == 53);
        if (QWidget* sensor = w.widget())
            QMetaObject::invokeMethod(sensor, "LoadSkin");
        break;
    default: break;
    }
}
