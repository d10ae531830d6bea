#include "app/frmSelIMG.h"

#include "app/Limits.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/PathUtil.h"
#include "platform/PlainText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

FitPictureBox::FitPictureBox(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(140, 110);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FitPictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void FitPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().mid().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_picture.isNull())
        return;
    const QSize room = rect().adjusted(4, 4, -4, -4).size();
    QSize size = m_picture.size();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, m_picture);
}

FolderList::FolderList(QWidget* parent) : QTreeView(parent)
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QDir::rootPath());
    setModel(m_model);
    for (int c = 1; c < m_model->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& i) { setPath(m_model->filePath(i)); });
}

void FolderList::setPath(const QString& path)
{
    const QString p = QDir::cleanPath(QDir(PathUtil::normalize(path)).absolutePath());
    if (!QFileInfo(p).isDir() || p == m_path)
        return;
    m_path = p;
    const QModelIndex i = m_model->index(p);
    if (i.isValid()) {
        setCurrentIndex(i);
        expand(i);
        scrollTo(i);
    }
    emit pathChanged(p);
}

QStringList frmSelIMG::pictureFilter()
{
    return {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.WMF"), QStringLiteral("*.jpg")};
}

frmSelIMG::frmSelIMG(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmSelIMG"));
    setTag(this, 2007);
    resize(720, 460);

    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    imgAttuale = new FitPictureBox(this);
    imgAttuale->setObjectName(QStringLiteral("imgAttuale"));
    imgPreview = new FitPictureBox(this);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    lblAttuale = PlainText::label(new QLabel(this));
    setTag(lblAttuale, 2009);
    lblPreview = PlainText::label(new QLabel(this));
    setTag(lblPreview, 2010);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    setTag(cmdOK, 1433);
    cmdNone = new QPushButton(this);
    cmdNone->setObjectName(QStringLiteral("cmdNone"));
    setTag(cmdNone, 2008);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    setTag(cmdCancel, 1451);

    auto* grid = new QGridLayout;
    grid->addWidget(Dir1, 0, 0, 4, 1);
    grid->addWidget(File1, 0, 1, 4, 1);
    grid->addWidget(lblPreview, 0, 2);
    grid->addWidget(imgPreview, 1, 2);
    grid->addWidget(lblAttuale, 2, 2);
    grid->addWidget(imgAttuale, 3, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdNone);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(Dir1, &FolderList::pathChanged, this, [this] { fillFiles(); });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseFile(item->text()); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (FileSel.isEmpty()) {
            QApplication::beep();
            return;
        }
        // The project holds a copy of the picture: one larger than a
        // project's picture may be would make a project that never opens.
        if (QFileInfo(FileSel).size() > FileBounds::Picture) {
            MsgBoxEx(GetResString(3330).arg(QDir::toNativeSeparators(FileSel),
                                            QString::number(FileBounds::Picture / FileBounds::MB)),
                     MsgBox::Exclamation + MsgBox::OkOnly);
            return;
        }
        lcOK = true;
        accept();
    });
    connect(cmdNone, &QPushButton::clicked, this, [this] {
        FileSel.clear();
        lcOK = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Closing the window any other way is a cancel too.
    connect(this, &QDialog::rejected, this, [this] {
        FileSel.clear();
        lcOK = false;
    });

    LocalizeForm(this);
    Dir1->setPath(QDir::currentPath());
}

void frmSelIMG::fillFiles()
{
    File1->clear();
    QDir dir(Dir1->Path());
    dir.setNameFilters(pictureFilter()); // letter case ignored
    File1->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmSelIMG::chooseFile(const QString& name)
{
    if (!PathUtil::isPlainFileName(name))
        return;
    FileSel = PathUtil::join(Dir1->Path(), name);
    QImageReader reader(FileSel);
    reader.setAutoTransform(true);
    imgPreview->setPicture(QPixmap::fromImageReader(&reader));
}
