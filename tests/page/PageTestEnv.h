#pragma once

#include "page/ElementFactory.h"
#include "page/PageHost.h"
#include "tests/common/TestEnv.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

class frmWork;

// The windows above the sheets as a recorder: tool clicks, the object
// lists, beeps, drops.
class FakePageHost : public IPageHost
{
public:
    void ab_ToolClick(const QString& band, const QString& tool) override;
    bool isToolPressed(const QString& band, const QString& tool) const override;
    void setToolPressed(const QString& band, const QString& tool, bool pressed) override;
    frmWork* ActiveForm() const override { return active; }
    int VoltePaste() const override { return voltePaste; }
    void setVoltePaste(int v) override { voltePaste = v; }
    void ShowPropertyBand() override { ++propertyBand; }
    void Beep() override { ++beeps; }
    void cmbItemClear() override { cmbItem.clear(); }
    void cmbItemTextClear() override { cmbItemText.clear(); }
    int cmbItemAdd(const QString& entry) override;
    void cmbItemTextAdd(const QString& text) override { cmbItemText << text; }
    void cmbItemSetItemData(int position, int data) override { itemData[position] = data; }
    int cmbItemFind(const QString& entry) const override { return cmbItem.indexOf(entry); }
    void cmbItemRemove(int position) override { cmbItem.removeAt(position); }
    void cmbItemTextRemove(int position) override { cmbItemText.removeAt(position); }
    void cmbItem_Click() override { ++itemClicks; }
    void cmbItemSetListIndex(int position) override { cmbItemIndex = position; }
    void cmbItemTextSetListIndex(int position) override;
    void SetCmbItemCaption(SheetControl* element) override;
    bool DropDraggedElements(const QString& path, double X, double Y, QString& error) override;

    frmWork* active = nullptr;
    QStringList toolClicks;
    QMap<QString, bool> pressed;
    int voltePaste = 7;
    int propertyBand = 0;
    int beeps = 0;
    int itemClicks = 0;
    QStringList cmbItem, cmbItemText;
    QMap<int, int> itemData;
    int cmbItemIndex = -1, cmbItemTextIndex = -1;
    bool comboSyncOnTextSelect = false;
    QStringList captions;
    QStringList drops;
};

// A widget kind for the tests: the members the insertion sets on the kinds
// that are not built here.
class TestWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Etichetta MEMBER Etichetta)
    Q_PROPERTY(bool Attivo MEMBER Attivo)
    Q_PROPERTY(bool lcOneTime MEMBER lcOneTime)
    Q_PROPERTY(QString CaptionDown MEMBER CaptionDown)
    Q_PROPERTY(QString CaptionUp MEMBER CaptionUp)
    Q_PROPERTY(QString OPENCMDdwn MEMBER OPENCMDdwn)
    Q_PROPERTY(QString OPENCMDUp MEMBER OPENCMDUp)
    Q_PROPERTY(bool CMD_Doppio MEMBER CMD_Doppio)
    Q_PROPERTY(int Param1 MEMBER Param1)
    Q_PROPERTY(bool ShowLux MEMBER ShowLux)
    Q_PROPERTY(bool ShowPresence MEMBER ShowPresence)

public:
    using QWidget::QWidget;
    Q_INVOKABLE void LoadSkin() { ++skins; }

    QString Etichetta, CaptionDown, CaptionUp;
    QString OPENCMDdwn, OPENCMDUp = QStringLiteral("default-up");
    bool Attivo = false, lcOneTime = false, CMD_Doppio = false, ShowLux = false, ShowPresence = false;
    int Param1 = 0;
    int skins = 0;
};

// Each test: its own folders, the English texts, the recording host, and
// TestWidget as the maker of every kind the program cannot make yet (tests
// replace single kinds).
class PageTest : public TestHome
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new sheet in a slot, shown and made the active one.
    frmWork* newSheet(int slot, const QString& caption);
    static void useTestWidgets();
    // TestWidget in place of a kind the program can make.
    static void useTestWidgetFor(const QString& array);

    FakePageHost host;
};
