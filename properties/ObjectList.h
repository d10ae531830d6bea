#pragma once

#include <QComboBox>

class SheetControl;
class frmProp;
class frmWork;

// A drop-down list that tells when it is about to open.
class DropDownList : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void showPopup() override;

signals:
    void DropDown();
};

// The object-list choice: the element of the active sheet named by the
// chosen entry of cmbItem becomes the current one, is selected and shown in
// the grid; the work-area entry shows the sheet's surface and a camera
// manager's entry that manager, with no element selected. The sheet's marks are cleared afterwards.
void ObjectListChoice(frmProp& window);
// The camera managers of the gateways of the sheet's cameras join the end
// of both object lists, each as the entry of its number.
void AddCameraManagerEntries(const frmWork& sheet);
// Before a list opens, its camera-manager entries follow the cameras of the
// active sheet as they are now (cameras come, go and change gateway).
void RefreshCameraManagerEntries(frmProp& window);
// The label-list choice: cmbItem follows cmbItemText; then, unless the
// program moves the lists or the project is monitored, the current element
// is scrolled into view.
void LabelListChoice(frmProp& window);
// Shows the element's entry in both lists (selecting it runs the object-list
// choice); an element without an entry leaves the selection as it was.
void SetCmbItemCaption(frmProp& window, SheetControl* element);
// Scrolls the sheet until the element is in view: a line by its upper
// (left) end, any other element by its rectangle.
void BringIntoView(frmWork& sheet, SheetControl* element);

// One axis of bringing into view (twips): the new scroll value for an
// element at p of the given extent (0 for a line end, which is tested
// alone) when the bar shows value .. value + length.
int ScrollValueToShow(int p, int extent, int value, int length, int smallChange, int max);
