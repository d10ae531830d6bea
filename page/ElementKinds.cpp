/*
 * Holds the fixed table of element kinds and finds its rows by array name, class name or tool
 * code. Kinds added by tests sit in a separate list that only the two name lookups consult, after
 * the table. Rows carry text numbers and a limit kind rather than texts and maxima, so these are
 * fetched through GetResString and gl().limits when asked for. The message for a full sheet
 * combines a tool code lookup with both.
 */
#include "page/ElementKinds.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "platform/ShownText.h"
#include "project/ProjectProperties.h"

#include <vector>

namespace {

using F = ElementFamily;
using L = LimitKind;

// The kinds that no array holds but whose tool codes text 300 still names.
struct ExtraLimit
{
    int objRef;
    LimitKind limit;
    int kindTextId;
};
// Code 37 shares its limit with the CentraleAILNK row of the main table (code 40) but names the
// kind by another text.
constexpr ExtraLimit kExtraLimits[] = {
    {5, L::AlarmObjects, 1608},
    {34, L::Receivers, 1616},
    {37, L::AlarmUnits, 1621},
};

std::vector<const ElementKind*>& testOnlyKinds()
{
    static std::vector<const ElementKind*> kinds;
    return kinds;
}

} // namespace

const std::array<ElementKind, kElementKindCount>& elementKinds()
{
    // Values are matched to the fields of ElementKind by position, so a new field in the middle of
    // the struct shifts every row. A row too many does not compile, but a row too few leaves a
    // last entry with null names; kElementKindCount has to change together with the rows. The
    // parts field is left out and starts with null pointers.
    static const std::array<ElementKind, kElementKindCount> table = {{
        {"AttLuciW", "AttLuciZBL30", F::Widget, 31, L::Actuators, "Attuatore", 250, 1613, 600, 600,
         "ToolTipText", "btAttuatoreZBL", "//synoptic/actuator", 210},
        {"MovimentaW", "MovimentatoreZBL30", F::Widget, 32, L::Movers, "Movimentatore", 251, 1614,
         840, 600, "ToolTipText StopTooltip", "btMovimentatore", "//synoptic/shutter", 211},
        {"ComandoW", "ComandoZBL30", F::Widget, 33, L::Commands, "Comando", 252, 1615, 1050, 675,
         "ToolTipTextUp ToolTipTextDown", "btCommandZBL", "//synoptic/zbl_button", 209},
        {"pctCameraW", "CameraLNK", F::Widget, 38, L::Cameras, "Telecamera", 254, 1617, 600, 600,
         "ToolTipText", "btCamera", "//synoptic/camera", 212},
        {"pctWsW", "WSData", F::Widget, 39, L::GatewayPanels, "WebServer", 255, 1618, 600, 600,
         "ToolTipText", "btOrologio", "//synoptic/gateway", 213},
        {"CentraleAILNK", "CentraleAILNK", F::Widget, 40, L::AlarmUnits, "Centrale Antifurto", 256,
         1619, 600, 600, "ToolTipText", "btAi", "//synoptic/antitheft_main_unit", 214},
        {"ElettroDLNK", "ElettroDLNK", F::Widget, 41, L::Loads, "Carico Controllato", 257, 1620,
         600, 600, "ToolTipText", "btElettro", "//synoptic/electric_load", 215},
        {"PPTSTATW", "PPTSTAT", F::Widget, 42, L::Contacts, "PPTSTAT", 1921, 1921, 600, 600, "",
         "btPPTSTAT", "//synoptic/contact", 1921},
        {"SendOpenW", "SendOpen", F::Widget, 43, L::FrameButtons, "SendOpen", 1237, 1623, 1110, 615,
         "ToolTipText", "btOpen", "//synoptic/open_button", 1237},
        {"SondaW", "Sonda", F::Widget, 44, L::Probes, "Sonda", 1281, 1624, 600, 600, "ToolTipText",
         "btSonda", "//synoptic/thermo_probe", 1281},
        {"CentraleTW", "CentraleT", F::Widget, 45, L::ThermoUnits, "CentraleT", 1283, 1625, 600,
         600, "ToolTipText", "btCentrTermo", "//synoptic/thermo_main_unit", 1283},
        {"SorgenteW", "Sorgente", F::Widget, 46, L::Sources, "Sorgente", 1285, 1626, 600, 600,
         "ToolTipText", "btSorgente", "//synoptic/sound_source", 1285},
        {"AmpliW", "Ampli", F::Widget, 47, L::Amplifiers, "Amplificatore", 1287, 1627, 1200, 795,
         "ToolTipText", "btAmpli", "//synoptic/amplifier", 1287},
        // The clock has no skin of its own.
        {"OpenClockW", "OpenClock", F::Widget, 48, L::Clocks, "OPENCLOCK", 1606, 1628, 1365, 585,
         "ToolTipText", "btclock", "", 1606},
        // The node of a new sensor, which shows light and presence.
        {"LuxmetroW", "Luxmetro", F::Widget, 49, L::LightSensors, "LUX", 1825, 1825, 600, 600,
         "ToolTipText", "btSensorLux", "//synoptic/lux_presence_probe_KO_128", 1825},
        {"LineW", "Line", F::Line, 1, L::Lines, "Linea", 263, 1609, 0, 0, "", "btLinea",
         "//synoptic/line", 208},
        {"ShapeW", "Shape", F::Shape, 2, L::Shapes, "Forma", 264, 1610, 0, 0, "", "btForma",
         "//synoptic/shape", 206},
        {"LabelW", "Label", F::Label, 3, L::Labels, "Etichetta", 265, 1611, 0, 0, "", "btLabel",
         "//synoptic/label", 205},
        // Pictures take nothing from the skin.
        {"imageW", "Image", F::Image, 4, L::Images, "Immagine", 266, 1612, 0, 0, "", "btImmagine",
         "", 207},
    }};
    return table;
}

// Read from the limits on each call, so a changed capacity takes effect at once.
int ElementKind::maximum() const { return gl().limits.get(limit); }

QString ElementKind::listEntry(int index) const
{
    return QString::fromLatin1(listWord) + QStringLiteral(" (") + QString::number(index) + QLatin1Char(')');
}

QString ElementKind::listText(int index) const
{
    return GetResString(listTextId) + QStringLiteral(" -") + QString::number(index) + QLatin1Char('-');
}

const ElementKind* kindByArray(const QString& name)
{
    for (const ElementKind& k : elementKinds()) {
        const QLatin1String array(k.array);
        // The length test rejects names of another length before the costlier comparison that
        // ignores case.
        if (array.size() == name.size() && name.compare(array, Qt::CaseInsensitive) == 0)
            return &k;
    }
    // Reached only when the table has no match, so a test kind cannot hide a program kind of the
    // same name.
    for (const ElementKind* k : testOnlyKinds())
        if (name.compare(QLatin1String(k->array), Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

void addTestOnlyKind(const ElementKind& kind) { testOnlyKinds().push_back(&kind); }

void removeTestOnlyKinds() { testOnlyKinds().clear(); }

QStringList ElementKind::notesTooltipMembers() const
{
    // Skipping empty parts makes an empty string give an empty list rather than one blank name.
    // "ToolTipText StopTooltip" gives two names, in that order.
    return QString::fromLatin1(notesTooltips).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const ProjectProperties::KindProperties* ElementKind::storedProperties() const
{
    // Looked up once for every kind of the program (the project's table is
    // its own, by class); a test's own kind is looked up each time.
    static const std::array<const ProjectProperties::KindProperties*, kElementKindCount> stored =
        [] {
            // Filled in the order of elementKinds(), since the position in the table is the index
            // used below. A null result is kept too, so a class unknown at the first call stays
            // unknown for the rest of the run.
            std::array<const ProjectProperties::KindProperties*, kElementKindCount> out{};
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = ProjectProperties::kindProperties(
                    QString::fromLatin1(elementKinds()[i].className));
            return out;
        }();
    const auto& kinds = elementKinds();
    // Only an object inside the table has an index. Any other, including a copy of a table row,
    // goes to the lookup by class name.
    if (this >= kinds.data() && this < kinds.data() + kinds.size())
        return stored[std::size_t(this - kinds.data())];
    return ProjectProperties::kindProperties(QString::fromLatin1(className));
}

const ElementKind* kindByClass(const QString& className)
{
    for (const ElementKind& k : elementKinds())
        if (className.compare(QLatin1String(k.className), Qt::CaseInsensitive) == 0)
            return &k;
    for (const ElementKind* k : testOnlyKinds())
        if (className.compare(QLatin1String(k->className), Qt::CaseInsensitive) == 0)
            return k;
    return nullptr;
}

// Searches the table alone, so a test's own kind is not found by its tool code.
const ElementKind* kindByToolCode(int toolCode)
{
    for (const ElementKind& k : elementKinds())
        if (k.toolCode == toolCode)
            return &k;
    return nullptr;
}

int FirstFreeIndex(int max, const std::function<bool(int)>& loaded)
{
    // Starts at 1 because element 0 is the array's template. With 1 and 2 taken and a max of 3 the
    // result is 3; with a max of 0 nothing is asked and the result is 0.
    for (int i = 1; i <= max; ++i)
        if (!loaded(i))
            return i;
    return 0;
}

QString InsertLimitText(int objRef, const QString& sheetCaption)
{
    int maximum = 0;
    // Zero marks a code without a kind, which keeps %2 and %3 from being replaced below.
    int textId = 0;
    if (const ElementKind* k = kindByToolCode(objRef)) {
        maximum = k->maximum();
        textId = k->kindTextId;
    }
    // Runs after the table lookup, so an entry here would win over a table row with the same code.
    for (const ExtraLimit& e : kExtraLimits)
        if (e.objRef == objRef) {
            maximum = gl().limits.get(e.limit);
            textId = e.kindTextId;
        }
    // One pass over the text, so that a caption holding "%2" stays as it is.
    const QString text = GetResString(300);
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // c is the character after a percent sign, and null for any other character or a percent
        // sign that ends the text.
        const QChar c = i + 1 < text.size() && text[i] == QLatin1Char('%') ? text[i + 1] : QChar();
        if (c == QLatin1Char('1')) {
            out += ShownText::name(sheetCaption);
        } else if (c == QLatin1Char('2') && textId) {
            out += QString::number(maximum);
        } else if (c == QLatin1Char('3') && textId) {
            out += GetResString(textId);
        } else {
            // Copies one character and skips the extra step below, so the next character is
            // examined afresh: in "%%1" the first percent sign is kept and "%1" is still replaced.
            out += text[i];
            continue;
        }
        // Steps over the digit of a replaced mark; the loop itself steps over the percent sign.
        ++i;
    }
    return out;
}
