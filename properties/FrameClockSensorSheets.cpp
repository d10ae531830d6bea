/*
 * Describes three property sheets as lists of row records and registers their kinds with the sheet
 * builder. Small choice functions fill a drop-down from the shared value lists or from two fixed
 * texts; the records take them uncalled, so setting up a list fetches no choice texts. Each list
 * is made at its first request and shared by reference from then on. The frame button's sheet also
 * has a computed row, which turns the stored lower frame into the name of its family.
 */
#include "properties/FrameClockSensorSheets.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "properties/PropertySheets.h"

namespace {

constexpr RowCat Aspetto = RowCat::Appearance;
constexpr RowCat Config = RowCat::Configuration;

const ValueLists& lists()
{
    return gl().valueLists;
}

void yesNo(PropertyItem* r)
{
    AddChoices(r, lists().glYesNoList);
}
void sliderPositions(PropertyItem* r)
{
    AddChoices(r, lists().glSliderPosList);
}
void positions(PropertyItem* r)
{
    AddChoices(r, lists().glPositionList);
}
void captionEffects(PropertyItem* r)
{
    AddChoices(r, lists().glCaptionEffectList);
}
void lightPoints(PropertyItem* r)
{
    AddChoices(r, lists().glLightPointList);
}
void ambients(PropertyItem* r)
{
    AddChoices(r, lists().glAmbientList);
}

// The button styles from "3D" on, each with its list position, the code a
// project stores and the halves draw it with (position -1, the texture
// style, is not offered).
void frameButtonStyles(PropertyItem* r)
{
    // The list position is stored as the entry's value, so gaps do not shift the codes: with texts
    // at 0, 1 and 3 the entries get the values 0, 1 and 3. Starting at max(0, first) leaves out
    // the negative positions.
    const ValueList& list = lists().glAppearanceList;
    for (int p = std::max(0, list.first()); p <= list.last(); ++p)
        if (!list.at(p).isEmpty())
            r->ValueList().AddEntry(list.at(p), p);
}

// Two fixed choices: the first text for 0, the second for 1.
template <int Zero, int One> void pairOf(PropertyItem* r)
{
    // The text numbers are template arguments, so each pair is a plain function that takes only
    // the row: pairOf<1637, 1638> offers text 1637 with value 0 and text 1638 with value 1.
    AddChoice(r, Zero, 0);
    AddChoice(r, One, 1);
}

// A setting the frame command editor makes: shown, never edited here.
SheetRow editorSetting(const char* key, int caption, RowChoices choices, RowValue value,
                       const char* suffix = nullptr)
{
    SheetRow r = Rows::choice(key, caption, Aspetto, choices, value);
    // Tells apart rows that share a caption number: 1452 serves ISCICLICODWN with "DWN" and
    // ISCICLICOUP with "UP". It stays null for the other settings.
    r.captionSuffix = suffix;
    r.unavailable = true;
    return r;
}

SheetRow programmedFrame(const char* key, int caption)
{
    SheetRow r = Rows::text(key, caption, Config, TextBounds::Frames, "0123456789#*");
    r.findFirst = true;
    r.readOnly = true;
    r.unavailable = true;
    return r;
}

SheetRow textRow(const char* key, int caption, int maximum)
{
    return Rows::text(key, caption, Aspetto, maximum);
}

QVariant familyOf(const QVariant& read, const QObject*)
{
    // The computed value depends on the text read and not on the element. An invalid value becomes
    // an empty text, which gives text 1371.
    return FrameFamilyText(read.toString());
}

// The frame configuration row: the family of the lower frame, and the "..."
// button that opens the frame command editor.
SheetRow frameConfiguration()
{
    SheetRow r;
    r.key = "COMANDOOPEN";
    // The row goes by COMANDOOPEN, but its value comes from OPENCMDDWN, the member that the first
    // programmed-frame row also shows.
    r.readAs = "OPENCMDDWN";
    r.caption = 1449;
    r.category = Config;
    r.kind = ItemKindPicture;
    r.value = RowValue::Computed;
    r.compute = familyOf;
    return r;
}

SheetRow styleRow()
{
    SheetRow r = Rows::choice("APPEARANCE", 1253, Aspetto, frameButtonStyles);
    // Set after Rows::choice has filled the record, so that the style is written by its own rule
    // and not as an ordinary choice.
    r.write = RowWrite::Appearance;
    return r;
}

} // namespace

const QList<SheetRow>& FrameButtonRows()
{
    // The order is part of the behaviour: the sheet ends at the first member the element lacks, so
    // a row moved up can cost an element all the rows below it. Rows::gateway() returns a list of
    // its own, hence the parts joined with +.
    static const QList<SheetRow> rows =
        QList<SheetRow>{
            Rows::width(),
            Rows::height(),
            Rows::invisible(),
            editorSetting("VEDISLIDER", 1443, yesNo, RowValue::AbsBool),
            editorSetting("SEGUIDIMMER", 1444, yesNo, RowValue::AbsBool),
            editorSetting("CMD_DOPPIO", 1445, yesNo, RowValue::AbsBool),
            editorSetting("ISCICLICODWN", 1452, yesNo, RowValue::AbsBool, "DWN"),
            editorSetting("ISCICLICOUP", 1452, yesNo, RowValue::AbsBool, "UP"),
            editorSetting("SLIDERPOS", 1446, sliderPositions, RowValue::AsRead),
            frameConfiguration(),
        } +
        Rows::gateway() +
        QList<SheetRow>{
            programmedFrame("OPENCMDDWN", 1436),
            programmedFrame("OPENCMDUP", 1437),
            Rows::notes(),
            textRow("CAPTIONDOWN", 1438, 1024),
            textRow("CAPTIONUP", 1439, 1024),
            Rows::left(),
            Rows::top(),
            Rows::layer(),
            Rows::choice("CAPTIONALIGN", 1573, Aspetto, positions),
            Rows::choice("PICTUREPOSITION", 1269, Aspetto, positions),
            Rows::picture("PICTUREDOWN", 592, 593, 594),
            Rows::picture("PICTUREUP", 1440, 593, 594),
            Rows::font(),
            Rows::colour("FORECOLOR", 566),
            Rows::choice("CAPTIONEFFECT", 1255, Aspetto, captionEffects),
            Rows::maskColour(),
            Rows::colour("BACKOVER", 1254),
            Rows::colour("BACKCOLORDOWN", 599),
            Rows::colour("BACKCOLORUP", 1441),
            styleRow(),
        };
    return rows;
}

const QList<SheetRow>& LightSensorRows()
{
    // This sheet makes every row, even for a missing member, so the order here decides only where
    // a row appears.
    static const QList<SheetRow> rows =
        QList<SheetRow>{Rows::width(), Rows::height(), Rows::invisible()} + Rows::busLevel() +
        Rows::gateway() +
        QList<SheetRow>{
            Rows::groups(),
            Rows::choice("CONFIGURATORE_PL", 621, Config, lightPoints),
            Rows::choice("CONFIGURATORE_A", 622, Config, ambients),
            Rows::notes(),
            Rows::font(),
            Rows::left(),
            Rows::top(),
            Rows::layer(),
        } +
        Rows::fourStatePictures() + QList<SheetRow>{Rows::pictureSize(), Rows::maskColour()};
    return rows;
}

const QList<SheetRow>& ClockRows()
{
    static const QList<SheetRow> rows = [] {
        // Works on a copy and changes only addKind; choices, category and caption stay as
        // Rows::choice set them.
        auto addedAsText = [](SheetRow r) {
            r.addKind = ItemKindText;
            return r;
        };
        return QList<SheetRow>{
                   Rows::width(),
                   Rows::height(),
                   Rows::invisible(),
                   Rows::notes(),
                   addedAsText(Rows::choice("FORMATDATE", 1636, Aspetto, (pairOf<1637, 1638>))),
                   addedAsText(Rows::choice("FORMATTIME", 1639, Aspetto, (pairOf<1640, 1641>))),
                   Rows::choice("BACKSTYLE", 1632, Aspetto, (pairOf<562, 563>)),
                   Rows::backColour(1631),
                   Rows::colour("FORECOLOR", 1630),
                   Rows::font(),
                   Rows::choice("BORDERSTYLE", 568, Aspetto, (pairOf<569, 570>)),
               } +
               Rows::gateway() +
               QList<SheetRow>{
                   addedAsText(Rows::choice("WHICHDATA", 1633, Config, (pairOf<1634, 1635>))),
                   Rows::left(),
                   Rows::top(),
                   Rows::layer(),
               };
    }();
    return rows;
}

QString FrameFamilyText(const QString& frames)
{
    // Frames are counted by their "##" from the second character on; "###"
    // counts twice.
    int count = 0;
    // The search moves on by one character, not two, so overlapping pairs count. It starts at
    // index 1, so a "##" at the very start is not counted.
    for (int at = frames.indexOf(QLatin1String("##"), 1); at >= 0;
         at = frames.indexOf(QLatin1String("##"), at + 1))
        ++count;
    // Tested before the prefixes, because otherwise the first frame's family would stand for all
    // of them. "*1*1*11##" counts one and goes on to text 1367; "*1*1*11##*1*0*12##" counts two
    // and ends here.
    if (count > 1)
        return GetResString(1371);
    struct Family
    {
        const char* prefixes[2];
        int text;
    };
    // Each prefix includes its closing star, so "*1*" does not take "*15*" or "*16*", and "*2*"
    // does not take "*25*". No prefix begins another, so the entries may stand in any order.
    static const Family families[] = {
        {{"*1*", "*#1*"}, 1367},   {{"*0*", "*15*"}, 1369},   {{"*2*", nullptr}, 1368},
        {{"*16*", "*#16*"}, 1370}, {{"*4*", nullptr}, 1570},  {{"*3*", nullptr}, 1571},
        {{"*6*", nullptr}, 1572},  {{"*25*", nullptr}, 1895},
    };
    // The second prefix may be null. Without the check it would act as an empty prefix, and a
    // frame would match the first family that has one.
    for (const Family& f : families)
        for (const char* prefix : f.prefixes)
            if (prefix && frames.startsWith(QLatin1String(prefix)))
                return GetResString(f.text);
    return GetResString(1371);
}

void InstallFrameClockSensorSheets()
{
    // All three kinds get the same builder; the row lists are not handed over here.
    for (RunKind kind : {RunKind::SendOpen, RunKind::OpenClock, RunKind::Luxmetro})
        replaceKindSheet(kind, BuildKindSheet);
}
