#pragma once

#include <QDialog>

class CameraManager;
class QPushButton;
class QTreeWidget;

// The cameras of a camera manager, as its console lists them: name, camera
// address, riser and sheet, one row each; "OK" closes it. The list follows
// the cameras on the sheets and is changed there.
class frmCameraList : public QDialog
{
    Q_OBJECT
public:
    frmCameraList(const CameraManager& manager, QWidget* owner = nullptr);

    QTreeWidget* lstCameras = nullptr;
    QPushButton* cmdOK = nullptr;
};
