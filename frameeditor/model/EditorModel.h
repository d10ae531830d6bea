#pragma once

#include "frameeditor/model/EditorSession.h"
#include "frameeditor/model/FrameButton.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// The frame command editor as data: every control's logical state and the
// handlers that the designer's actions and the program's selections run.
// The dialog only mirrors it; the builder reads it and the decoders drive
// it through the same operations as a user does. Captions are text ids;
// list entries keep the text looked up when they were added.

// Positions and sizes in twips, as the set-ups place the frames.
struct TwipRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int bottom() const { return top + height; }
};

struct ListEntry
{
    QString text;
    qint32 code = 0;
};

struct ComboBox
{
    QList<ListEntry> items;
    int listIndex = -1;
    bool enabled = true;
    bool visible = true;
    int top = 0; // inside its frame
    int height = 315;

    // The code of the selected entry; empty without a selection.
    std::optional<qint32> code() const;
    int indexOf(qint32 code) const;
};

struct CheckBox
{
    int value = 0; // 0 unticked, 1 ticked
    bool enabled = true;
    bool visible = true;
    int top = 0;
    int height = 255;
    // Ticked and enabled at once: what the builder counts as ticked.
    bool tickedAndEnabled() const { return value != 0 && enabled; }
};

struct Frame
{
    bool visible = true;
    int captionId = 0;
    TwipRect rect;
};

struct OptionGroup
{
    struct Option
    {
        int captionId = 0;
        bool visible = true;
    };
    QList<Option> options;
    int selected = -1;
};

// A one-line box of digits paired with a spin button.
struct NumBox
{
    QString text = QStringLiteral("0");
    int min = 0;
    int max = 0;
    int maxLength = 1;
    bool enabled = true;
};

class FrameEditorModel
{
public:
    enum class Tab
    {
        Illuminazione,
        Automazione,
        Scenari,
        ScenariPlus,
        Videocontrollo,
        Carichi,
        Termoregolazione,
        Diffusione,
        Custom
    };
    static QString keyOf(Tab tab);
    static int captionOf(Tab tab);

    using TextLookup = std::function<QString(int id)>;
    explicit FrameEditorModel(TextLookup texts = {});

    // -- controls ------------------------------------------------------------
    QList<Tab> tabs; // tbsTipo, in order
    int selectedTab = 0;

    OptionGroup optTipoPuls;
    OptionGroup optVel;
    OptionGroup optPosSlider;

    Frame fraTipoPuls, fraCmdDwn, fraCmdUp, fraDest, pctVelocita, pctTempo, fraDelayInActionDWN,
        fraDelayInActionUP, fraDeviceType, fraSlider, fraOPENCustom, pctDest;

    ComboBox cmbCmdDWN, cmbCmdDWNPar, cmbCmdUP, cmbCmdUPPar, cmbDest, cmbDestPar, cmbLev, cmbInterf,
        cmbMin, cmbSec;

    CheckBox chkRegDWN, chkRegUP, chkCycle, chkSegui, chkViewSlider;
    std::array<CheckBox, 3> chkTypeDevice;

    NumBox lblOra, lblMin, lblSec, lblDelayinActionDWNMin, lblDelayinActionDWNSec,
        lblDelayinActionUPMin, lblDelayinActionUPSec, lblDest;

    QString txtOPEN;
    // Set when a stored text is shown on the custom tab because no family
    // tab can show it: the button as it was read and the pending values
    // loaded from it, so that confirming the text unchanged keeps both
    // frames and every setting, the slider ones too.
    struct KeptButton
    {
        bool active = false;
        LoadedButton button;
        PendingValues values;
    };
    KeptButton kept;
    bool command1Visible = false; // the diagnostic "MakeOpen" button

    // Dialog state besides the controls.
    bool lcInSetup = false;
    int lcLastTab = -1; // no tab set up yet

    // -- operations ----------------------------------------------------------
    // Loading the dialog: the fixed lists, the tabs of the edition (the
    // scenario plus tab only when building is true), the first tab set up.
    void Form_Load(bool building, bool logSwitch = false);

    std::optional<Tab> currentTab() const;
    bool hasTab(Tab tab) const;
    // Selects a tab as a click on it does (its set-up runs when it is not the
    // tab set up last). False when the edition has no such tab.
    bool selectTab(Tab tab);
    bool selectTabIndex(int index);

    // Sets element n of optTipoPuls; the type handler runs when the element
    // changes. False for a hidden or missing element.
    bool setTipoPuls(int n);
    bool setOption(OptionGroup& group, int n);

    // Selects entry index of a list (-1 clears) and runs the list's handler.
    void selectIndex(ComboBox& list, int index);
    // The first entry with the code is selected (its handler runs) and its
    // index returned; -1 and nothing changed when the list has none.
    int SelectComboByItemData(ComboBox& list, qint32 code);

    // Ticks or unticks a box; chkRegDWN's handler runs when its value changes.
    void setCheck(CheckBox& box, int value);
    // Sets a numeric box's text and runs its range check.
    void setBoxText(NumBox& box, const QString& text);
    // The box's value as the builder reads it (the number at its start).
    static qint32 boxValue(const NumBox& box);

    // Handlers, also run by the designer's actions.
    void tbsTipo_Click();
    void optTipoPuls_Click();
    void optVel_Click();
    void chkRegDWN_Click();
    void cmbCmdDWN_Click();
    void cmbCmdUP_Click();
    void cmbDest_Click();
    void cmbLev_Click();

    // The text of a text id as the list entries and messages take it.
    QString text(int id) const;

    // A child of a command frame is in view when it is visible and lies
    // inside the frame's height.
    static bool inView(const Frame& frame, bool childVisible, int childTop, int childHeight);

private:
    void addEntry(ComboBox& list, const QString& text, qint32 code);
    void addEntryId(ComboBox& list, int textId, qint32 code);
    void fillLev();
    void fillLightingDest();
    void setOptions(std::initializer_list<int> captionIds);
    // The regulation and cyclic boxes hidden and unticked.
    void resetChecks();

    void SetTabIlluminazione();
    void SetTabAutomazione();
    void SetTabScenari();
    void SetTabScenariPlus();
    void SetTabVideocontrollo();
    void SetTabCarichi();
    void SetTabTermoregolazione();
    void SetTabDiffusione();
    void SetTabCustom();
    void setUpTab(Tab tab);

    TextLookup m_texts;
};
