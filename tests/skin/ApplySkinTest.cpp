#include "skin/ApplySkin.h"
#include "skin/SkinFont.h"
#include "tests/skin/SkinTestEnv.h"

#include <QFile>
#include <QWidget>

class ApplySkinTest : public SkinTest
{
protected:
    QStringList apply(const QString& xpath, int args = 5)
    {
        Recorder r(args);
        ApplySkin(xpath, nullptr, nullptr, &r);
        return r.lines();
    }
};

TEST_F(ApplySkinTest, CurrentSkinFirstThenTheDefaultThenNothing)
{
    writeDefaultSkin(
        descriptor(R"(<actuator><STATUS_IMG><ON TYPE="1">def_on</ON></STATUS_IMG></actuator>)"));
    writeCurrentSkin(
        descriptor(R"(<actuator><STATUS_IMG><ON TYPE="1">cur_on</ON></STATUS_IMG></actuator>)"));
    EXPECT_EQ(apply("//synoptic/actuator"), QStringList{"ON|1|cur_on|STATUS_IMG|actuator"});

    QFile::remove(skinFolder() + "/skin.xml");
    EXPECT_EQ(apply("//synoptic/actuator"), QStringList{"ON|1|def_on|STATUS_IMG|actuator"});

    QFile::remove(defaultFolder() + "/skin.xml");
    EXPECT_TRUE(apply("//synoptic/actuator").isEmpty());
}

TEST_F(ApplySkinTest, EntryNamesIgnoreCaseButTheXPathDoesNot)
{
    writeCurrentSkin(descriptor(R"(
        <actuator>
          <transparent_color type="4">16711935</transparent_color>
          <Status_Img><On Type="1">a_on</On><oFF tYpE="1">a_off</oFF></Status_Img>
        </actuator>)"));
    EXPECT_EQ(apply("//synoptic/actuator"),
              (QStringList{"transparent_color|4|16711935|actuator|",
                           "On|1|a_on|Status_Img|actuator", "oFF|1|a_off|Status_Img|actuator"}));
    EXPECT_TRUE(apply("//synoptic/Actuator").isEmpty());
    EXPECT_TRUE(apply("//SYNOPTIC/actuator").isEmpty());
}

TEST_F(ApplySkinTest, FirstLevelEntriesOfWidgets)
{
    writeCurrentSkin(descriptor(R"(
        <w>
          <TRANSPARENT_COLOR TYPE="1">1</TRANSPARENT_COLOR>
          <TRANSPARENT_COLOR>2</TRANSPARENT_COLOR>
          <TRANSPARENT_COLOR TYPE="4">3</TRANSPARENT_COLOR>
          <STATUS_IMG><ON TYPE="1">on1</ON><OFF TYPE="5">skip.gif</OFF></STATUS_IMG>
          <STATUS_IMG><ON TYPE="1">on2</ON></STATUS_IMG>
          <ALARM_ICON><LEFT TYPE="2">50</LEFT><BorderColor TYPE="4">255</BorderColor><X>no type</X></ALARM_ICON>
          <STOP_COMMAND><WIDTH TYPE="2">30</WIDTH>
            <SENSIBLE_AREA><TOP TYPE="2">5</TOP></SENSIBLE_AREA></STOP_COMMAND>
          <SENSIBLE_AREA_OPEN><HEIGHT TYPE="2">40</HEIGHT></SENSIBLE_AREA_OPEN>
          <TEMPERATURE><LEFT TYPE="2">50</LEFT><STDFONT><Bold TYPE="3">True</Bold></STDFONT></TEMPERATURE>
          <MAIN><TOP TYPE="2">1</TOP><PART><LEFT TYPE="2">2</LEFT></PART></MAIN>
          <UP_BUTTON>
            <SMBUTTON><BackColor TYPE="4">255</BackColor><STDFONT><Name TYPE="1">Tahoma</Name></STDFONT></SMBUTTON>
            <OTHER><BackColor TYPE="4">1</BackColor></OTHER>
          </UP_BUTTON>
          <SLIDER><GSLIDER><PERCSLIDERHEIGHT TYPE="2">40</PERCSLIDERHEIGHT></GSLIDER></SLIDER>
          <UNKNOWN_THING><A TYPE="1">x</A></UNKNOWN_THING>
        </w>)"));
    const QStringList expected{
        "TRANSPARENT_COLOR|4|3|w|",
        "ON|1|on1|STATUS_IMG|w",
        "ON|1|on2|STATUS_IMG|w",
        "LEFT|2|50|ALARM_ICON|w",
        "BorderColor|4|255|ALARM_ICON|w",
        "WIDTH|2|30|STOP_COMMAND|w",
        "TOP|2|5|SENSIBLE_AREA|STOP_COMMAND",
        "HEIGHT|2|40|SENSIBLE_AREA_OPEN|w",
        "LEFT|2|50|TEMPERATURE|w",
        "Bold|3|True|STDFONT|TEMPERATURE",
        "LEFT|2|2|PART|MAIN",
        "BackColor|4|255|SMBUTTON|UP_BUTTON",
        "Name|1|Tahoma|STDFONT|SMBUTTON|UP_BUTTON",
        "PERCSLIDERHEIGHT|2|40|GSLIDER|SLIDER",
    };
    EXPECT_EQ(apply("//synoptic/w", 6), expected);
    // A five-argument callback misses only the six-argument font entry.
    QStringList five = expected;
    five.removeAll("Name|1|Tahoma|STDFONT|SMBUTTON|UP_BUTTON");
    EXPECT_EQ(apply("//synoptic/w", 5), five);
}

TEST_F(ApplySkinTest, BannerOfTheProductEdition)
{
    writeCurrentSkin(descriptor(R"(
        <banner TARGET="HOME"><SX_PART><BACKGROUND><PICTURE TYPE="5">home.png</PICTURE></BACKGROUND></SX_PART></banner>
        <banner target="Building">
          <TRANSPARENT_COLOR TYPE="4">7</TRANSPARENT_COLOR>
          <BACKGROUND><PICTURE TYPE="5">console.png</PICTURE></BACKGROUND>
          <SX_PART>
            <BACKGROUND><PICTURE TYPE="5">sx.png</PICTURE></BACKGROUND>
            <OBJECT_LIST>
              <OBJECT_1>
                <PROPERTY_OBJECT_1><TOP TYPE="7">3</TOP></PROPERTY_OBJECT_1>
                <ID_OBJECT>12.6</ID_OBJECT>
                <PROPERTY_OBJECT_2>
                  <LEFT_ALIGNMENTOIMG TYPE="6" IMAGE="DX_PART">10</LEFT_ALIGNMENTOIMG>
                  <left_alignmentoimg TYPE="6">4</left_alignmentoimg>
                  <LEFT_ALIGNMENTOIMG IMAGE="SX_PART"><Inner TYPE="1">i</Inner></LEFT_ALIGNMENTOIMG>
                  <Caption TYPE="1">Go<STDFONT><Size TYPE="4">9</Size></STDFONT></Caption>
                </PROPERTY_OBJECT_2>
              </OBJECT_1>
              <object_2><PROPERTY_OBJECT_1><WIDTH TYPE="6">5</WIDTH></PROPERTY_OBJECT_1></object_2>
              <OBJECTS><PROPERTY_OBJECT_1><WIDTH TYPE="6">6</WIDTH></PROPERTY_OBJECT_1></OBJECTS>
              <MY_OBJECT_1><PROPERTY_OBJECT_1><WIDTH TYPE="6">7</WIDTH></PROPERTY_OBJECT_1></MY_OBJECT_1>
            </OBJECT_LIST>
          </SX_PART>
        </banner>)"));
    gl().glAppConfig.Target = "building";
    EXPECT_EQ(apply("//synoptic/banner", 8),
              (QStringList{
                  "TRANSPARENT_COLOR|4|7|banner|",
                  "PICTURE|5|sx.png|BACKGROUND|SX_PART",
                  "TOP|7|3|PROPERTY_OBJECT_1|OBJECT_1|OBJECT_LIST|0",
                  "LEFT_ALIGNMENTOIMG|6|10|PROPERTY_OBJECT_2|OBJECT_1|OBJECT_LIST|13|DX_PART",
                  "left_alignmentoimg|6|4|PROPERTY_OBJECT_2|OBJECT_1|OBJECT_LIST|13|",
                  "Inner|1|i|LEFT_ALIGNMENTOIMG|PROPERTY_OBJECT_2|OBJECT_1|13",
                  "Caption|1|Go9|PROPERTY_OBJECT_2|OBJECT_1|OBJECT_LIST|13",
                  "Size|4|9|STDFONT|Caption|PROPERTY_OBJECT_2|13",
                  "WIDTH|6|5|PROPERTY_OBJECT_1|object_2|OBJECT_LIST|0",
              }));
    gl().glAppConfig.Target = "HOME";
    EXPECT_EQ(apply("//synoptic/banner", 8), QStringList{"PICTURE|5|home.png|BACKGROUND|SX_PART"});
    gl().glAppConfig.Target = "OFFICE";
    EXPECT_TRUE(apply("//synoptic/banner", 8).isEmpty());
}

namespace {
// The sheet: applies entries to the object it is handed.
class SheetHost : public QWidget, public ISkinHostWindow
{
public:
    bool SetProp(QObject* Cin, const QString& NamePrp, int TypePrp,
                 const QVariant& ValuePrp) override
    {
        const auto* font = qobject_cast<SkinFont*>(Cin);
        seen << QStringLiteral("%1:%2|%3|%4")
                    .arg(font ? "font-of-" + font->owner()->objectName() : Cin->objectName(),
                         NamePrp)
                    .arg(TypePrp)
                    .arg(ValuePrp.toString());
        return false;
    }
    QStringList seen;
};
} // namespace

TEST_F(ApplySkinTest, TheSheetAppliesItsEntriesToTheObjectItNames)
{
    writeCurrentSkin(descriptor(R"(
        <working_area>
          <SHEET><BACKCOLOR TYPE="4">16777215</BACKCOLOR><BACKCOLOR TYPE="1">0</BACKCOLOR><Other TYPE="4">1</Other></SHEET>
          <DEFAULT><ForeColor TYPE="4">255</ForeColor><STDFONT><Name TYPE="1">Tahoma</Name></STDFONT></DEFAULT>
        </working_area>)"));
    SheetHost sheet;
    QWidget work;
    work.setObjectName("pctWork");
    Recorder widgetSide;
    ApplySkin("//synoptic/working_area", &sheet, nullptr, &work);
    EXPECT_EQ(sheet.seen, (QStringList{"pctWork:BACKCOLOR|4|16777215", "pctWork:ForeColor|4|255",
                                       "font-of-pctWork:Name|1|Tahoma"}));
}

TEST_F(ApplySkinTest, BrokenInputDoesNothing)
{
    Recorder r;
    writeCurrentSkin("<TARVENIX_SKIN><synoptic><actuator><STATUS_IMG><ON TYPE=\"1\">x</ON>");
    ApplySkin("//synoptic/actuator", nullptr, nullptr, &r);
    writeCurrentSkin(
        descriptor(R"(<actuator><STATUS_IMG><ON TYPE="1">x</ON></STATUS_IMG></actuator>)"));
    ApplySkin("//synoptic/[[[", nullptr, nullptr, &r);
    ApplySkin("", nullptr, nullptr, &r);
    ApplySkin("//synoptic/actuator", nullptr, nullptr, nullptr); // no target
    EXPECT_TRUE(r.calls.isEmpty());
    // A descriptor replaced on disk is read again.
    writeCurrentSkin(
        descriptor(R"(<actuator><STATUS_IMG><ON TYPE="1">y</ON></STATUS_IMG></actuator>)"));
    EXPECT_EQ(apply("//synoptic/actuator"), QStringList{"ON|1|y|STATUS_IMG|actuator"});
}
