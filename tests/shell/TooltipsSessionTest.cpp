// What a device widget shows as its tooltip when the user points at it: the
// notes the user typed, after the edit, after the project is saved and
// opened again, and on a copy pasted from it.
#include "tests/shell/UserSession.h"

namespace {

struct KindTool
{
    const char* array;
    const char* band;
    const char* tool;
};

// Every device widget kind, by the tool that places it.
const KindTool kKinds[] = {
    {"AttLuciW", "BandProgettazione", "btAttuatoreZBL"},
    {"MovimentaW", "BandProgettazione", "btMovimentatore"},
    {"ComandoW", "BandProgettazione", "btCommandZBL"},
    {"pctCameraW", "BandProgettazione", "btCamera"},
    {"pctWsW", "BandProgettazione", "btOrologio"},
    {"CentraleAILNK", "BandProgettazione", "btAi"},
    {"ElettroDLNK", "BandProgettazione", "btElettro"},
    {"PPTSTATW", "BandProgettazione", "btPPTSTAT"},
    {"SendOpenW", "PopupCMDOPEN", "btOpenIll"},
    {"SondaW", "BandProgettazione", "btSonda"},
    {"CentraleTW", "BandProgettazione", "btCentrTermo"},
    {"SorgenteW", "BandProgettazione", "btSorgente"},
    {"AmpliW", "BandProgettazione", "btAmpli"},
    {"OpenClockW", "BandProgettazione", "btclock"},
    {"LuxmetroW", "PopupLux", "btLuxPres"},
};

class TooltipsSession : public UserSession
{
protected:
    // The tooltip that shows where the user points inside a widget: that of
    // the innermost widget there that has one (a tooltip request goes on to
    // the parent while a widget has none).
    static QString shownAt(QWidget* w, QPoint at)
    {
        for (QWidget* t = w->childAt(at) ? w->childAt(at) : w; t; t = t->parentWidget()) {
            if (!t->toolTip().isEmpty())
                return t->toolTip();
            if (t == w)
                break;
        }
        return {};
    }
    // What a widget shows at a few points and what its tooltip members hold.
    static QStringList tooltipsOf(SheetControl* c)
    {
        QStringList out;
        QWidget* w = c->widget();
        for (QPoint at :
             {QPoint(3, 3), w->rect().center(), QPoint(w->width() - 4, w->height() - 4)})
            out << QStringLiteral("shown=") + shownAt(w, at);
        for (const char* member :
             {"ToolTipText", "StopTooltip", "ToolTipTextUp", "ToolTipTextDown"}) {
            QVariant v;
            if (c->getMember(QLatin1String(member), v))
                out << QLatin1String(member) + QLatin1Char('=') + v.toString();
        }
        return out;
    }
};

} // namespace

TEST_F(TooltipsSession, EveryKindShowsItsNotesAsAfterTheEditOnceTheProjectIsOpenedAgain)
{
    startWithNewProject();
    QMap<QString, QStringList> edited;
    int i = 0;
    for (const KindTool& k : kKinds) {
        SCOPED_TRACE(k.array);
        SheetControl* c = place(k.band, k.tool, {40 + 130 * (i % 7), 60 + 160 * (i / 7)});
        ++i;
        ASSERT_TRUE(c);
        ASSERT_EQ(c->Name(), QLatin1String(k.array));
        clickOn(c->widget(), {4, 4});
        const QString notes = QStringLiteral("Notes of ") + QLatin1String(k.array);
        editRow("TAGSTRING", notes);
        QVariant tag;
        ASSERT_TRUE(c->getMember("TagString", tag));
        ASSERT_EQ(tag.toString(), notes);
        const QStringList tips = tooltipsOf(c);
        // The edit gives the notes as the tooltip of every kind but the contact interface.
        EXPECT_EQ(tips.contains(QStringLiteral("shown=") + notes), c->Name() != "PPTSTATW")
            << tips.join(" | ").toStdString();
        edited.insert(c->Name(), tips);
    }
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {1200, 700});
    const QString file = saveThrough("PopFile", "mnuSaveAs", "projects/Notes.cvp");
    ASSERT_FALSE(gl().glModified);

    whenModal<QFileDialog>([file](QFileDialog& d) { typeAndSave(d, file); });
    click("BandPrj", "btApri");
    ASSERT_TRUE(sheet());
    for (const KindTool& k : kKinds) {
        SCOPED_TRACE(k.array);
        SheetControl* c = sheet()->Item(QLatin1String(k.array), 1);
        ASSERT_TRUE(c);
        EXPECT_EQ(tooltipsOf(c).join(" | ").toStdString(),
                  edited.value(c->Name()).join(" | ").toStdString());
        // A copy pasted from the opened widget shows its notes wherever the
        // user points (the contact interface's paste gives them too).
        clickOn(c->widget(), {4, 4});
        click("BandPrj", "btCopia");
        click("BandPrj", "btPaste");
        SheetControl* pasted = sheet()->Item(QLatin1String(k.array), 2);
        ASSERT_TRUE(pasted);
        const QString shown = QStringLiteral("shown=Notes of ") + QLatin1String(k.array);
        EXPECT_EQ(tooltipsOf(pasted).mid(0, 3).join(" | ").toStdString(),
                  QStringList({shown, shown, shown}).join(" | ").toStdString());
    }
}
