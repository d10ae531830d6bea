#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTreeView>

class QFileSystemModel;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// A box showing a picture scaled to fit, keeping its proportions.
class FitPictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit FitPictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

// The folder list of the picture chooser: a tree of folders with the
// current folder as Path.
class FolderList : public QTreeView
{
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    QString Path() const { return m_path; }
    // An existing folder becomes the current one; anything else is ignored.
    void setPath(const QString& path);

signals:
    void pathChanged(const QString& path);

private:
    QFileSystemModel* m_model = nullptr;
    QString m_path;
};

// The picture chooser: a folder list, the pictures of the folder
// (*.bmp, *.gif, *.wmf, *.jpg, any letter case), a preview of the clicked
// file and the current picture. Confirm needs a chosen file (otherwise it
// beeps and stays open) no larger than a project's picture may be
// (otherwise it says so and stays open); None chooses no picture; Cancel
// chooses nothing.
class frmSelIMG : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelIMG(QWidget* owner = nullptr);

    static QStringList pictureFilter();

    QString FileSel;   // the chosen file: Dir1's path, "/" and the file name
    bool lcOK = false; // the choice was confirmed (a file, or None)

    FolderList* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    FitPictureBox* imgAttuale = nullptr; // the current picture, set by the caller
    FitPictureBox* imgPreview = nullptr; // the clicked file
    QLabel* lblAttuale = nullptr;
    QLabel* lblPreview = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNone = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Shows a file of the list: preview and FileSel.
    void chooseFile(const QString& name);

private:
    void fillFiles();
};
