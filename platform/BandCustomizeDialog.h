#pragma once

#include <QDialog>
#include <QPointer>

class BandModel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The customise dialog of the band model: a page of the bands (shown or
// hidden, reset to the factory layout) and a page of the commands by
// category. Its texts are the model's interface strings.
class BandCustomizeDialog : public QDialog
{
    Q_OBJECT

public:
    // mode 0 opens the page of the bands, mode 1 that of the commands.
    BandCustomizeDialog(BandModel* model, int mode, QWidget* parent = nullptr);

    QTabWidget* pages() const { return m_pages; }
    QListWidget* bandList() const { return m_bands; }
    QPushButton* resetButton() const { return m_reset; }
    QListWidget* categoryList() const { return m_categories; }
    QListWidget* commandList() const { return m_commands; }

private:
    void fillBands();
    void fillCategories();
    void fillCommands();

    QPointer<BandModel> m_model;
    QTabWidget* m_pages = nullptr;
    QListWidget* m_bands = nullptr;
    QPushButton* m_reset = nullptr;
    QListWidget* m_categories = nullptr;
    QListWidget* m_commands = nullptr;
    bool m_filling = false;
};
