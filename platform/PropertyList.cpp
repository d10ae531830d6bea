/*
 * Shows a two-column grid of names and values and lets the user edit the values in place or in
 * dialogs. Rows hold the data and tell the list when something they show changes; the list then
 * refreshes one line or rebuilds them all, putting a rebuild off during a list update or while an
 * editor is closing. An edit runs from the editor through the delegate, which emits ItemValidate,
 * to commitValue, which stores it and emits ItemValueChanged. Rows removed by a handler of the
 * selection, click or value signals are deleted only after the signal is delivered.
 */
#include "platform/PropertyList.h"

#include "platform/OleColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Values of a row compare as numbers when both read as numbers, else as text.
bool sameValue(const QVariant& a, const QVariant& b)
{
    bool okA = false, okB = false;
    // Text is tried as a number too: an entry with value 2 matches a row holding "2" or "2.0". If
    // only one side reads as a number, as with 2 and "two", the texts are compared.
    const double da = isNumber(a) ? a.toDouble(&okA) : a.toString().toDouble(&okA);
    const double db = isNumber(b) ? b.toDouble(&okB) : b.toString().toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

QString numberText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return QString::number(v.toBool() ? 1 : 0);
    // Twelve significant digits hide the tail of binary fractions, so 0.1 + 0.2 shows as 0.3, and
    // still show a 32-bit integer in full.
    if (isNumber(v))
        return QString::number(v.toDouble(), 'g', 12);
    return v.toString();
}

// Whether a value given to a row leaves the row as it is: numbers compare as
// numbers, texts as texts (so "007" and "7" differ), fonts by their
// description.
bool sameRowValue(int kind, const QVariant& a, const QVariant& b)
{
    switch (kind) {
    case ItemKindText:
        // An invalid value and an empty string have the same text, so validity is compared as
        // well; otherwise giving an unset row an empty text would count as no change.
        return a.toString() == b.toString() && a.isValid() == b.isValid();
    case ItemKindColour:
        return a.isValid() == b.isValid() && a.toUInt() == b.toUInt();
    case ItemKindFont:
        if (a.canConvert<QFont>() && b.canConvert<QFont>())
            return a.value<QFont>() == b.value<QFont>();
        return a.toString() == b.toString();
    default:
        return a.isValid() == b.isValid() && sameValue(a, b);
    }
}

// The number editor of a row: it shows the row's value as it stands, even
// outside the row's limits (a value stored before, or read from a file),
// while whatever the user types or steps to lies within the limits.
class NumberEditor : public QSpinBox
{
public:
    NumberEditor(QWidget* parent, int minimum, int maximum)
        : QSpinBox(parent), m_min(minimum), m_max(maximum)
    {
        setRange(m_min, m_max);
    }
    void showValue(int v)
    {
        // The range is widened before setValue, which would otherwise clamp the value. With limits
        // 0 to 100 and a stored 150 it becomes 0 to 150, and m_shown lets validate accept 150
        // itself.
        m_shown = v;
        setRange(std::min(m_min, v), std::max(m_max, v));
        setValue(v);
    }
    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (state != QValidator::Acceptable)
            return state;
        // A number between the limits and the widened range is Intermediate, not Invalid, so
        // typing can go on: with limits 10 to 100 and 150 shown, 120 can be typed but does not
        // count as a finished value.
        const int v = valueFromText(text);
        return (v >= m_min && v <= m_max) || v == m_shown ? QValidator::Acceptable
                                                          : QValidator::Intermediate;
    }
    void stepBy(int steps) override
    {
        // Computed in 64 bits, since a step near INT_MAX would overflow an int. The clamp uses the
        // row's own limits, so from a stored 150 with limits 0 to 100 a step of 1 either way lands
        // on 100.
        const qint64 next = qint64(value()) + qint64(steps) * singleStep();
        setValue(int(std::clamp<qint64>(next, m_min, m_max)));
    }

private:
    int m_min, m_max;
    int m_shown = 0;
};

// What an editor showed when it opened: closing it with that same value
// writes nothing.
const char* const kShownProperty = "custovarShown";
// Set on a picture row's editor while its "..." button is being pressed, and
// once the view has closed the editor meanwhile.
const char* const kPressingProperty = "custovarPressing";
const char* const kClosedProperty = "custovarClosed";
// Set on a drop-down once the user picked one of its entries, the one shown
// included: a picture row's entries are things to do, not values.
const char* const kPickedProperty = "custovarPicked";

QString colourText(quint32 c)
{
    return QStringLiteral("&H%1&").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// -- value list ---------------------------------------------------------------

const PropertyValueList::Entry& PropertyValueList::AddEntry(const QString& text,
                                                            const QVariant& value)
{
    m_entries.append({text, value});
    return m_entries.back();
}

const PropertyValueList::Entry* PropertyValueList::MatchingEntry(const QVariant& value) const
{
    // Without this an invalid value, whose text is empty, would match an entry holding an empty
    // string. Among entries with equal values the first one wins.
    if (!value.isValid())
        return nullptr;
    for (const Entry& e : m_entries)
        if (sameValue(e.value, value))
            return &e;
    return nullptr;
}

// -- row ----------------------------------------------------------------------

PropertyItem::PropertyItem(PropertyList* list, int rowNumber)
    : QObject(list), m_list(list), m_rowNumber(rowNumber)
{
}

// Setters store their field before coming here, because the list reads the row back when it
// redraws. With structure true all lines are rebuilt; otherwise this row's line is refreshed if it
// has one.
void PropertyItem::changed(bool structure)
{
    m_list->rowChanged(this, structure);
}

void PropertyItem::setKey(const QString& v)
{
    // No redraw is asked for: the key shows nowhere, and FindItem compares the current keys on
    // every call.
    m_key = v;
}

void PropertyItem::setCaption(const QString& v)
{
    m_caption = v;
    changed();
}

void PropertyItem::setKind(int v)
{
    m_kind = v;
    changed();
}

void PropertyItem::setValue(const QVariant& v)
{
    m_value = v;
    changed();
}

void PropertyItem::setIsCategory(int v)
{
    m_isCategory = v;
    changed(true);
}

void PropertyItem::setReadOnly(bool v)
{
    m_readOnly = v;
    changed();
}

void PropertyItem::setShown(bool v)
{
    m_shown = v;
    changed();
}

void PropertyItem::setEnabled(bool v)
{
    m_enabled = v;
    changed();
}

void PropertyItem::setMasked(bool v)
{
    m_masked = v;
    changed();
}

bool PropertyItem::Selected() const
{
    return m_list->SelectedItem() == this;
}

void PropertyItem::setSelected(bool v)
{
    if (!m_list->holds(this))
        return;
    if (v) {
        // The rebuild makes the row's line current while the view's handler is switched off, so
        // selecting a row from code does not emit ItemSelected as the user's own selection does.
        m_list->m_current = this;
        if (!m_list->inListUpdate())
            m_list->rebuildView();
    } else if (Selected()) {
        m_list->m_current = nullptr;
        if (!m_list->inListUpdate())
            m_list->rebuildView();
    }
}

void PropertyItem::PlaceInCategory(const QString&, int categoryRow)
{
    // This is the RowNumber of the category row, not its position in the list.
    m_category = categoryRow;
    changed(true);
}

void PropertyItem::BringIntoView()
{
    if (QTreeWidgetItem* item = m_list->viewItem(this))
        m_list->view()->scrollToItem(item);
}

QString PropertyItem::displayText() const
{
    if (m_isCategory)
        return {};
    // The mask has a fixed length so that it does not tell how long the text is; an empty value
    // stays empty. It comes before the switch and so covers every kind.
    if (m_masked)
        return m_value.toString().isEmpty() ? QString() : QStringLiteral("********");
    switch (m_kind) {
    case ItemKindColour: {
        // Shown beside its swatch: a system colour by its name, any other by
        // its red, green and blue as "#RRGGBB".
        if (!m_value.isValid())
            return {};
        const quint32 c = m_value.toUInt();
        // The low 16 bits of a system colour are its index: index 5 looks up the text numbered
        // SystemColourNames + 5.
        if (OleColor::isSystem(c))
            return m_list->m_textTable.text(PropertyTextTable::SystemColourNames + int(c & 0xFFFF),
                                            colourText(c));
        return OleColor::toQColor(c).name().toUpper();
    }
    case ItemKindFont:
        if (m_value.canConvert<QFont>()) {
            const QFont f = m_value.value<QFont>();
            return f.family() + QStringLiteral(", ") + QString::number(f.pointSizeF());
        }
        return m_value.toString();
    case ItemKindChoice:
    case ItemKindPicture:
        // A choice row shows the text of its matching entry, or the bare value when none matches.
        // A picture row shows its value even on a match, since its entries are actions and not
        // names for the value.
        if (const PropertyValueList::Entry* e = m_values.MatchingEntry(m_value);
            e && m_kind == ItemKindChoice)
            return e->text;
        return numberText(m_value);
    default:
        return numberText(m_value);
    }
}

// -- texts --------------------------------------------------------------------

bool PropertyTextTable::LoadTextFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A line holds a number, a tab and the text, which may contain further tabs; lines without
        // a leading number are skipped. Nothing is cleared first, so a number that comes again,
        // here or in a file loaded later, replaces the earlier text.
        const int tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int number = tab > 0 ? line.left(tab).trimmed().toInt(&ok) : 0;
        if (ok)
            m_texts[number] = line.mid(tab + 1);
    }
    return true;
}

// -- editors ------------------------------------------------------------------

class PropertyDelegate : public QStyledItemDelegate
{
public:
    PropertyDelegate(PropertyList* list) : QStyledItemDelegate(list), m_list(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        PropertyItem* row = rowAt(index);
        if (!row || index.column() != 1 || !row->takesInput())
            return nullptr;
        switch (row->Kind()) {
        case ItemKindNumber: {
            // Both limits at 0 mean no limits. A maximum below the minimum is raised to it, so
            // minimum 5 with maximum 0 allows just 5 instead of giving an inverted range.
            const bool unbounded = row->Minimum() == 0 && row->Maximum() == 0;
            auto* spin =
                new NumberEditor(parent, unbounded ? INT_MIN : row->Minimum(),
                                 unbounded ? INT_MAX : std::max(row->Minimum(), row->Maximum()));
            spin->setSingleStep(row->Increment() > 0 ? row->Increment() : 1);
            return spin;
        }
        case ItemKindText: {
            auto* edit = new QLineEdit(parent);
            if (row->Maximum() > 0)
                edit->setMaxLength(row->Maximum());
            if (row->Masked())
                edit->setEchoMode(QLineEdit::Password);
            // The characters are escaped inside the brackets, so "-" is a plain hyphen: "a-z"
            // allows the three characters a, - and z, not a range.
            if (!row->AllowedChars().isEmpty())
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[") +
                                       QRegularExpression::escape(row->AllowedChars()) +
                                       QStringLiteral("]*")),
                    edit));
            return edit;
        }
        case ItemKindChoice:
            return choiceBox(parent, row);
        case ItemKindPicture: {
            // The view knows this box as the editor; the drop-down and the button are its
            // children, and editorCombo finds the drop-down in it again. The filled background
            // keeps the cell's own text from showing through.
            auto* box = new QWidget(parent);
            box->setAutoFillBackground(true);
            auto* layout = new QHBoxLayout(box);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            QComboBox* combo = choiceBox(box, row);
            auto* dots = new QToolButton(box);
            dots->setObjectName(QStringLiteral("button"));
            dots->setText(QStringLiteral("..."));
            layout->addWidget(combo, 1);
            layout->addWidget(dots);
            // What the button opens may be modal, and the view closes the
            // editor while it is open (the focus leaves it): the editor is
            // kept until the click that holds it is over.
            QPointer<PropertyItem> guard(row);
            // Row and editor may both be gone when pressButton returns, so each is watched by a
            // QPointer. deleteLater is used because the editor's own button is still emitting
            // clicked.
            QObject::connect(dots, &QToolButton::clicked, m_list, [this, guard, box] {
                const QPointer<QWidget> editor(box);
                box->setProperty(kPressingProperty, true);
                if (guard)
                    m_list->pressButton(guard);
                if (!editor)
                    return;
                editor->setProperty(kPressingProperty, false);
                if (editor->property(kClosedProperty).toBool())
                    editor->deleteLater();
            });
            return box;
        }
        default: // font and colour: chosen in their dialogs
            return nullptr;
        }
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The view calls this on closing an editor. During a button press the widget is only
        // marked, and the click handler that is still running deletes it afterwards.
        if (editor->property(kPressingProperty).toBool()) {
            editor->setProperty(kClosedProperty, true);
            return;
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        PropertyItem* row = rowAt(index);
        if (!row)
            return;
        if (auto* spin = dynamic_cast<NumberEditor*>(editor)) {
            // A stored 2.5 is shown as 3. The rounded number is also what is remembered as shown,
            // so closing the editor untouched leaves 2.5 in the row.
            spin->showValue(int(std::lround(row->Value().toDouble())));
            editor->setProperty(kShownProperty, spin->value());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // A longer text than the row allows is shown whole: the user may
            // shorten it, never lengthen it.
            const QString text = row->Value().toString();
            if (edit->maxLength() < text.size())
                edit->setMaxLength(int(text.size()));
            edit->setText(text);
            editor->setProperty(kShownProperty, edit->text());
        } else if (auto* combo = editorCombo(editor)) {
            combo->setCurrentIndex(entryShown(*row));
            editor->setProperty(kShownProperty, combo->currentIndex());
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        PropertyItem* row = rowAt(index);
        if (!row)
            return;
        // An editor opened and left as it was writes nothing.
        QVariant value, shown;
        QString text;
        if (auto* spin = dynamic_cast<NumberEditor*>(editor)) {
            value = spin->value();
            shown = value;
            text = spin->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            value = edit->text();
            shown = value;
            text = edit->text();
        } else if (auto* combo = editorCombo(editor)) {
            const int k = combo->currentIndex();
            if (k < 0 || k >= row->ValueList().count())
                return;
            // For a drop-down the entry's index is compared with the one shown, not its value, so
            // a row that matched an entry by its text is not rewritten just because the editor
            // closed.
            shown = k;
            value = row->ValueList().entries().at(k).value;
            text = combo->currentText();
        } else {
            return;
        }
        // Picking the shown entry again in a picture row still reaches ItemValidate, so its action
        // can be repeated; commitValue then drops the value if the row already holds it.
        const bool picked =
            editorCombo(editor) && editorCombo(editor)->property(kPickedProperty).toBool();
        if (shown == editor->property(kShownProperty) &&
            !(picked && row->Kind() == ItemKindPicture))
            return;
        // Handlers refuse a value through the pointer, so they have to run during the emit, as
        // direct connections do. With no handler connected the value is accepted.
        bool accept = true;
        emit m_list->ItemValidate(row, text, value, &accept);
        if (accept)
            m_list->commitValue(row, value);
    }

private:
    PropertyItem* rowAt(const QModelIndex& index) const
    {
        return m_list->rowOf(m_list->view()->itemFromIndex(index));
    }
    static QComboBox* choiceBox(QWidget* parent, PropertyItem* row)
    {
        auto* combo = new QComboBox(parent);
        // Items are added in entry order, so an index in the drop-down is also an index into
        // entries(); setModelData and setEditorData rely on it.
        for (const PropertyValueList::Entry& e : row->ValueList().entries())
            combo->addItem(e.text);
        // activated is emitted for the user's picks, even of the entry already shown, and not for
        // setCurrentIndex, so filling the editor does not count as a pick.
        QObject::connect(combo, &QComboBox::activated, combo,
                         [combo] { combo->setProperty(kPickedProperty, true); });
        return combo;
    }
    // The entry whose value the row holds, else the entry whose text the row
    // holds (a row that shows what its entries are called); -1 for none.
    static int entryShown(const PropertyItem& row)
    {
        const auto& entries = row.ValueList().entries();
        if (const PropertyValueList::Entry* e = row.ValueList().MatchingEntry(row.Value()))
            return int(e - entries.data());
        // Names are tried for string values alone: the number 3 does not select an entry that is
        // merely called "3".
        if (row.Value().typeId() != QMetaType::QString)
            return -1;
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].text == row.Value().toString())
                return i;
        return -1;
    }
    static QComboBox* editorCombo(QWidget* editor)
    {
        if (auto* c = qobject_cast<QComboBox*>(editor))
            return c;
        return editor->findChild<QComboBox*>();
    }

    PropertyList* m_list;
};

// -- grid ---------------------------------------------------------------------

// The grid's view, whose editor is opened without a complaint when the line
// has one open already (a click that the view's own trigger has served). Its
// lines stay as they are from an editor's commit until that editor has
// closed: a handler of the value may fill the grid anew, and a line taken
// from under an editor that is still closing leaves the view with an editor
// it no longer knows.
class PropertyGridView : public QTreeWidget
{
public:
    explicit PropertyGridView(PropertyList* list) : QTreeWidget(list), m_list(list) {}

    void editValue(QTreeWidgetItem* item)
    {
        edit(indexFromItem(item, 1), AllEditTriggers, nullptr);
    }
    // The editor open on a value, the current line's first; none when none is.
    QWidget* openEditor() const
    {
        if (state() != EditingState)
            return nullptr;
        if (QWidget* e = indexWidget(currentIndex().siblingAtColumn(1)))
            return e;
        for (QTreeWidgetItem* item : m_list->m_items)
            if (QWidget* e = indexWidget(indexFromItem(item, 1)))
                return e;
        return nullptr;
    }

protected:
    void commitData(QWidget* editor) override
    {
        m_list->holdView();
        // The old value is put back rather than false, so a commit nested in another leaves the
        // outer one marked. While it is marked, CommitEdit returns at once.
        const bool was = std::exchange(m_list->m_committing, true);
        QTreeWidget::commitData(editor);
        m_list->m_committing = was;
        // An editor that stays open after its commit (the current line
        // kept) lets the lines be rebuilt on the next turn.
        QTimer::singleShot(0, m_list, [list = QPointer<PropertyList>(m_list)] {
            if (list)
                list->releaseView();
        });
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // The base class has to finish with the editor first; releaseView may rebuild the grid and
        // so delete the line the editor belongs to.
        QTreeWidget::closeEditor(editor, hint);
        m_list->releaseView();
    }

private:
    PropertyList* m_list;
};

// Rows taken out of the grid while an event is delivered with one are
// deleted once it has reached every handler.
class PropertyList::Delivery
{
public:
    explicit Delivery(PropertyList& list) : m_list(&list) { ++list.m_delivering; }
    ~Delivery()
    {
        // Only the outermost delivery frees the rows, so a handler that sets off another signal
        // leaves them to the outer one. The QPointer covers a handler that deletes the list
        // itself.
        if (m_list && --m_list->m_delivering == 0)
            qDeleteAll(std::exchange(m_list->m_discarded, {}));
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    QPointer<PropertyList> m_list;
};

PropertyList::PropertyList(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new PropertyGridView(this);
    m_view->setColumnCount(2);
    m_view->setHeaderHidden(true);
    // The values take what the names leave; the user may move the border.
    m_view->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_view->header()->setStretchLastSection(true);
    m_view->header()->setMinimumSectionSize(m_view->fontMetrics().averageCharWidth() * 12);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setRootIsDecorated(true);
    m_view->setAlternatingRowColors(true);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed);
    m_view->setItemDelegate(new PropertyDelegate(this));
    layout->addWidget(m_view);

    connect(m_view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Clearing the view and setting its current line in a rebuild also end up here; acting on
        // them would lose m_current and emit ItemSelected for something the user did not do.
        if (m_rebuilding)
            return;
        m_current = rowOf(item);
        if (m_current) {
            const Delivery delivery(*this);
            emit ItemSelected(m_current);
        }
    });
    connect(m_view, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        // Handlers of ItemClick may delete the row or its line. The row is watched by a QPointer,
        // and the line's address is compared with the one now stored for the row before the line
        // is used.
        const QPointer<PropertyItem> row = rowOf(item);
        if (!row)
            return;
        const Delivery delivery(*this);
        emit ItemClick(row);
        // A handler that made the row current rebuilt the lines (the clicked
        // one is gone) and opened the row's editor itself.
        if (column == 1 && row && m_items.value(row) == item)
            openEditor(item);
    });
    connect(m_view, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { activateRow(rowOf(item)); });
}

PropertyList::~PropertyList()
{
    m_items.clear();
    qDeleteAll(m_rows);
    qDeleteAll(m_discarded);
}

QList<PropertyItem*> PropertyList::ItemList() const
{
    return QList<PropertyItem*>(m_rows.begin(), m_rows.end());
}

PropertyItem* PropertyList::FindItem(const QString& key) const
{
    for (PropertyItem* r : m_rows)
        if (r->Key().compare(key, Qt::CaseInsensitive) == 0)
            return r;
    return nullptr;
}

PropertyItem* PropertyList::FindItem(int position) const
{
    // Positions count from 1 in the current order and shift when an earlier row is removed, while
    // a row's RowNumber stays with it.
    return position >= 1 && position <= m_rows.size() ? m_rows.at(position - 1) : nullptr;
}

PropertyItem* PropertyList::AddItem(const QString&, const QString& caption, int kind,
                                    const QVariant& value)
{
    auto* row = new PropertyItem(this, m_nextRow++);
    row->m_caption = caption;
    row->m_kind = kind;
    row->m_value = value;
    m_rows.append(row);
    rowChanged(row, true);
    return row;
}

void PropertyList::RemoveItem(const QString& key)
{
    PropertyItem* row = FindItem(key);
    if (!row)
        return;
    m_rows.removeOne(row);
    // While an editor is closing its line has to stay in the view, so it is just taken out of
    // m_items, after which rowOf no longer finds it, and the later rebuild removes it.
    QTreeWidgetItem* line = m_items.take(row);
    if (m_viewHeld)
        m_viewDirty = true;
    else
        delete line;
    if (m_current == row)
        m_current = nullptr;
    discard(row);
    rowChanged(nullptr, true);
}

void PropertyList::ClearItems()
{
    // Writes an open editor's value while its row still exists. Called from inside a commit it
    // does nothing, so a value handler can refill the grid.
    CommitEdit();
    m_current = nullptr;
    if (m_viewHeld) {
        m_viewDirty = true;
    } else {
        m_rebuilding = true;
        m_view->clear();
        m_rebuilding = false;
        m_viewDirty = false;
    }
    m_items.clear();
    for (PropertyItem* r : std::exchange(m_rows, {}))
        discard(r);
}

void PropertyList::discard(PropertyItem* row)
{
    if (m_delivering > 0)
        m_discarded.append(row);
    else
        delete row;
}

void PropertyList::holdView()
{
    m_viewHeld = true;
}

void PropertyList::releaseView()
{
    if (!m_viewHeld)
        return;
    // The hold is a flag, not a count: one release ends it however often it was set, so the
    // delayed release that follows a closed editor usually finds nothing to do.
    m_viewHeld = false;
    if (m_viewDirty && !inListUpdate())
        rebuildView();
}

void PropertyList::BeginListUpdate()
{
    ++m_updateDepth;
}

void PropertyList::EndListUpdate()
{
    // A call without a matching BeginListUpdate is ignored, so the depth does not fall below zero.
    // Nested updates rebuild once, at the outermost end, and only if something changed.
    if (m_updateDepth == 0)
        return;
    if (--m_updateDepth == 0 && m_viewDirty)
        rebuildView();
}

void PropertyList::Relayout(bool)
{
    if (!inListUpdate())
        rebuildView();
}

PropertyItem* PropertyList::SelectedItem() const
{
    return m_current;
}

void PropertyList::EditSelectedItem()
{
    if (!m_current)
        return;
    // The delegate creates no editor for these two kinds, so their dialogs are opened instead.
    if (m_current->Kind() == ItemKindColour || m_current->Kind() == ItemKindFont)
        activateRow(m_current);
    else
        openEditor(viewItem(m_current));
}

void PropertyList::openEditor(QTreeWidgetItem* item)
{
    // A category, a read-only or a withdrawn line has no editor.
    if (item && (item->flags() & Qt::ItemIsEditable) && (item->flags() & Qt::ItemIsEnabled))
        static_cast<PropertyGridView*>(m_view)->editValue(item);
}

bool PropertyList::isEditing() const
{
    // In-place editors are children of the viewport, so focus below it means an edit is going on;
    // focus on the viewport itself does not.
    const QWidget* f = QApplication::focusWidget();
    return f && f != m_view->viewport() && m_view->viewport()->isAncestorOf(f);
}

void PropertyList::CommitEdit()
{
    if (m_committing)
        return;
    const QPointer<QWidget> editor = static_cast<PropertyGridView*>(m_view)->openEditor();
    if (!editor)
        return;
    // What the editor's delegate does when the focus leaves it.
    const QPointer<QAbstractItemDelegate> delegate = m_view->itemDelegate();
    // The view answers these signals with its own commitData and closeEditor, so validation and
    // the hold on its lines apply as in a normal close. The first may run handlers that destroy
    // the editor, hence the check before the second.
    emit delegate->commitData(editor);
    if (editor && delegate)
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool PropertyList::commitValue(PropertyItem* row, const QVariant& value)
{
    if (!row || !row->takesInput() || !m_rows.contains(row))
        return false;
    if (sameRowValue(row->Kind(), row->Value(), value))
        return false;
    // Stored before the signal, so handlers read the new value from the row. The row is not used
    // after the emit, as a handler may have removed it.
    row->setValue(value);
    const Delivery delivery(*this);
    emit ItemValueChanged(row);
    return true;
}

void PropertyList::pressButton(PropertyItem* row)
{
    if (row && m_rows.contains(row) && !row->ReadOnly() && row->Shown() && row->Enabled()) {
        const Delivery delivery(*this);
        emit ItemButtonClick(row);
    }
}

PropertyItem* PropertyList::rowOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    // Compares addresses and does not look into item, so a line that is no longer in m_items gives
    // null.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.value() == item)
            return const_cast<PropertyItem*>(it.key());
    return nullptr;
}

void PropertyList::rowChanged(PropertyItem* row, bool structure)
{
    // A row already taken out (kept until its event is delivered) shows nowhere.
    if (row && !holds(row))
        return;
    if (inListUpdate()) {
        m_viewDirty = true;
        return;
    }
    // One line can be refreshed even while the view is held, as showRow deletes nothing; a row
    // that has no line yet needs the rebuild.
    if (structure || !row || !m_items.contains(row))
        rebuildView();
    else
        showRow(row);
}

void PropertyList::rebuildView()
{
    if (m_viewHeld) {
        m_viewDirty = true;
        return;
    }
    m_rebuilding = true;
    m_view->clear();
    m_items.clear();
    QHash<int, QTreeWidgetItem*> categories;
    for (PropertyItem* r : m_rows) {
        // Parents are looked up among the categories met so far, so a category has to come before
        // its rows in m_rows; a row whose category is not found goes to the top level. Categories
        // themselves do not nest.
        QTreeWidgetItem* parent = r->IsCategory() ? nullptr : categories.value(r->categoryRow());
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_view);
        m_items.insert(r, item);
        if (r->IsCategory())
            categories.insert(r->RowNumber(), item);
        showRow(r);
    }
    m_view->expandAll();
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.key()->IsCategory())
            it.value()->setFirstColumnSpanned(true);
    // The names as wide as the longest: a narrow grid scrolls sideways
    // rather than cutting them.
    int names = 0;
    for (const PropertyItem* r : m_rows)
        if (!r->IsCategory())
            names = std::max(names, m_view->fontMetrics().horizontalAdvance(r->Caption()));
    // Leaves room for two levels of indentation and a margin: a longest name of 100 pixels with an
    // indentation of 20 gives 152. Each rebuild replaces a width the user has set.
    m_view->setColumnWidth(0, names + m_view->indentation() * 2 + 12);
    if (m_current)
        m_view->setCurrentItem(m_items.value(m_current));
    m_rebuilding = false;
    m_viewDirty = false;
}

void PropertyList::showRow(PropertyItem* r)
{
    QTreeWidgetItem* item = m_items.value(r);
    if (!item)
        return;
    item->setText(0, r->Caption());
    item->setText(1, r->displayText());
    QFont f = m_view->font();
    f.setBold(r->IsCategory() != 0);
    item->setFont(0, f);
    if (r->Kind() == ItemKindColour && !r->IsCategory() && r->Value().isValid()) {
        QPixmap swatch(12, 12);
        swatch.fill(OleColor::toQColor(r->Value().toUInt()));
        item->setIcon(1, QIcon(swatch));
    } else {
        item->setIcon(1, QIcon());
    }
    // The flags are built from nothing each time, so a row that was disabled or closed to input
    // loses what it had. openEditor tests these same flags.
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    if (r->Enabled())
        flags |= Qt::ItemIsEnabled;
    if (r->takesInput())
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setHidden(!r->Shown());
}

void PropertyList::activateRow(PropertyItem* row)
{
    if (!row || !row->takesInput())
        return;
    if (row->Kind() == ItemKindColour)
        chooseColour(row);
    else if (row->Kind() == ItemKindFont)
        chooseFont(row);
}

void PropertyList::chooseColour(PropertyItem* row)
{
    // The dialog runs its own event loop, in which the row can be deleted, so it is checked after
    // the dialog and again after the handlers. A cancelled dialog gives an invalid colour and
    // changes nothing.
    QPointer<PropertyItem> guard(row);
    const QColor start = OleColor::toQColor(row->Value().toUInt());
    const QColor chosen =
        QColorDialog::getColor(start, this, m_textTable.text(39, QStringLiteral("Colour")));
    if (!guard || !chosen.isValid())
        return;
    const QVariant value = OleColor::fromQColor(chosen);
    bool accept = true;
    emit ItemValidate(guard, chosen.name(), value, &accept);
    if (accept && guard)
        commitValue(guard, value);
}

void PropertyList::chooseFont(PropertyItem* row)
{
    QPointer<PropertyItem> guard(row);
    bool ok = false;
    const QFont start = row->Value().canConvert<QFont>() ? row->Value().value<QFont>() : font();
    const QFont chosen = QFontDialog::getFont(&ok, start, this);
    // getFont returns a font on cancel too, the starting one, so ok has to decide.
    if (!guard || !ok)
        return;
    bool accept = true;
    emit ItemValidate(guard, chosen.family(), QVariant::fromValue(chosen), &accept);
    if (accept && guard)
        commitValue(guard, QVariant::fromValue(chosen));
}
