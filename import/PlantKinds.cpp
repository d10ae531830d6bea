#include "import/PlantKinds.h"

#include "app/Texts.h"
#include "page/ElementFactory.h"
#include "page/ElementKinds.h"

namespace PlantImport {

namespace {

const QStringList kTagLabel{QStringLiteral("TagString"), QStringLiteral("ToolTipText")};
const QStringList kFrameLabel{QStringLiteral("Etichetta"), QStringLiteral("ToolTipText")};

} // namespace

const std::vector<PlantKind>& plantKinds()
{
    using A = AddressForm;
    static const std::vector<PlantKind> table = {
        {1, "AttLuciW", 250, 771, A::Point, nullptr, 0, 0, kTagLabel, 30},
        {2, "AttLuciW", 250, 772, A::Point, nullptr, 1, 0, kTagLabel, 30},
        {3,
         "MovimentaW",
         251,
         0,
         A::Point,
         nullptr,
         -1,
         0,
         {QStringLiteral("TagString"), QStringLiteral("ToolTipText"),
          QStringLiteral("StopTooltip")},
         30},
        {4, "ComandoW", 252, 0, A::Point, nullptr, -1, 0, {QStringLiteral("CaptionDown")}, 200},
        {5, "ElettroDLNK", 257, 0, A::Number, "ADDCarico", -1, 0, kFrameLabel, 20},
        {6, "pctCameraW", 254, 0, A::Number, "ADDTelecamera", -1, 0, kFrameLabel, 1024},
        {7, "CentraleAILNK", 256, 0, A::None, nullptr, -1, 0, kFrameLabel, 20},
        {8, "AttLuciW", 250, 1665, A::Point, nullptr, 2, 0, kTagLabel, 30},
        {9, "PPTSTATW", 1921, 0, A::Number, "NumContact", -1, 0, kTagLabel, 30},
        {10, "pctWsW", 255, 0, A::None, nullptr, -1, 0, kFrameLabel, 1024},
        {11, "LuxmetroW", 1825, 0, A::Point, nullptr, -1, 51, kFrameLabel, 1024},
        {12, "CentraleTW", 1284, 0, A::None, nullptr, -1, 0, kFrameLabel, 1024},
        {13, "SondaW", 1282, 0, A::Zone, nullptr, -1, 0, kFrameLabel, 1024},
        // The custom family's tool: the document's frames are the button's only ones.
        {14,
         "SendOpenW",
         1237,
         0,
         A::Frame,
         nullptr,
         -1,
         9999,
         {QStringLiteral("CaptionDown")},
         1024},
        // A gateway's clock: the one that shows and sets its gateway's time.
        {15,
         "OpenClockW",
         1606,
         0,
         A::None,
         nullptr,
         -1,
         0,
         {QStringLiteral("TagString")},
         30,
         {{"WhichData", 1}}},
    };
    return table;
}

const PlantKind* plantKind(int code)
{
    for (const PlantKind& k : plantKinds())
        if (k.code == code)
            return sheetKind(k) && elementCreator(QLatin1String(k.array)) ? &k : nullptr;
    return nullptr;
}

const ElementKind* sheetKind(const PlantKind& kind)
{
    return kindByArray(QLatin1String(kind.array));
}

QString kindName(const PlantKind& kind)
{
    QString name = GetResString(kind.nameTextId);
    if (kind.variantTextId)
        name += QLatin1Char(' ') + GetResString(kind.variantTextId);
    return name;
}

const std::vector<Article>& articles()
{
    static const std::vector<Article> table = {
        {"LIGHT-SW", 1}, {"LIGHT-DIM", 2},     {"SHUTTER", 3},      {"BUTTON", 4},
        {"LOAD", 5},     {"CAMERA", 6},        {"ALARM-UNIT", 7},   {"CONTACT", 9},
        {"GATEWAY", 10}, {"LIGHT-SENSOR", 11}, {"THERMO-UNIT", 12}, {"ZONE-PROBE", 13},
    };
    return table;
}

const Article* article(const QString& code)
{
    for (const Article& a : articles())
        if (code.compare(QLatin1String(a.code), Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

} // namespace PlantImport
