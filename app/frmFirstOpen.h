#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The dialog of a start without a project on the command line: one of the
// recent projects, another project through the open dialog, or a new
// project. It only tells the choice; the caller opens or makes the project.
// The recent projects are those of the File menu (FileCfg File1..File4); one
// whose file is gone is listed but cannot be chosen.
class frmFirstOpen : public QDialog
{
    Q_OBJECT
public:
    enum class Choice
    {
        None,   // the dialog was closed without a choice
        Recent, // recentIndex names the entry (1 to 4)
        Open,   // another project, through the open dialog
        New,    // a new project
    };

    explicit frmFirstOpen(QWidget* owner = nullptr);

    Choice choice() const { return m_choice; }
    int recentIndex() const { return m_recent; }

    QLabel* lblPrompt = nullptr;
    QLabel* lblRecent = nullptr;
    QListWidget* lstRecent = nullptr;
    QPushButton* cmdOpenRecent = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdNew = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillRecent();
    void chooseRecent(QListWidgetItem* item);
    void choose(Choice c);

    Choice m_choice = Choice::None;
    int m_recent = 0;
};
