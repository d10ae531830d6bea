#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The spin buttons beside a group field: step the field by 1 between 0 and 255.
class GroupUpDown : public QWidget
{
    Q_OBJECT
public:
    GroupUpDown(QLineEdit* buddy, QWidget* parent = nullptr);
    void stepBy(int delta);

    QToolButton* up = nullptr;
    QToolButton* down = nullptr;

private:
    QLineEdit* m_buddy;
};

// The group dialog: the groups a widget belongs to, one number (1 to 255)
// per field, ten fields; "0" or an empty field holds no group. The caller
// sets lcGRUPPI (stored form "|3|12|"), calls LoadConfig, shows the dialog
// and reads lcOK and lcGRUPPI. Confirm refuses a group given twice.
class frmGruppi : public QDialog
{
    Q_OBJECT
public:
    static constexpr int FieldCount = 10;
    static constexpr int MaxGroup = 255;

    explicit frmGruppi(QWidget* owner = nullptr);

    bool lcOK = false;
    QString lcGRUPPI;

    std::array<QLineEdit*, FieldCount> txtGruppo{};
    std::array<GroupUpDown*, FieldCount> UpDown1{};
    QLabel* lblPrompt = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmaCancel = nullptr;

    // Fills the fields from lcGRUPPI, in stored order.
    void LoadConfig();
    void cmdOK_Click();
    void cmaCancel_Click();

    // The stored group list of the field texts in field order, gaps closed;
    // false, with dup the repeated number, when a group is given twice.
    static bool GroupsOfFields(const QStringList& fields, QString& stored, int& dup);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fieldChanged(int index);
};
