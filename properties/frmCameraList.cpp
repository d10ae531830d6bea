#include "properties/frmCameraList.h"

#include "app/Texts.h"
#include "page/CameraManagers.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString riserText(int level)
{
    if (level == 3)
        return GetResString(1592);
    if (level == 2)
        return GetResString(1593);
    return QString::number(level);
}

} // namespace

frmCameraList::frmCameraList(const CameraManager& manager, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCameraList"));
    setWindowTitle(GetResString(541) + QStringLiteral(" - ") + manager.ServerIp());
    lstCameras = new QTreeWidget(this);
    lstCameras->setObjectName(QStringLiteral("lstCameras"));
    lstCameras->setRootIsDecorated(false);
    lstCameras->setSelectionMode(QAbstractItemView::NoSelection);
    lstCameras->setHeaderLabels(
        {GetResString(530), GetResString(534), GetResString(1591), GetResString(147)});
    for (const ManagedCamera& c : manager.cameras())
        new QTreeWidgetItem(lstCameras,
                            {c.name, QString::number(c.number), riserText(c.level), c.sheetName});
    lstCameras->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cmdOK = new QPushButton(GetResString(109), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lstCameras);
    l->addWidget(cmdOK, 0, Qt::AlignRight);
    resize(460, 260);
}
