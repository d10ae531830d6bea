/*
 * Turns gateways, plant objects and problem lists into what the import windows show. No state is
 * kept here: each function fills or returns what its caller hands over. The problems box starts
 * out hidden, and showProblems shows or hides it again on every call, depending on whether its
 * list is empty.
 */
#include "import/ImportWindows.h"

#include "app/Texts.h"
#include "import/PlantKinds.h"

#include <QPlainTextEdit>
#include <QTreeWidgetItem>

namespace PlantImport {

QString gatewayText(const Gateway& gateway)
{
    QString s = GetResString(1996) + QLatin1Char(' ') +
                (gateway.bySystemAddress() ? QString::number(gateway.systemAddress) : gateway.host);
    if (!gateway.label.isEmpty())
        s += QStringLiteral(" (") + gateway.label + QLatin1Char(')');
    return s;
}

void setObjectColumns(QTreeWidgetItem& item, int first, const PlantObject& object)
{
    item.setText(first, object.label);
    // The kind is a pointer that may be null; such an object keeps its row, with this column
    // blank.
    item.setText(first + 1, object.kind ? kindName(*object.kind) : QString());
    item.setText(first + 2, object.address);
}

QPlainTextEdit* makeProblemsBox(QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("txtProblems"));
    box->setReadOnly(true);
    box->setMaximumHeight(120);
    box->hide();
    return box;
}

void showProblems(QPlainTextEdit& box, const QStringList& problems)
{
    box.setPlainText(problems.isEmpty() ? QString()
                                        : GetResString(2922) + QLatin1Char('\n') +
                                              problems.join(QLatin1Char('\n')));
    box.setVisible(!problems.isEmpty());
}

} // namespace PlantImport
