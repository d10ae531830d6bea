/*
 * Keeps the tools and bands of a command bar in memory and announces changes through signals. A
 * tool placed in a band is an instance tied to a master in the model's list: ToolCollection::add
 * creates the missing parts, and a value set on a master flows on to its instances, while one set
 * on an instance stays there. Adding, removing or re-linking items ends in structureChanged; plain
 * values emit changed or geometryChanged. Removal first unhooks an item from its list and its
 * master, then deletes it through the event loop, so a pointer held by a caller lasts only until
 * then.
 */
#include "platform/BandModel.h"

#include <QWidget>
#include <utility>

namespace {
// Two full passes, so an exact match late in the list beats an earlier one that differs in case:
// with "save", "Save" in the list, "Save" finds the second and "SAVE" the first.
template <class List, class Item> Item* findByName(const List& items, const QString& name)
{
    for (Item* it : items)
        if (it->name() == name)
            return it;
    for (Item* it : items)
        if (it->name().compare(name, Qt::CaseInsensitive) == 0)
            return it;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- ToolCollection

BandTool* ToolCollection::at(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

BandTool* ToolCollection::item(const QString& name) const
{
    return findByName<QList<BandTool*>, BandTool>(m_items, name);
}

// Leaves m_list and the signals to the caller; add and registerMaster set m_list themselves.
void ToolCollection::append(BandTool* tool)
{
    m_items.append(tool);
}

// Only drops the pointer: the tool lives on, and its m_list must be reset by the caller.
void ToolCollection::detach(BandTool* tool)
{
    m_items.removeOne(tool);
}

// The identifier of the returned tool may differ from toolId, so read it from the result. If 5 is
// the highest identifier and belongs to "Open", add(5, "Save") on a band creates the master "Save"
// as 6, and the instance is 6 too.
BandTool* ToolCollection::add(int toolId, const QString& name)
{
    if (m_kind == Kind::Master) {
        auto* tool = new BandTool(m_model, m_model->freeToolId(toolId), name, true, m_model);
        m_model->registerMaster(tool);
        m_model->markStructureChanged();
        return tool;
    }
    BandTool* master = m_model->masterById(toolId);
    // The name must match exactly here, case included, unlike in item().
    if (!master || master->name() != name)
        master = m_model->Tools().add(toolId, name);
    // The owner of the list becomes the QObject parent, so the instance is destroyed with its band
    // or split button at the latest.
    auto* inst = new BandTool(m_model, master->toolId(), master->name(), false, m_owner);
    inst->m_master = master;
    inst->copyFrom(*master);
    master->m_instances.append(inst);
    inst->m_list = this;
    append(inst);
    m_model->markStructureChanged();
    return inst;
}

bool ToolCollection::remove(int index)
{
    BandTool* tool = at(index);
    if (!tool)
        return false;
    // Out of the list before release(), so no listener of structureChanged meets a tool that is
    // about to be deleted.
    m_items.removeAt(index);
    tool->m_list = nullptr;
    tool->release();
    m_model->markStructureChanged();
    return true;
}

// Runs from the end and sends one structureChanged per tool: three tools go as index 2, 1, 0 with
// three signals.
void ToolCollection::clear()
{
    while (!m_items.isEmpty())
        remove(int(m_items.size()) - 1);
}

// ---------------------------------------------------------------- BandTool

BandTool::BandTool(BandModel* model, int id, const QString& name, bool master, QObject* parent)
    : QObject(parent), m_model(model), m_id(id), m_isMaster(master)
{
    m_s.name = name;
}

BandTool::~BandTool()
{
    // Frees just the list object. The tools in it are QObject children of this tool and go with
    // the base class destructor.
    delete m_own;
}

void BandTool::release()
{
    if (m_isMaster) {
        // The entry is erased only while it still points to this tool, so another tool under the
        // same identifier keeps its place.
        if (m_model->m_byId.value(m_id) == this)
            m_model->m_byId.remove(m_id);
        // The list is moved out first and each m_master cleared below, so the nested release()
        // calls do not edit a list that is being walked.
        const QList<QPointer<BandTool>> instances = std::exchange(m_instances, {});
        for (const QPointer<BandTool>& inst : instances) {
            if (!inst)
                continue;
            if (inst->m_list)
                inst->m_list->detach(inst);
            inst->m_list = nullptr;
            inst->m_master = nullptr;
            inst->release();
        }
        if (m_own)
            for (BandTool* t : m_own->m_items)
                t->release();
    } else if (m_master) {
        m_master->m_instances.removeAll(QPointer<BandTool>(this));
        m_master = nullptr;
    }
    deleteLater();
}

QList<BandTool*> BandTool::instances() const
{
    QList<BandTool*> out;
    for (const QPointer<BandTool>& p : m_instances)
        if (p)
            out.append(p.data());
    return out;
}

Band* BandTool::band() const
{
    // The cast relies on the kind: a list of kind Band gets its Band as owner in the Band
    // constructor, one of kind Own gets its tool in BandTool::Tools().
    return m_list && m_list->m_kind == ToolCollection::Kind::Band
               ? static_cast<Band*>(m_list->m_owner)
               : nullptr;
}

BandTool* BandTool::ownerTool() const
{
    return m_list && m_list->m_kind == ToolCollection::Kind::Own
               ? static_cast<BandTool*>(m_list->m_owner)
               : nullptr;
}

// Sets one state field and, on a master, the same field of its instances. They are visited even
// when the master's value stays the same, because they may have drifted: with the master unchecked
// and one instance checked, setChecked(false) on the master signals nothing there but unchecks
// that instance.
template <class T> void BandTool::assign(T State::*field, const T& value)
{
    if (!(m_s.*field == value)) {
        m_s.*field = value;
        emit changed();
    }
    if (m_isMaster)
        for (const QPointer<BandTool>& inst : std::as_const(m_instances))
            if (inst)
                inst->assign(field, value);
}

// Emits nothing, and leaves out the hosted window and the own tools, which are not part of the
// copied state.
void BandTool::copyFrom(const BandTool& master)
{
    m_s = master.m_s;
    m_pictures = master.m_pictures;
    m_pictureSources = master.m_pictureSources;
}

void BandTool::setName(const QString& v)
{
    assign(&State::name, v);
}
void BandTool::setCaption(const QString& v)
{
    assign(&State::caption, v);
}
void BandTool::setText(const QString& v)
{
    assign(&State::text, v);
}
void BandTool::setToolTipText(const QString& v)
{
    assign(&State::toolTip, v);
}
void BandTool::setShortcut(const QString& v)
{
    assign(&State::shortcut, v);
}
void BandTool::setCategory(const QString& v)
{
    assign(&State::category, v);
}
void BandTool::setTagVariant(const QVariant& v)
{
    assign(&State::tag, v);
}
void BandTool::setChecked(bool v)
{
    assign(&State::checked, v);
}
// Goes through the master, whose assign then reaches this instance along with its siblings. A
// master, or an instance whose master is gone, starts from itself.
void BandTool::setCheckedEverywhere(bool v)
{
    (m_master ? m_master.data() : this)->setChecked(v);
}
void BandTool::setEnabled(bool v)
{
    assign(&State::enabled, v);
}
void BandTool::setVisible(bool v)
{
    assign(&State::visible, v);
}

// Instances get the value through assign, not through this setter, so structureChanged goes out
// once per call, even when the style was already set.
void BandTool::setStyle(Style v)
{
    assign(&State::style, v);
    m_model->markStructureChanged();
}

void BandTool::setSubBand(const QString& v)
{
    assign(&State::subBand, v);
    m_model->markStructureChanged();
}

// The empty source also forgets which file an earlier picture at this index came from, here and,
// for a master, in the instances.
void BandTool::setPicture(int index, const QPixmap& picture)
{
    setPictureSource(index, picture, QString());
}

// Picture and source are cleared independently by a null pixmap and an empty string. Nothing is
// compared with the old picture, so changed is emitted on each call.
void BandTool::setPictureSource(int index, const QPixmap& picture, const QString& source)
{
    if (picture.isNull())
        m_pictures.remove(index);
    else
        m_pictures.insert(index, picture);
    if (source.isEmpty())
        m_pictureSources.remove(index);
    else
        m_pictureSources.insert(index, source);
    emit changed();
    if (m_isMaster)
        for (const QPointer<BandTool>& inst : std::as_const(m_instances))
            if (inst)
                inst->setPictureSource(index, picture, source);
}

void BandTool::setHostedWindow(QWidget* window)
{
    // m_hosted turns null by itself when the window is destroyed; passing nullptr after that
    // returns here without a signal.
    if (m_hosted == window)
        return;
    m_hosted = window;
    emit changed();
    m_model->markStructureChanged();
}

// An instance answers with its master's list, so adding through one instance shows in its
// siblings. The list is created at the first request, even through the const overload.
ToolCollection& BandTool::Tools()
{
    if (!m_isMaster && m_master)
        return m_master->Tools();
    if (!m_own)
        m_own = new ToolCollection(m_model, ToolCollection::Kind::Own, this);
    return *m_own;
}

const ToolCollection& BandTool::Tools() const
{
    return const_cast<BandTool*>(this)->Tools();
}

QPoint BandTool::screenPos() const
{
    return m_model->screenPosOf(this);
}

// ---------------------------------------------------------------- BandCollection

Band* BandCollection::at(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

Band* BandCollection::item(const QString& name) const
{
    return findByName<QList<Band*>, Band>(m_items, name);
}

Band* BandCollection::add(const QString& name, int kind)
{
    // An out-of-range kind is pulled to the nearest end: -1 gives MenuBar (0), 9 gives Status (4).
    auto* band = new Band(m_model, m_parent, name, Band::Kind(qBound(0, kind, int(Band::Status))));
    m_items.append(band);
    m_model->markStructureChanged();
    return band;
}

bool BandCollection::remove(const QString& name)
{
    // The lookup falls back to ignoring case, so remove("file") takes "File" when no exact match
    // exists.
    Band* band = item(name);
    if (!band)
        return false;
    m_items.removeOne(band);
    band->release();
    m_model->markStructureChanged();
    return true;
}

// ---------------------------------------------------------------- Band

Band::Band(BandModel* model, Band* parent, const QString& name, Kind kind)
    : QObject(parent ? static_cast<QObject*>(parent) : model), m_model(model), m_parent(parent),
      m_name(name), m_kind(kind), m_tools(model, ToolCollection::Kind::Band, this),
      m_children(model, this)
{
}

Band::~Band() = default;

// Takes the tools and child bands down with it but sends no structureChanged; whoever calls it
// drops the band from its list and signals.
void Band::release()
{
    for (BandTool* t : std::as_const(m_tools.m_items)) {
        // Cleared first because m_tools is a member of this band and must not be reached through a
        // tool once the band is gone.
        t->m_list = nullptr;
        t->release();
    }
    m_tools.m_items.clear();
    for (Band* b : std::as_const(m_children.m_items))
        b->release();
    m_children.m_items.clear();
    deleteLater();
}

void Band::setName(const QString& v)
{
    if (m_name == v)
        return;
    m_name = v;
    emit changed();
    // Tools name their popup band by SubBand, so a rename can change what a tool opens.
    m_model->markStructureChanged();
}

void Band::setCaption(const QString& v)
{
    if (m_caption == v)
        return;
    m_caption = v;
    emit changed();
}

void Band::setText(const QString& v)
{
    if (m_text == v)
        return;
    m_text = v;
    emit changed();
}

void Band::setTagVariant(const QVariant& v)
{
    if (m_tag == v)
        return;
    m_tag = v;
    emit changed();
}

void Band::setVisible(bool v)
{
    if (v == m_visible)
        return;
    if (v) {
        bool cancel = false;
        // Handlers must answer before emit returns, since cancel is a local variable; a queued
        // connection would write to it too late. With several handlers the last write counts.
        emit m_model->bandAboutToShow(this, &cancel);
        if (cancel)
            return;
    }
    // Tests the state again, so a handler that has already shown the band causes no second changed
    // signal.
    setVisibleQuietly(v);
}

// Skips only the question to bandAboutToShow; changed is still emitted.
void Band::setVisibleQuietly(bool v)
{
    if (v == m_visible)
        return;
    m_visible = v;
    emit changed();
}

void Band::setDockingArea(int v)
{
    if (m_dock == v)
        return;
    m_dock = v;
    emit geometryChanged();
}

void Band::setLeft(int v)
{
    if (m_left == v)
        return;
    m_left = v;
    emit geometryChanged();
}

void Band::setTop(int v)
{
    if (m_top == v)
        return;
    m_top = v;
    emit geometryChanged();
}

void Band::setWidth(int v)
{
    if (m_width == v)
        return;
    m_width = v;
    emit geometryChanged();
}

void Band::setHeight(int v)
{
    if (m_height == v)
        return;
    m_height = v;
    emit geometryChanged();
}

// Unlike the single setters it emits no geometryChanged, so a caller that reports positions back
// is not answered with a signal.
void Band::setGeometryQuietly(int dock, int left, int top, int width, int height)
{
    m_dock = dock;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

// ---------------------------------------------------------------- BandModel

BandModel::BandModel(QObject* parent)
    : QObject(parent), m_master(this, ToolCollection::Kind::Master, nullptr), m_bands(this, nullptr)
{
    // Fills all the slots up front, because setInterfaceString assigns by index and needs the
    // entry to exist.
    for (int i = 0; i < InterfaceStringCount; ++i)
        m_strings.append(QString());
}

// No release() and no signals here: the children are deleted after the members of the model are
// gone, and their destructors do not reach back to it.
BandModel::~BandModel()
{
    // Children go with the QObject tree; the lists only forget them.
    m_master.m_items.clear();
    m_bands.m_items.clear();
}

BandTool* BandModel::masterById(int toolId) const
{
    return m_byId.value(toolId);
}

// Searches level by level. Each list applies its own case fallback before deeper ones are tried,
// so a top-level "file" wins over a child band named exactly "File".
Band* BandModel::findBand(const QString& name) const
{
    QList<const BandCollection*> level{&m_bands};
    while (!level.isEmpty()) {
        QList<const BandCollection*> next;
        for (const BandCollection* c : level) {
            if (Band* b = c->item(name))
                return b;
            for (Band* b : c->items())
                next.append(&b->ChildBands());
        }
        level = next;
    }
    return nullptr;
}

// Expects an identifier that is free, as freeToolId returns it; a taken one would have its index
// entry replaced. The caller sends structureChanged.
void BandModel::registerMaster(BandTool* tool)
{
    m_byId.insert(tool->toolId(), tool);
    tool->m_list = &m_master;
    m_master.append(tool);
}

// With 3 and 7 in use, 5 stays 5, while 3 or a negative number gives 8; in an empty model a
// negative number gives 1.
int BandModel::freeToolId(int wanted) const
{
    if (wanted >= 0 && !m_byId.contains(wanted))
        return wanted;
    int id = m_byId.isEmpty() ? 1 : m_byId.lastKey() + 1;
    while (m_byId.contains(id))
        ++id;
    return id;
}

void BandModel::RecalcLayout()
{
    emit recalcRequested();
}

// Calls release() directly instead of remove(), so listeners get a single structureChanged once
// everything is empty. The interface strings and the screen position provider are kept.
void BandModel::clear()
{
    for (Band* b : std::as_const(m_bands.m_items))
        b->release();
    m_bands.m_items.clear();
    for (BandTool* t : std::as_const(m_master.m_items)) {
        t->m_list = nullptr;
        t->release();
    }
    m_master.m_items.clear();
    m_byId.clear();
    m_windowState.clear();
    emit structureChanged();
}

bool BandModel::loadLayouts(const QString& factoryPath, const QString& userPath, bool* userLoaded,
                            QString* error)
{
    // Only this load fills error; a failed user layout shows in userLoaded alone. The user layout
    // is tried even when the factory one failed, and the result still reports the factory one.
    const bool factory = loadLayout(factoryPath, {}, error);
    const bool user = loadLayout(userPath);
    if (userLoaded)
        *userLoaded = user;
    return factory;
}

QString BandModel::interfaceString(int index) const
{
    // An index outside the list gives an empty string.
    return m_strings.value(index);
}

void BandModel::setInterfaceString(int index, const QString& text)
{
    if (index >= 0 && index < InterfaceStringCount)
        m_strings[index] = text;
}

void BandModel::Customize(int mode)
{
    emit customizeDialogRequested(mode);
}

QPoint BandModel::screenPosOf(const BandTool* tool) const
{
    // Without a provider the answer is (0, 0), the same as for a tool that is not shown.
    return m_screenPos ? m_screenPos(tool) : QPoint();
}

void BandModel::raiseBandClosed(Band* band)
{
    // Hidden before the signal, so bandClosed handlers already see visible() as false.
    band->setVisibleQuietly(false);
    emit bandClosed(band);
}

void BandModel::raiseBandMoved(Band* band)
{
    emit bandMoved(band);
    // The area is read after the bandMoved handlers ran; if one of them docks the band,
    // floatingBandMoved is not sent.
    if (band->dockingArea() == Band::DockFloating)
        emit floatingBandMoved(band);
}
