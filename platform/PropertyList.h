#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QWidget>

class PropertyList;
class QTreeWidget;
class QTreeWidgetItem;

// The editor kinds of a property row.
enum PropertyItemKind : int
{
    ItemKindPicture = 0, // a choice plus a "..." button
    ItemKindNumber = 5,
    ItemKindText = 8,
    ItemKindFont = 102,
    ItemKindColour = 104,
    ItemKindChoice = 105,
};

// The choices of a choice or picture row, in the order they were added.
class PropertyValueList
{
public:
    struct Entry
    {
        QString text;
        QVariant value;
    };

    const Entry& AddEntry(const QString& text, const QVariant& value);
    void ClearEntries() { m_entries.clear(); }
    // The entry whose value equals value (numbers compared as numbers);
    // nullptr when none does.
    const Entry* MatchingEntry(const QVariant& value) const;
    const QVector<Entry>& entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }

private:
    QVector<Entry> m_entries;
};

// One row of a property grid: a category heading or one property of the
// element shown. Every change shows at once, or at the end of the grid's
// update bracket.
class PropertyItem : public QObject
{
    Q_OBJECT

public:
    QString Key() const { return m_key; }
    void setKey(const QString& v);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& v);
    int Kind() const { return m_kind; }
    void setKind(int v);
    QVariant Value() const { return m_value; }
    // Sets the value without raising the grid's value-changed event.
    void setValue(const QVariant& v);
    int IsCategory() const { return m_isCategory; }
    void setIsCategory(int v);
    // The grid's number of the row: fixed for the row's life, unique.
    int RowNumber() const { return m_rowNumber; }
    QString AllowedChars() const { return m_allowedChars; }
    void setAllowedChars(const QString& v) { m_allowedChars = v; }
    int Minimum() const { return m_minimum; }
    void setMinimum(int v) { m_minimum = v; }
    int Maximum() const { return m_maximum; }
    void setMaximum(int v) { m_maximum = v; }
    int Increment() const { return m_increment; }
    void setIncrement(int v) { m_increment = v; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool v);
    // False withdraws the row: it is hidden and cannot be edited.
    bool Shown() const { return m_shown; }
    void setShown(bool v);
    // False disables the row: it stays in view, greyed, and cannot be edited.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);
    // A row the user may give a value: a property row, shown, enabled and
    // not read-only.
    bool takesInput() const { return !m_isCategory && !m_readOnly && m_shown && m_enabled; }
    bool Selected() const;
    void setSelected(bool v);
    PropertyValueList& ValueList() { return m_values; }
    const PropertyValueList& ValueList() const { return m_values; }
    bool ListFlag() const { return m_listFlag; }
    void setListFlag(bool v) { m_listFlag = v; }
    int FontFlag() const { return m_fontFlag; }
    void setFontFlag(int v) { m_fontFlag = v; }
    // A secret: the row shows a fixed mask and its editor hides what is typed.
    bool Masked() const { return m_masked; }
    void setMasked(bool v);
    // What the row was built from (the sheet row of the layer that built
    // it): the grid only keeps it, so that an edit of the row acts as the
    // row it came from says, never by looking a row up again by its key.
    const void* Source() const { return m_source; }
    void setSource(const void* source) { m_source = source; }

    // Shows the row under the category row with that row number (0: none).
    void PlaceInCategory(const QString& lead, int categoryRow);
    int categoryRow() const { return m_category; }
    void BringIntoView();

    // The text the value column shows.
    QString displayText() const;

private:
    friend class PropertyList;
    PropertyItem(PropertyList* list, int rowNumber);
    void changed(bool structure = false);

    PropertyList* m_list;
    int m_rowNumber;
    QString m_key, m_caption, m_allowedChars;
    int m_kind = ItemKindText;
    QVariant m_value;
    int m_isCategory = 0;
    int m_minimum = 0, m_maximum = 0, m_increment = 0;
    bool m_readOnly = false, m_shown = true, m_enabled = true, m_listFlag = true, m_masked = false;
    const void* m_source = nullptr;
    int m_fontFlag = 1;
    int m_category = 0;
    PropertyValueList m_values;
};

// The grid's own texts by number (captions of its colour chooser).
class PropertyTextTable
{
public:
    // The names of the system colours 0 to 24 are texts 100 to 124.
    static constexpr int SystemColourNames = 100;
    static constexpr int SystemColourCount = 25;

    // Lines "number<TAB>text"; false when the file cannot be read (the texts
    // stay as they are).
    bool LoadTextFile(const QString& path);
    void SetText(int number, const QString& text) { m_texts[number] = text; }
    QString text(int number, const QString& fallback = {}) const
    {
        return m_texts.value(number, fallback);
    }

private:
    QMap<int, QString> m_texts;
};

// A property grid: rows under category headings, a value column with an
// editor per row kind. The program fills it inside BeginListUpdate and
// EndListUpdate; user edits raise ItemValueChanged, the "..." button of a
// picture row ItemButtonClick.
class PropertyList : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyList(QWidget* parent = nullptr);
    ~PropertyList() override;

    // The rows in the order they were added.
    QList<PropertyItem*> ItemList() const;
    int count() const { return int(m_rows.size()); }
    // The row with that key (letter case ignored), nullptr when none.
    PropertyItem* FindItem(const QString& key) const;
    // The row at a position, 1 being the first; nullptr outside.
    PropertyItem* FindItem(int position) const;
    PropertyItem* AddItem(const QString& lead, const QString& caption, int kind,
                          const QVariant& value);
    PropertyItem* AddBlankItem() { return AddItem({}, {}, ItemKindText, {}); }
    void RemoveItem(const QString& key);
    // Takes every row out, the value of an open editor applied first.
    void ClearItems();
    void ClearList() { ClearItems(); }

    void BeginListUpdate();
    void EndListUpdate();
    bool inListUpdate() const { return m_updateDepth > 0; }
    void Relayout(bool all);

    PropertyItem* SelectedItem() const;
    void EditSelectedItem();
    // True while an editor of a row has the focus.
    bool isEditing() const;
    // The value being typed or chosen in a row's editor applied as the
    // editor's losing the focus applies it (checked, then ItemValueChanged
    // raised when it differs), and the editor closed. Nothing happens when
    // no editor is open, nor while the open editor's value is being
    // committed (a handler of that value may fill the grid anew). The grid
    // does this itself before it is cleared.
    void CommitEdit();
    PropertyTextTable& TextTable() { return m_textTable; }
    PropertyValueList& GridValueList() { return m_gridValues; }

    // A value given by the user: the row takes it and ItemValueChanged is
    // raised. Refused (false) on rows that take no input, and
    // nothing happens (false) when the value is the row's own already.
    bool commitValue(PropertyItem* row, const QVariant& value);
    // The "..." button of a row.
    void pressButton(PropertyItem* row);

    QTreeWidget* view() const { return m_view; }
    // The view's line of a row (tests, drawing).
    QTreeWidgetItem* viewItem(const PropertyItem* row) const { return m_items.value(row); }
    PropertyItem* rowOf(const QTreeWidgetItem* item) const;

signals:
    void ItemSelected(PropertyItem* row);
    void ItemValueChanged(PropertyItem* row);
    // The value a row's editor submits; handlers may set *accept to false.
    void ItemValidate(PropertyItem* row, const QString& text, const QVariant& value, bool* accept);
    void ItemClick(PropertyItem* row);
    void ItemButtonClick(PropertyItem* row);

private:
    friend class PropertyItem;
    friend class PropertyDelegate;
    friend class PropertyGridView;
    void rowChanged(PropertyItem* row, bool structure);
    void rebuildView();
    void showRow(PropertyItem* row);
    void activateRow(PropertyItem* row);
    // Opens the value editor of a line that takes input and has none open.
    void openEditor(QTreeWidgetItem* item);
    void chooseColour(PropertyItem* row);
    void chooseFont(PropertyItem* row);
    bool holds(const PropertyItem* row) const { return m_rows.contains(row); }
    // A row taken out of the grid: deleted at once, or once the event being
    // delivered with a row has reached every handler (a handler that fills
    // the grid anew may still hold the row it was given).
    void discard(PropertyItem* row);
    class Delivery;
    // While an editor's value is committed the view's lines stay as they are
    // (the editor's own among them); a rebuild asked for meanwhile is made
    // once the editor has closed.
    void holdView();
    void releaseView();

    QTreeWidget* m_view;
    QVector<PropertyItem*> m_rows; // owned
    QHash<const PropertyItem*, QTreeWidgetItem*> m_items;
    QPointer<PropertyItem> m_current;
    int m_nextRow = 1;
    int m_updateDepth = 0;
    bool m_viewDirty = false;
    bool m_rebuilding = false;
    bool m_viewHeld = false;
    bool m_committing = false;
    int m_delivering = 0;
    QVector<PropertyItem*> m_discarded;
    PropertyTextTable m_textTable;
    PropertyValueList m_gridValues;
};
