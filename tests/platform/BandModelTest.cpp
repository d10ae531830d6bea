/*
 * Runs the band model against a small layout written to a temporary folder and checks how master
 * tools, their instances in the bands and the saved layout keep in step. The tests change masters,
 * instances or bands, then look the objects up again by name or compare layoutData() as a picture
 * of the whole state. Loading is tried as a whole file, as a single band and as a factory file
 * with a user file on top. A successful load replaces tool objects, so pointers taken before it
 * are fetched anew.
 */
#include "platform/BandModel.h"
#include "tests/platform/BandTestLayout.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture, so a changed model or a user layout in the folder does not reach
// the next test.
class BandModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on a
        // loaded model.
        ASSERT_TRUE(dir.isValid());
        factory = writeTestLayout(dir.path());
        QString err;
        ASSERT_TRUE(model.loadLayout(factory, {}, &err)) << err.toStdString();
    }
    BandTool* tool(const QString& band, const QString& name) const
    {
        // Gives null for an unknown band as well as for an unknown tool. Many tests use the result
        // directly, so the names they pass must exist in the test layout.
        Band* b = model.findBand(band);
        return b ? b->Tools().item(name) : nullptr;
    }
    static QRgb centre(const QPixmap& pm)
    {
        // The picture must not be null, since an empty image has no pixel to read; the tests check
        // isNull() where no picture is expected.
        return pm.toImage().pixel(pm.width() / 2, pm.height() / 2);
    }
    static QPixmap filled(QColor c)
    {
        QPixmap pm(8, 8);
        pm.fill(c);
        return pm;
    }

    // Declared before the model and so destroyed after it: the folder is there for as long as the
    // model is.
    QTemporaryDir dir;
    QString factory;
    BandModel model;
};

TEST_F(BandModelTest, MasterChangesReachEveryInstanceButInstanceChangesStayPut)
{
    BandTool* master = model.Tools().item("btOpen");
    BandTool* bar = tool("BandPrj", "btOpen");
    BandTool* menu = tool("PopupInserisci", "btOpen");
    ASSERT_TRUE(master && bar && menu);
    EXPECT_TRUE(master->isMaster());
    EXPECT_EQ(bar->master(), master);
    EXPECT_EQ(menu->master(), master);
    EXPECT_EQ(master->instances().size(), 2);
    EXPECT_EQ(bar->band(), model.findBand("BandPrj"));

    // The split buttons of the two bands remember different entries.
    bar->setTagVariant("btOpenAutom");
    bar->setPicture(0, filled(Qt::blue));
    menu->setPicture(0, filled(Qt::red));
    // 1140 is the tag from the layout; the bar's own tag has reached neither the other instance
    // nor the master.
    EXPECT_EQ(menu->tagVariant(), QVariant(1140));
    EXPECT_EQ(master->tagVariant(), QVariant(1140));
    EXPECT_TRUE(master->picture(0).isNull());

    QSignalSpy barChanged(bar, &BandTool::changed);
    master->setCaption("Frame");
    master->setEnabled(false);
    master->setVisible(false);
    master->setChecked(true);
    master->setToolTipText("tip");
    // The instances hold blue and red of their own by now. A write to the master replaces such
    // values too, so both must turn yellow.
    master->setPicture(0, filled(Qt::yellow));
    for (BandTool* t : {bar, menu}) {
        EXPECT_EQ(t->caption(), "Frame");
        EXPECT_FALSE(t->enabled());
        EXPECT_FALSE(t->visible());
        EXPECT_TRUE(t->checked());
        EXPECT_EQ(t->toolTipText(), "tip");
        EXPECT_EQ(centre(t->picture(0)), QColor(Qt::yellow).rgb());
    }
    // Six setters ran on the master, so six is the least the bar must have announced; the check
    // leaves room for more.
    EXPECT_GE(barChanged.count(), 6);
    master->setTagVariant("btOpenIll");
    EXPECT_EQ(bar->tagVariant(), QVariant("btOpenIll"));
    EXPECT_EQ(menu->tagVariant(), QVariant("btOpenIll"));
}

TEST_F(BandModelTest, AddedToolsAreInstancesOfAMasterAndKeepIdsUnique)
{
    Band* prj = model.Bands().item("bandprj"); // names ignore letter case
    ASSERT_TRUE(prj);
    // Counted before the two additions: the first must leave this number alone, the second must
    // raise it by one.
    const int masters = model.Tools().count();
    // Same id and name: another instance of that master.
    BandTool* again = prj->Tools().add(3, "btNew");
    EXPECT_EQ(again->master(), model.Tools().item("btNew"));
    EXPECT_EQ(again->caption(), "New");
    EXPECT_EQ(model.Tools().count(), masters);
    // An id held by another tool: a new master with a free id.
    BandTool* lang = prj->Tools().add(3, "lang");
    ASSERT_TRUE(lang->master());
    EXPECT_EQ(lang->master()->name(), "lang");
    // Id 3 belongs to btNew, so the new master gets another one, and looking that id up must lead
    // back to it.
    EXPECT_NE(lang->toolId(), 3);
    EXPECT_EQ(model.masterById(lang->toolId()), lang->master());
    EXPECT_EQ(model.Tools().count(), masters + 1);
    // An added tool goes to the end of the band. An index past the end gives null.
    EXPECT_EQ(prj->Tools().at(prj->Tools().count() - 1), lang);
    EXPECT_EQ(prj->Tools().at(99), nullptr);

    // Removing a master takes its instances out of every band.
    const int prjCount = prj->Tools().count();
    ASSERT_TRUE(model.Tools().remove(model.Tools().indexOf(model.Tools().item("btNew"))));
    // Two fewer, because the band held btNew twice: once from the layout and once from the add
    // above.
    EXPECT_EQ(prj->Tools().count(), prjCount - 2);
    EXPECT_EQ(model.findBand("PopFile")->Tools().item("btNew"), nullptr);
    EXPECT_EQ(model.masterById(3), nullptr);
}

TEST_F(BandModelTest, LayoutRoundTripKeepsMastersInstancesBandsAndPictures)
{
    tool("BandPrj", "btOpen")->setTagVariant("btOpenAutom");
    tool("BandPrj", "btOpen")->setPicture(0, filled(Qt::blue)); // embedded on save
    tool("PopupInserisci", "btOpen")->setCaption("&Frame button");
    model.Tools().item("btBlocca")->setChecked(true);
    tool("PopFile", "btSalva")->setPicture(0, QPixmap()); // stays without picture
    model.Tools().item("btSalva")->setPicture(0, filled(Qt::red));
    // The master's red picture has just reached this instance as well, so it is cleared a second
    // time. The file has to tell an instance without a picture from one that shares its master's.
    tool("PopFile", "btSalva")->setPicture(0, QPixmap());
    Band* dock = model.findBand("BandToolPrj");
    dock->setVisible(false);
    dock->setDockingArea(Band::DockFloating);
    dock->setLeft(1500);
    dock->setTop(3000);
    dock->setWidth(4500);
    dock->setHeight(6000);
    model.findBand("BandOpen")->setVisible(false);
    model.setWindowState("state-bytes");

    const QString user = dir.path() + "/userlayout.tb2";
    QString err;
    ASSERT_TRUE(model.saveLayout(user, &err)) << err.toStdString();
    // A fresh model, so what is found in it can only have come from the file.
    BandModel back;
    ASSERT_TRUE(back.loadLayout(user, {}, &err)) << err.toStdString();
    // Equal data would also result if a value were left out on both sides, so the checks below
    // read the values back one by one.
    EXPECT_EQ(back.layoutData(), model.layoutData());

    auto t = [&](const char* band, const char* name) {
        return back.findBand(band)->Tools().item(name);
    };
    EXPECT_EQ(t("BandPrj", "btOpen")->tagVariant(), QVariant("btOpenAutom"));
    EXPECT_EQ(t("PopupInserisci", "btOpen")->tagVariant(), QVariant(1140));
    EXPECT_EQ(t("PopupInserisci", "btOpen")->caption(), "&Frame button");
    EXPECT_EQ(t("PopupInserisci", "btOpen")->master(), back.Tools().item("btOpen"));
    EXPECT_EQ(centre(t("BandPrj", "btOpen")->picture(0)), QColor(Qt::blue).rgb());
    EXPECT_EQ(centre(t("BandPrj", "btNew")->picture(0)), QColor(0, 128, 0).rgb());
    EXPECT_TRUE(t("PopFile", "btSalva")->picture(0).isNull());
    // This instance was not touched itself; it shows red because the master's picture was passed
    // on to it before saving.
    EXPECT_EQ(centre(t("BandPrj", "btSalva")->picture(0)), QColor(Qt::red).rgb());
    EXPECT_TRUE(t("BandPrj", "btBlocca")->checked());
    EXPECT_EQ(t("BandPrj", "btNew")->toolTipText(), "1101");
    EXPECT_EQ(t("BandPrj", "btNew")->category(), "1102");
    EXPECT_EQ(t("BandPrj", "btNew")->tagVariant(), QVariant(1100));
    EXPECT_EQ(back.Tools().item("btAllinea")->Tools().count(), 2);
    // Tools nested under a tool are instances too: this one keeps a tag of its own while its
    // master is btOpenAutom.
    EXPECT_EQ(back.Tools().item("btAllinea")->Tools().at(1)->tagVariant(), QVariant("own"));
    EXPECT_EQ(back.Tools().item("btAllinea")->Tools().at(1)->master(),
              back.Tools().item("btOpenAutom"));
    Band* d = back.findBand("BandToolPrj");
    EXPECT_FALSE(d->visible());
    EXPECT_EQ(d->dockingArea(), Band::DockFloating);
    EXPECT_EQ(QRect(d->left(), d->top(), d->width(), d->height()), QRect(1500, 3000, 4500, 6000));
    // BandOpen is reached through its parent here and by findBand below; both ways must work after
    // loading.
    EXPECT_EQ(d->ChildBands().item("BandOpen")->Tools().item("btSalva")->caption(), "Save");
    EXPECT_FALSE(back.findBand("BandOpen")->visible());
    EXPECT_EQ(back.findBand("BandPrj")->tagVariant(), QVariant(1120));
    EXPECT_EQ(back.findBand("Band13")->kind(), Band::Status);
    EXPECT_EQ(back.windowState(), QByteArray("state-bytes"));
}

TEST_F(BandModelTest, ShortcutsTravelWithTheLayoutAndAnOlderLayoutKeepsThoseOfTheModel)
{
    model.Tools().item("btNew")->setShortcut("Ctrl+N");
    EXPECT_EQ(tool("PopFile", "btNew")->shortcut(), "Ctrl+N");
    EXPECT_EQ(tool("BandPrj", "btNew")->shortcut(), "Ctrl+N");
    const QString user = dir.path() + "/userlayout.tb2";
    ASSERT_TRUE(model.saveLayout(user));
    BandModel back;
    ASSERT_TRUE(back.loadLayout(user));
    EXPECT_EQ(back.findBand("PopFile")->Tools().item("btNew")->shortcut(), "Ctrl+N");
    EXPECT_EQ(back.layoutData(), model.layoutData());

    // A layout saved before its tools had keys (the test layout has none)
    // takes the keys of the layout loaded before it, on every instance;
    // the keys it names itself win.
    model.Tools().item("btSalva")->setShortcut("Ctrl+S");
    QByteArray older = testLayout();
    // If the text were not found, replace would change nothing and btSalva would keep Ctrl+S,
    // which the Ctrl+Shift+S check below would show.
    older.replace(R"("caption": "Save",)", R"("caption": "Save", "shortcut": "Ctrl+Shift+S",)");
    ASSERT_TRUE(model.loadLayoutData(older, dir.path()));
    EXPECT_EQ(tool("PopFile", "btNew")->shortcut(), "Ctrl+N");
    EXPECT_EQ(tool("BandPrj", "btNew")->shortcut(), "Ctrl+N");
    EXPECT_EQ(tool("BandPrj", "btSalva")->shortcut(), "Ctrl+Shift+S");
    // Had no key in the earlier layout and names none in this one, so it stays empty.
    EXPECT_EQ(tool("BandPrj", "btOpen")->shortcut(), "");
}

TEST_F(BandModelTest, MissingOrCorruptUserLayoutLeavesTheFactoryLayout)
{
    // Apart from the empty, unreadable and cut-off ones, each entry is valid JSON that breaks one
    // rule, such as a repeated id, a tool without an id, a band using an unknown id, or band names
    // that differ only in letter case. The order matters: entry 5 is used again by its index at
    // the end of the test.
    const QByteArray corrupt[] = {
        "",
        "{ not json",
        R"({"format":"other","version":1,"tools":[],"bands":[]})",
        R"({"format":"custovar-bands","version":99,"tools":[],"bands":[]})",
        R"({"format":"custovar-bands","version":1,"bands":[]})",
        R"({"format":"custovar-bands","version":1,"tools":[{"id":1,"name":"a"},{"id":1,"name":"b"}],"bands":[]})",
        R"({"format":"custovar-bands","version":1,"tools":[{"name":"noid"}],"bands":[]})",
        R"({"format":"custovar-bands","version":1,"tools":[],"bands":[{"name":"B","tools":[{"id":5}]}]})",
        R"({"format":"custovar-bands","version":1,"tools":[],"bands":[{"name":"B","kind":"ribbon"}]})",
        R"({"format":"custovar-bands","version":1,"tools":[],"bands":[{"name":"B"},{"name":"b"}]})",
        R"({"format":"custovar-bands","version":1,"tools":[{"id":1,"name":"a","style":"dial"}],"bands":[]})",
        R"({"format":"custovar-bands","version":1,"tools":[{"id":1,"name":"a"}],"bands":[{"name":"B","tools":[{"id":1}]},{"kind":"toolbar"}]})",
        testLayout().left(testLayout().size() / 2),
    };
    // Bands nested deeper than the model allows.
    QByteArray deep = R"({"name":"L9"})";
    // Wraps from the inside out: L9 is the innermost band and L0 the outermost, which makes ten
    // levels.
    for (int i = 8; i >= 0; --i)
        deep = QByteArray(R"({"name":"L)") + QByteArray::number(i) + R"(","bands":[)" + deep + "]}";
    const QByteArray tooDeep =
        R"({"format":"custovar-bands","version":1,"tools":[],"bands":[)" + deep + "]}";

    Band* prj = model.findBand("BandPrj");
    BandTool* newTool = prj->Tools().item("btNew");
    // The factory state as loaded by SetUp; each bad user file must lead back to exactly this.
    const QByteArray before = model.layoutData();
    const QString user = dir.path() + "/userlayout.tb2";
    QList<QByteArray> cases(std::begin(corrupt), std::end(corrupt));
    cases.append(tooDeep);
    for (const QByteArray& content : cases) {
        QFile f(user);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        // QFile buffers its writes, so the file has to be closed before the model reads it.
        f.close();
        // Starts as true, so a false afterwards proves that loadLayouts set it.
        bool userLoaded = true;
        QString err;
        // The call still succeeds, because the factory layout was loaded; only the flag tells that
        // the user file was refused.
        EXPECT_TRUE(model.loadLayouts(factory, user, &userLoaded, &err)) << err.toStdString();
        EXPECT_FALSE(userLoaded) << content.left(80).toStdString();
        EXPECT_EQ(model.layoutData(), before) << content.left(80).toStdString();
        prj = model.findBand("BandPrj");
    }
    // A user file that does not exist counts like a bad one: success, flag false, factory state.
    QFile::remove(user);
    bool userLoaded = true;
    EXPECT_TRUE(model.loadLayouts(factory, user, &userLoaded));
    EXPECT_FALSE(userLoaded);
    EXPECT_EQ(model.layoutData(), before);

    // A failed load does not even touch the objects already there.
    model.loadLayout(factory);
    prj = model.findBand("BandPrj");
    newTool = prj->Tools().item("btNew");
    EXPECT_FALSE(model.loadLayoutData(corrupt[5], dir.path()));
    // Compares addresses, not content: the data has to be checked in full before the first object
    // is replaced. The first tool of entry 5 is valid, and the fault shows only at the second.
    EXPECT_EQ(model.findBand("BandPrj"), prj);
    EXPECT_EQ(prj->Tools().item("btNew"), newTool);
}

TEST_F(BandModelTest, BandResetReloadsOneBandAndKeepsMastersAndHostedWindows)
{
    QWidget navigator;
    tool("BandToolPrj", "frmPrj")->setHostedWindow(&navigator);
    BandTool* newMaster = model.Tools().item("btNew");
    newMaster->setCaption("Nuovo"); // localised text on the master
    Band* prj = model.findBand("BandPrj");
    prj->Tools().item("btOpen")->setTagVariant("btOpenIll");
    prj->Tools().remove(0);
    prj->setVisible(false);
    // Removing the master also takes its instance out of BandPrj, so the reset has to restore
    // both.
    model.Tools().remove(model.Tools().indexOf(model.Tools().item("btBlocca")));
    // Created after the edits, so it counts only what the resets ask for.
    QSignalSpy localize(&model, &BandModel::localizeRequest);

    QString err;
    ASSERT_TRUE(model.loadLayout(factory, "BandPrj", &err)) << err.toStdString();
    Band* reset = model.findBand("BandPrj");
    ASSERT_TRUE(reset);
    EXPECT_EQ(model.Bands().at(4), reset); // same place in the collection
    EXPECT_TRUE(reset->visible());
    // Six is the factory count; the tool removed by index and the one lost with its master are
    // both back.
    EXPECT_EQ(reset->Tools().count(), 6);
    // The new instance hangs on the master that was there before, yet shows the caption from the
    // file and not the master's "Nuovo".
    EXPECT_EQ(reset->Tools().item("btNew")->master(), newMaster);
    EXPECT_EQ(reset->Tools().item("btNew")->caption(),
              "New"); // the factory state, to localise again
    EXPECT_EQ(reset->Tools().item("btOpen")->tagVariant(), QVariant(1140));
    // The master that was gone comes back from the file.
    BandTool* lock = model.Tools().item("btBlocca");
    ASSERT_TRUE(lock);
    EXPECT_EQ(reset->Tools().item("btBlocca")->master(), lock);
    EXPECT_EQ(lock->style(), BandTool::Check);
    EXPECT_EQ(model.masterById(lock->toolId()), lock);
    // Other bands stay as they were.
    EXPECT_EQ(tool("PopFile", "btNew")->caption(), "Nuovo");
    EXPECT_EQ(tool("BandToolPrj", "frmPrj")->hostedWindow(), &navigator);
    EXPECT_EQ(localize.count(), 1);

    // A child band resets in place; its hosted windows stay.
    tool("BandToolPrj", "frmPrj")->setHostedWindow(&navigator);
    // The tool that hosts the window is looked up anew after the reset; the window has to be
    // carried over to it.
    ASSERT_TRUE(model.loadLayout(factory, "BandToolPrj"));
    EXPECT_EQ(tool("BandToolPrj", "frmPrj")->hostedWindow(), &navigator);
    ASSERT_TRUE(model.loadLayout(factory, "BandOpen"));
    EXPECT_EQ(model.findBand("BandOpen")->parentBand(), model.findBand("BandToolPrj"));
    // Still one child, so the reset band took the place of the old one and was not added beside
    // it.
    EXPECT_EQ(model.findBand("BandToolPrj")->ChildBands().count(), 1);

    const QByteArray before = model.layoutData();
    // An unknown band name and a missing file both fail, and the data compared below shows that
    // neither changed the model.
    EXPECT_FALSE(model.loadLayout(factory, "NoSuchBand", &err));
    EXPECT_FALSE(model.loadLayout(dir.path() + "/missing.tb2", "BandPrj"));
    EXPECT_EQ(model.layoutData(), before);
}

TEST_F(BandModelTest, ShowingABandAsksTheHandlersFirst)
{
    Band* prop = model.findBand("BandToolPrj");
    prop->setVisible(false);
    bool refuse = true;
    int asked = 0;
    // The handler answers through the pointer, so it has to run before setVisible goes on, as a
    // direct connection does.
    QObject::connect(&model, &BandModel::bandAboutToShow, [&](Band* b, bool* cancel) {
        ++asked;
        EXPECT_EQ(b, prop);
        b->setLeft(-10); // the handler may move the band while it decides
        *cancel = refuse;
    });
    prop->setVisible(true);
    EXPECT_FALSE(prop->visible());
    // The refusal keeps the band hidden but does not undo what the handler did to it.
    EXPECT_EQ(prop->left(), -10);
    refuse = false;
    prop->setVisible(true);
    EXPECT_TRUE(prop->visible());
    prop->setVisible(true); // already shown: not asked again
    prop->setVisible(false);
    // Two questions: the refused show and the granted one. Showing a visible band and hiding it
    // ask nothing.
    EXPECT_EQ(asked, 2);
}

TEST_F(BandModelTest, PicturesComeOnlyFromTheLayoutFolderResourcesOrTheFileItself)
{
    QTemporaryDir outside;
    QPixmap pm(4, 4);
    pm.fill(Qt::red);
    // A real, readable picture, so finding none in the tool comes from its place and not from a
    // failed read.
    ASSERT_TRUE(pm.save(outside.path() + "/evil.png", "PNG"));
    ASSERT_TRUE(pm.save(dir.path() + "/Sub.PNG", "PNG"));
    // The same outside file is named twice in the layout, here by a path that climbs out of the
    // folder and below by its absolute path.
    const QString rel = QDir(dir.path()).relativeFilePath(outside.path() + "/evil.png");
    const QByteArray json = QByteArray(R"({"format":"custovar-bands","version":1,"tools":[
        {"id":1,"name":"a","pictures":{"0":")") +
                            rel.toUtf8() + R"("}},
        {"id":2,"name":"b","pictures":{"0":")" +
                            outside.path().toUtf8() + R"(/evil.png"}},
        {"id":3,"name":"c","pictures":{"0":"sub.png"}},
        {"id":4,"name":"d","pictures":{"0":"data:image/png;base64,!!!"}}],"bands":[]})";
    QString err;
    // A picture that is refused or unreadable does not fail the load; its tool is there, only
    // without a picture.
    ASSERT_TRUE(model.loadLayoutData(json, dir.path(), {}, &err)) << err.toStdString();
    EXPECT_TRUE(model.Tools().item("a")->picture(0).isNull());
    EXPECT_TRUE(model.Tools().item("b")->picture(0).isNull());
    EXPECT_FALSE(model.Tools().item("c")->picture(0).isNull()); // letter case of the file ignored
    EXPECT_TRUE(model.Tools().item("d")->picture(0).isNull());
}

TEST_F(BandModelTest, RemovedToolsStayUsableUntilControlReturnsToTheEventLoop)
{
    // QPointer becomes null when its object is destroyed, so it shows how long the tool lives.
    QPointer<BandTool> held = tool("BandPrj", "btNew");
    ASSERT_TRUE(model.loadLayout(factory)); // replaces every tool
    ASSERT_TRUE(held);
    EXPECT_EQ(held->name(), "btNew");
    // Taken out of its band at once, though the object itself still exists.
    EXPECT_EQ(held->band(), nullptr);
    // No event loop runs in the test, so the pending deletions are carried out by hand here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(held);
}

} // namespace
