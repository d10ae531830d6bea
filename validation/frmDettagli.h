#pragma once

#include "validation/ProjectCheck.h"

#include <QPointer>
#include <QWidget>

class QTableWidget;

// The findings of one project check, one row each with an icon for its
// level; a click on a column header sorts on that column, descending and
// ascending in turn.
class frmDettagli : public QWidget
{
    Q_OBJECT
public:
    explicit frmDettagli(QWidget* mainWindow = nullptr);

    void InitGrid();
    void ShowValidationDetails(const QVector<ValidationFinding>& findings);
    // The header click of the grid.
    void flex_HeaderClick(int column);

    QTableWidget* flex = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitTextColumns();
    // Each column shows a run of equal neighbouring cells as one cell.
    void mergeEqualCells();

    QPointer<QWidget> m_main;
    bool m_descending = false; // the sort used last
    bool m_placed = false;
};
