#pragma once

#include "platform/PropertyList.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class SheetControl;

// A window that holds a property grid: the element whose values its grid
// shows. The fills set it through the grid's parent window.
class PropGridHost
{
public:
    virtual ~PropGridHost() = default;
    QPointer<QObject> MyObj;
};

// The grid host of a grid: its nearest parent window that is one.
PropGridHost* GridHostOf(const PropertyList& grid);

// The window whose grid an edit comes from. The plant-composition window
// takes an empty label's default from its own texts and disables the rows
// that an edit makes useless, where the property window withdraws them.
enum class EditFrom
{
    PropertyWindow,
    PlantWindow,
};
// Applies a value committed in a grid to that one element alone, as the
// property window applies it to the element it shows (read back into the
// row, dependent rows of the grid updated). The plant window switches its
// address rows itself, once its tree is rebuilt. Returns the value the row
// showed after the write, before the layers were refreshed (which may fill
// a grid anew).
QVariant ApplyEditToElement(PropertyItem* row, QObject* element, PropertyList& grid, EditFrom from);
// Whether a value given in a grid may reach the element: a gateway address
// that could never be dialled is refused, and the user told once the
// editor has closed.
bool AcceptRowValue(PropertyList& grid, const PropertyItem* row, const QVariant& value);
// After a picture row's own choice was applied (true; false for any other
// row): once the editor has closed, refill shows the element again and
// "(bitmap)" presses the row's "..." button.
bool AfterPictureChoice(PropertyList& grid, const QString& key, const QVariant& value, int kind,
                        const std::function<void()>& refill);
// Loads a grid's layout file of the data folder and the captions of its
// colour chooser.
void LoadGridTexts(PropertyList& grid);

// The property window: the object list cmbItem (fixed words, hidden), its
// localised twin cmbItemText over it, and the grid LwProp below. It stays
// loaded until the program closes.
class frmProp : public QWidget, public PropGridHost
{
    Q_OBJECT

public:
    explicit frmProp(QWidget* parent = nullptr);
    ~frmProp() override;

    // The property window, made on first use.
    static frmProp& instance();
    // The window when one exists.
    static frmProp* existing();

    QComboBox* cmbItem = nullptr;
    QComboBox* cmbItemText = nullptr;
    PropertyList* LwProp = nullptr;
    // The hidden grid that compares the sheets of a multi-selection, made
    // on the first one.
    PropertyList* LwPropIMG();
    bool hasLwPropIMG() const { return m_hidden != nullptr; }

    // The object-list choice: the chosen entry's element becomes the current
    // one, selected on the active sheet and shown in the grid.
    void cmbItem_Click();
    // Shows the element's entry in both object lists.
    void SetCmbItemCaption(SheetControl* element);
    // The grid's current row changed: the colour-capture tool is offered on
    // a colour row in design mode and withdrawn on any other row.
    void LwProp_ItemSelected(PropertyItem* row);
    // A click on a text row starts editing it at once.
    void LwProp_ItemClick(PropertyItem* row);
    // Every gateway status panel of every sheet whose gateway is ServerIp
    // with PwdOpen takes the refresh time TimeIn.
    void UpdateWSTimerRefresh(const QString& ServerIp, const QString& PwdOpen, int TimeIn);
    // A value the user committed in LwProp: written to the element shown
    // and to every selected element, read back, dependent rows updated.
    void LwProp_ItemValueChanged(PropertyItem* row);
    // True while an edit is being applied.
    bool applying() const { return m_busy; }

    // Wide enough for the names of the rows beside their values.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutControls();
    void connectObjectLists();

    bool m_textListChanged = false;

    QPointer<PropertyList> m_hidden;
    bool m_busy = false;
};
