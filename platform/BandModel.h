#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

class Band;
class BandModel;
class BandTool;
class QWidget;

// An ordered list of tools: the master list of a band model, the tools of a
// band, or the own tools of a split button. Lookup by name takes the first
// tool whose name matches exactly, else the first that matches without
// regard to letter case; several tools may share one name.
class ToolCollection
{
public:
    ToolCollection(const ToolCollection&) = delete;
    ToolCollection& operator=(const ToolCollection&) = delete;

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    BandTool* at(int index) const;
    BandTool* item(const QString& name) const;
    int indexOf(const BandTool* tool) const { return int(m_items.indexOf(tool)); }
    const QList<BandTool*>& items() const { return m_items; }
    QList<BandTool*>::const_iterator begin() const { return m_items.cbegin(); }
    QList<BandTool*>::const_iterator end() const { return m_items.cend(); }

    // In the master list: a new master tool; the identifier is kept when it
    // is free, else the next free one is taken. Elsewhere: a new instance of
    // the master with this identifier and name, at the end of the list; when
    // no master has both, a master is created first (with the identifier when
    // free), so an instance always has a master.
    BandTool* add(int toolId, const QString& name);
    // Removes the tool at index. Removing a master removes its instances too.
    bool remove(int index);
    void clear();

private:
    friend class Band;
    friend class BandModel;
    friend class BandTool;
    friend struct BandLayoutReader;
    enum class Kind
    {
        Master,
        Band,
        Own
    };
    ToolCollection(BandModel* model, Kind kind, QObject* owner)
        : m_model(model), m_kind(kind), m_owner(owner)
    {
    }
    void append(BandTool* tool);
    void detach(BandTool* tool);

    BandModel* m_model;
    Kind m_kind;
    QObject* m_owner; // the band or the tool that holds the list; nullptr for the master list
    QList<BandTool*> m_items;
};

// A tool: a menu entry, a toolbar button, a separator, a text field of the
// status band or the host of a docked window. Tools in bands are instances
// of a master tool of the model's master list: an instance starts as a copy
// of its master, can be changed on its own (two instances of one tool may
// carry different tags and pictures), and every change made on the master
// passes on to all its instances.
class BandTool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ToolID READ toolId)
    Q_PROPERTY(QString Name READ name WRITE setName)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(QString Category READ category WRITE setCategory)
    Q_PROPERTY(QVariant TagVariant READ tagVariant WRITE setTagVariant)
    Q_PROPERTY(bool Checked READ checked WRITE setChecked)
    Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(Style ToolStyle READ style WRITE setStyle)
    Q_PROPERTY(QString SubBand READ subBand WRITE setSubBand)
    Q_PROPERTY(QString Shortcut READ shortcut WRITE setShortcut)

public:
    // Button: a command. SplitButton: a command face plus a drop-down (its
    // SubBand, else its own tools). Check: a button that changes its Checked
    // state itself when clicked. Label: a text (the status band readouts).
    // FormHost: shows its hosted window.
    enum Style
    {
        Button,
        SplitButton,
        Check,
        Separator,
        Label,
        FormHost
    };
    Q_ENUM(Style)

    ~BandTool() override;

    int toolId() const { return m_id; }
    bool isMaster() const { return m_isMaster; }
    // The master of an instance (nullptr for a master, or once it is gone).
    BandTool* master() const { return m_master; }
    QList<BandTool*> instances() const;
    // The band that holds this instance; nullptr for masters and own tools.
    Band* band() const;
    // The split button whose own tools hold this instance.
    BandTool* ownerTool() const;
    BandModel* model() const { return m_model; }

    QString name() const { return m_s.name; }
    QString caption() const { return m_s.caption; }
    QString text() const { return m_s.text; }
    QString toolTipText() const { return m_s.toolTip; }
    QString category() const { return m_s.category; }
    QVariant tagVariant() const { return m_s.tag; }
    bool checked() const { return m_s.checked; }
    bool enabled() const { return m_s.enabled; }
    bool visible() const { return m_s.visible; }
    Style style() const { return m_s.style; }
    // The name of the popup band that the tool opens (menu titles, drop-downs).
    QString subBand() const { return m_s.subBand; }
    // The key that runs the tool, in portable text ("Ctrl+C", "Del"); empty
    // for none. Menus show it beside the tool's entries.
    QString shortcut() const { return m_s.shortcut; }

    void setName(const QString& v);
    void setCaption(const QString& v);
    void setText(const QString& v);
    void setToolTipText(const QString& v);
    void setCategory(const QString& v);
    void setTagVariant(const QVariant& v);
    void setChecked(bool v);
    // The checked state of the tool and of every other instance of its
    // master (a switch in a toolbar and in a menu shows one state).
    void setCheckedEverywhere(bool v);
    void setEnabled(bool v);
    void setVisible(bool v);
    void setStyle(Style v);
    void setSubBand(const QString& v);
    void setShortcut(const QString& v);

    // Pictures by index: 0 normal, 1 disabled, 2 hot (mouse over), 3 checked.
    // A null pixmap clears the picture.
    QPixmap picture(int index = 0) const { return m_pictures.value(index); }
    void setPicture(int index, const QPixmap& picture);
    QList<int> pictureIndexes() const { return m_pictures.keys(); }

    // The window shown by a form-host tool. It belongs to whoever created it;
    // the band only shows it. Kept per instance (never passed on).
    QWidget* hostedWindow() const { return m_hosted; }
    void setHostedWindow(QWidget* window);

    // The own tools of a split button; instances share their master's list.
    ToolCollection& Tools();
    const ToolCollection& Tools() const;

    // Position of the tool on the screen in twips, as the renderer shows it;
    // (0, 0) while it is not shown.
    QPoint screenPos() const;

signals:
    void changed();

private:
    friend class Band;
    friend class ToolCollection;
    friend class BandModel;
    friend struct BandLayoutReader;
    friend struct BandLayoutWriter;
    BandTool(BandModel* model, int id, const QString& name, bool master, QObject* parent);

    struct State
    {
        QString name, caption, text, toolTip, category, subBand, shortcut;
        QVariant tag;
        bool checked = false;
        bool enabled = true;
        bool visible = true;
        Style style = Button;
    };
    template <class T> void assign(T State::*field, const T& value);
    void copyFrom(const BandTool& master);
    // Takes the tool (and a master's instances) out of the model and deletes
    // it once control returns to the event loop, so a handler that holds it
    // may finish.
    void release();
    void setPictureSource(int index, const QPixmap& picture, const QString& source);

    BandModel* m_model;
    int m_id;
    bool m_isMaster;
    QPointer<BandTool> m_master;
    QList<QPointer<BandTool>> m_instances;
    State m_s;
    QMap<int, QPixmap> m_pictures;
    QMap<int, QString> m_pictureSources; // where a picture came from in the layout file
    QPointer<QWidget> m_hosted;
    ToolCollection* m_list = nullptr; // the list that holds this tool
    ToolCollection* m_own = nullptr;  // masters only, created on demand
};

// A list of bands: the bands of a model or the child bands of a band.
// Lookup by name as for tools.
class BandCollection
{
public:
    BandCollection(const BandCollection&) = delete;
    BandCollection& operator=(const BandCollection&) = delete;

    int count() const { return int(m_items.size()); }
    Band* at(int index) const;
    Band* item(const QString& name) const;
    const QList<Band*>& items() const { return m_items; }
    QList<Band*>::const_iterator begin() const { return m_items.cbegin(); }
    QList<Band*>::const_iterator end() const { return m_items.cend(); }

    Band* add(const QString& name, int kind);
    // Removes (and deletes) the first band of that name; false when none.
    bool remove(const QString& name);

private:
    friend class Band;
    friend class BandModel;
    friend struct BandLayoutReader;
    BandCollection(BandModel* model, Band* parent) : m_model(model), m_parent(parent) {}

    BandModel* m_model;
    Band* m_parent;
    QList<Band*> m_items;
};

// A band: the menu bar, a popup menu, a toolbar, a docking pane or the
// status band. Positions and sizes are in twips; DockingArea tells where it
// sits (Floating: a window of its own at Left, Top).
class Band : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ name WRITE setName)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QVariant TagVariant READ tagVariant WRITE setTagVariant)
    Q_PROPERTY(Kind BandKind READ kind)
    Q_PROPERTY(bool Visible READ visible WRITE setVisible)
    Q_PROPERTY(int DockingArea READ dockingArea WRITE setDockingArea)
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)

public:
    enum Kind
    {
        MenuBar,
        Popup,
        Toolbar,
        Docking,
        Status
    };
    Q_ENUM(Kind)
    enum Dock
    {
        DockTop = 0,
        DockBottom = 1,
        DockLeft = 2,
        DockRight = 3,
        DockFloating = 4
    };

    ~Band() override;

    BandModel* model() const { return m_model; }
    Band* parentBand() const { return m_parent; }

    QString name() const { return m_name; }
    QString caption() const { return m_caption; }
    QString text() const { return m_text; }
    QVariant tagVariant() const { return m_tag; }
    Kind kind() const { return m_kind; }
    bool visible() const { return m_visible; }
    int dockingArea() const { return m_dock; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void setName(const QString& v);
    void setCaption(const QString& v);
    void setText(const QString& v);
    void setTagVariant(const QVariant& v);
    // Showing a hidden band first asks the model's bandAboutToShow handlers,
    // which may refuse.
    void setVisible(bool v);
    void setDockingArea(int v);
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);

    ToolCollection& Tools() { return m_tools; }
    const ToolCollection& Tools() const { return m_tools; }
    BandCollection& ChildBands() { return m_children; }
    const BandCollection& ChildBands() const { return m_children; }

signals:
    void changed();
    void geometryChanged();

private:
    friend class BandCollection;
    friend class BandModel;
    friend class BandRenderer;
    friend struct BandLayoutReader;
    Band(BandModel* model, Band* parent, const QString& name, Kind kind);
    void setGeometryQuietly(int dock, int left, int top, int width, int height);
    void setVisibleQuietly(bool v);
    void release();

    BandModel* m_model;
    Band* m_parent;
    QString m_name, m_caption, m_text;
    QVariant m_tag;
    Kind m_kind;
    bool m_visible = true;
    int m_dock = DockTop;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    ToolCollection m_tools;
    BandCollection m_children;
};

// The band control of the main window as a model: a master list of tools,
// the bands that show instances of them, the fifty texts of its own dialogs,
// and the layout files (our JSON format). A BandRenderer shows it in a
// QMainWindow and reports the user's actions back through the signals below.
class BandModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int InterfaceStringCount = 50;
    static constexpr int MaxBandDepth = 8;

    explicit BandModel(QObject* parent = nullptr);
    ~BandModel() override;

    BandCollection& Bands() { return m_bands; }
    const BandCollection& Bands() const { return m_bands; }
    // The master list of all tools.
    ToolCollection& Tools() { return m_master; }
    const ToolCollection& Tools() const { return m_master; }
    BandTool* masterById(int toolId) const;
    // A band by name at any depth (top-level bands first).
    Band* findBand(const QString& name) const;

    // Asks the renderer to bring the windows in line with the model now.
    void RecalcLayout();

    // Layout files. Loading is all or nothing: a file that is missing or
    // corrupt leaves the model as it was and returns false with the reason.
    // An empty bandName loads every band and the master list; a name reloads
    // only that band (with its child bands) and adds the masters it needs.
    // Windows hosted by tools of the same band and name stay hosted.
    bool loadLayout(const QString& path, const QString& bandName = {}, QString* error = nullptr);
    bool loadLayoutData(const QByteArray& data, const QString& pictureFolder,
                        const QString& bandName = {}, QString* error = nullptr);
    // Saves the whole model; the previous file stays until the new one is complete.
    bool saveLayout(const QString& path, QString* error = nullptr);
    // The layout as saveLayout writes it.
    QByteArray layoutData();
    // Loads the factory layout and over it the user's layout; a missing or
    // corrupt user layout leaves the factory layout. Returns true when the
    // factory layout loaded; userLoaded tells whether the user's did.
    bool loadLayouts(const QString& factoryPath, const QString& userPath,
                     bool* userLoaded = nullptr, QString* error = nullptr);
    void clear();

    QString interfaceString(int index) const;
    void setInterfaceString(int index, const QString& text);

    // Opens the customise dialog (shown by the renderer); mode 0 opens the
    // page of the bands, mode 1 that of the commands.
    void Customize(int mode);

    // The renderer's saved arrangement of the windows (kept in the layout).
    QByteArray windowState() const { return m_windowState; }
    void setWindowState(const QByteArray& state) { m_windowState = state; }

    using ScreenPosProvider = std::function<QPoint(const BandTool*)>;
    void setScreenPosProvider(ScreenPosProvider provider) { m_screenPos = std::move(provider); }
    QPoint screenPosOf(const BandTool* tool) const;

    // Raised by the renderer for the user's actions.
    void raiseToolClick(BandTool* tool) { emit toolClick(tool); }
    void raiseBandClosed(Band* band);
    void raiseBandMoved(Band* band);
    void raiseBandReset(const QString& name) { emit bandResetRequest(name); }
    void raiseCustomizeRequest() { emit customizeRequest(); }

signals:
    // A tool was clicked (the instance clicked, in whichever band it stands).
    void toolClick(BandTool* tool);
    // The user asked to reset a band to the factory layout.
    void bandResetRequest(const QString& bandName);
    // A hidden band is about to be shown; set *cancel to keep it hidden.
    void bandAboutToShow(Band* band, bool* cancel);
    // The user closed a band (its close box or the band menu).
    void bandClosed(Band* band);
    // The user moved a band; floatingBandMoved follows for a floating band.
    void bandMoved(Band* band);
    void floatingBandMoved(Band* band);
    // The user asked for the customise dialog from the band menu.
    void customizeRequest();
    // Texts may show raw text ids again (after a layout was loaded).
    void localizeRequest();

    // For the renderer.
    void structureChanged();
    void recalcRequested();
    void customizeDialogRequested(int mode);
    void aboutToSave();

private:
    friend class ToolCollection;
    friend class BandTool;
    friend class BandCollection;
    friend class Band;
    friend struct BandLayoutReader;
    friend struct BandLayoutWriter;
    void registerMaster(BandTool* tool);
    int freeToolId(int wanted) const;
    void markStructureChanged() { emit structureChanged(); }

    ToolCollection m_master;
    BandCollection m_bands;
    QMap<int, BandTool*> m_byId;
    QStringList m_strings;
    QByteArray m_windowState;
    ScreenPosProvider m_screenPos;
};
