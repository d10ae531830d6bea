#include "consoles/navigation/frmTelecomando.h"

#include "app/AppState.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "consoles/WindowPosition.h"
#include "consoles/navigation/NavigationHost.h"
#include "consoles/navigation/frmFiltri.h"
#include "consoles/navigation/frmLivelli.h"
#include "page/SheetLinks.h"
#include "page/frmWork.h"
#include "platform/IniFile.h"
#include "platform/SMButton.h"
#include "platform/Twips.h"
#include "skin/SkinLabel.h"

#include <QDir>
#include <QFontMetrics>
#include <algorithm>

namespace {

const QString kPositionSection = QStringLiteral("GENERALE");
const QString kQuickSection = QStringLiteral("LIVELLI");
const QString kRootKey = QStringLiteral("root");
constexpr int kCaptionMargin = 150; // twips kept free on a quick page button

QString quickKeyName(int n)
{
    return QStringLiteral("PULSANTE") + QString::number(n);
}

// The tree node whose key is key ignoring letter case, the root left out;
// 0 when none.
int sheetNodeLike(const ISheetTree& tree, const QString& key)
{
    for (int p = 1; p <= tree.nodeCount(); ++p) {
        const QString k = tree.nodeKey(p);
        if (k != kRootKey && k.compare(key, Qt::CaseInsensitive) == 0)
            return p;
    }
    return 0;
}

bool onlyMonitoringEnded()
{
    // Back in design mode the stop has closed the console; a suspended
    // monitoring keeps it.
    return gl().glBackToDesign && !gl().glRunMode;
}

} // namespace

frmTelecomando::frmTelecomando(NavigationHost& host)
    : ConsoleFrame(QStringLiteral("frmTelecomando"),
                   QStringLiteral("//synoptic/navigation_console/main")),
      m_host(host)
{
    addSkinArrays(SkinButtons | SkinLabels);
}

frmTelecomando::~frmTelecomando()
{
    delete m_sheets.data();
    delete m_filters.data();
}

frmLivelli* frmTelecomando::sheetList() const
{
    return m_sheets;
}

frmFiltri* frmTelecomando::filterWindow() const
{
    return m_filters;
}

SMButton* frmTelecomando::quickButton(int n) const
{
    return qobject_cast<SMButton*>(control(QuickPageButton, n));
}

void frmTelecomando::Load()
{
    LoadSkin();
    shape();
    addPlainButtons();
    connectSkinButtons();
    hookDragControls(false);
    const std::pair<int, int> texts[] = {
        {SheetToggle, 991}, {FilterToggle, 992}, {TitleLabel, 990}};
    for (const auto& [id, text] : texts)
        if (QWidget* c = control(id))
            setTag(c, text);
    if (SkinControlArray* buttons = controlArray(QStringLiteral("smbutton")))
        lcStop = buttons->indexOf(control(StopButton));
    // Localised before the quick page buttons get their sheets: a sheet
    // named with a number must keep its name, not become that text.
    LocalizeForm(this);
    LoadPulsanti();
    setOwnerWindow(m_host.mainWindow());
}

void frmTelecomando::placeAtLoad()
{
    // Without a stored place the console opens beside the button that opened
    // it; without one, at the main window's left edge, centred on its height.
    if (opener().isValid()) {
        placeOpening();
    } else if (QWidget* main = m_host.mainWindow()) {
        const QRect m = main->frameGeometry();
        const int top = Twips::fromPixels(m.y()) +
                        (Twips::fromPixels(m.height()) - Twips::fromPixels(height())) / 2;
        move(m.x(), Twips::toPixels(top));
    }
    readPosition(kPositionSection);
    const QString file = projectPositionFile();
    if (!file.isEmpty()) {
        QDir().mkpath(gl().glCacheFolder);
        IniFile(file).writeString(kPositionSection, QStringLiteral("left"),
                                  QString::number(Twips::fromPixels(x())));
    }
}

std::array<QString, 3> frmTelecomando::readQuickKeys()
{
    std::array<QString, 3> keys;
    const QString file = projectPositionFile();
    if (file.isEmpty())
        return keys;
    const IniFile ini(file);
    for (int n = 1; n <= 3; ++n)
        keys[size_t(n - 1)] = ini.readString(kQuickSection, quickKeyName(n));
    return keys;
}

void frmTelecomando::writeQuickKey(int n, const QString& key)
{
    const QString file = projectPositionFile();
    if (file.isEmpty())
        return;
    QDir().mkpath(gl().glCacheFolder);
    IniFile(file).writeString(kQuickSection, quickKeyName(n), key);
}

void frmTelecomando::addPlainButtons()
{
    struct Plain
    {
        int objectId;
        int text;
    };
    static constexpr Plain plain[] = {{StopButton, 2132},
                                      {RunButton, 2130},
                                      {HomeButton, 2135},
                                      {UpdateButton, 2133},
                                      {CloseButton, 354}};
    SkinControlArray* buttons = controlArray(QStringLiteral("smbutton"));
    if (!buttons)
        return;
    QList<SMButton*> made;
    for (const Plain& p : plain) {
        if (control(p.objectId))
            continue;
        auto* b = qobject_cast<SMButton*>(buttons->load());
        if (!b)
            continue;
        b->setProperty(SkinObjectKeyProperty, p.objectId * 10000);
        b->setCaption(GetResString(p.text));
        b->setToolTip(b->caption());
        made << b;
    }
    if (made.isEmpty())
        return;
    // One column below what the skin drew (or alone), the window grown to
    // hold it and its outline opened over it.
    constexpr int margin = 6;
    const bool drawn = !formPicture().isNull();
    int width = 0;
    for (SMButton* b : made)
        width = std::max(width, QFontMetrics(b->font()).horizontalAdvance(b->caption()) + 24);
    const int height = QFontMetrics(made.first()->font()).height() + 12;
    int top = (drawn ? this->height() : 0) + margin;
    QRegion opened;
    for (SMButton* b : made) {
        b->setGeometry(margin, top, width, height);
        b->show();
        b->raise();
        opened += b->geometry();
        top += height + margin;
    }
    const QSize size(std::max(drawn ? this->width() : 0, width + 2 * margin), top);
    if (!mask().isEmpty())
        setMask(mask() + opened);
    resize(size);
}

void frmTelecomando::LoadPulsanti()
{
    std::array<QString, 3> stored = readQuickKeys();
    placeAtLoad();

    const ISheetTree& tree = sheetTree();
    auto bind = [&](int n, int node) {
        SMButton* b = quickButton(n);
        if (!b)
            return;
        b->setCaption(SetCaption4Cmd(tree.nodeText(node), b));
        b->setTag(tree.nodeKey(node));
    };
    // Stored sheets first; a key that names no sheet is dropped.
    for (int n = 1; n <= 3; ++n) {
        QString& key = stored[size_t(n - 1)];
        if (key.isEmpty())
            continue;
        if (const int node = sheetNodeLike(tree, key))
            bind(n, node);
        else
            key.clear();
    }
    // Then the first sheets no other button holds.
    for (int n = 1; n <= 3; ++n) {
        QString& key = stored[size_t(n - 1)];
        if (!key.isEmpty())
            continue;
        for (int p = 1; p <= tree.nodeCount(); ++p) {
            const QString k = tree.nodeKey(p);
            if (k == kRootKey)
                continue;
            const bool held = std::any_of(stored.begin(), stored.end(), [&](const QString& s) {
                return s.compare(k, Qt::CaseInsensitive) == 0;
            });
            if (!held) {
                bind(n, p);
                key = k;
                break;
            }
        }
    }
    for (int n = 1; n <= 3; ++n) {
        SMButton* b = quickButton(n);
        if (!b)
            continue;
        if (!b->tag().isEmpty()) {
            writeQuickKey(n, b->tag());
        } else {
            b->setEnabled(false);
            b->setTag({});
            b->setCaption({});
        }
    }
}

QString frmTelecomando::SetCaption4Cmd(const QString& StringIn, const QWidget* Cin) const
{
    if (!Cin)
        return StringIn;
    const QFontMetrics metrics(Cin->font());
    const int room = Cin->width() - Twips::toPixels(kCaptionMargin);
    QString s = StringIn;
    while (!s.isEmpty() && metrics.horizontalAdvance(s) > room)
        s.chop(1);
    return s;
}

void frmTelecomando::showSheet(const QString& key)
{
    ISheetTree& tree = sheetTree();
    int node = 0;
    for (int p = 1; p <= tree.nodeCount() && !node; ++p)
        if (tree.nodeKey(p) == key)
            node = p;
    if (!node || key.isEmpty() ||
        (tree.selectedNode() == node && SheetInView(LinkedSlot(tree.nodeTag(node).toString()))))
        return;
    tree.setNodeSelected(node);
    tree.TWPrj_NodeClick(node);
}

bool frmTelecomando::stillHere(const QPointer<frmTelecomando>& self)
{
    return self && !self->m_unloaded && !onlyMonitoringEnded();
}

void frmTelecomando::skinButtonClick(QAbstractButton* b)
{
    QPointer<frmTelecomando> self(this);
    setEnabled(false);
    switch (skinObjectId(b)) {
    case CloseButton:
        Unload();
        if (QWidget* main = m_host.mainWindow())
            main->setFocus();
        return;
    case RunButton:
        setEnabled(true);
        if (!gl().glRunMode)
            m_host.ab_ToolClick(QStringLiteral("btRun"));
        return;
    case StopButton:
        setEnabled(true);
        if (gl().glRunMode) {
            m_host.ab_ToolClick(QStringLiteral("btStop"));
            if (stillHere(self))
                setEnabled(true);
        }
        return;
    case QuickPageButton:
        if (auto* quick = qobject_cast<SMButton*>(b))
            showSheet(quick->tag());
        break;
    case SheetToggle:
        toggleSideWindow(true, b);
        break;
    case FilterToggle:
        toggleSideWindow(false, b);
        break;
    case HomeButton:
        m_host.ab_ToolClick(QStringLiteral("btHome"));
        break;
    case UpdateButton:
        if (gl().glRunMode) {
            QPointer<QWidget> stop = control(StopButton);
            if (stop)
                stop->setEnabled(false);
            m_host.ab_ToolClick(QStringLiteral("btUpdZBL"));
            if (stop)
                stop->setEnabled(true);
        }
        break;
    default:
        break;
    }
    if (stillHere(self))
        setEnabled(true);
}

void frmTelecomando::toggleSideWindow(bool sheetList, QWidget* toggle)
{
    QPointer<frmTelecomando> self(this);
    const bool open = sheetList ? !m_sheets.isNull() : !m_filters.isNull();
    if (open) {
        if (sheetList)
            closeSheetList();
        else
            closeFilterWindow();
        m_host.DoEvents();
        return;
    }
    // One side window at a time: the other one closes first.
    if (sheetList)
        closeFilterWindow();
    else
        closeSheetList();
    m_host.DoEvents();
    if (!stillHere(self))
        return;
    ConsoleSideWindow* w = nullptr;
    if (sheetList) {
        auto* s = new frmLivelli(*this);
        m_sheets = s;
        s->Load();
        w = s;
    } else {
        auto* f = new frmFiltri(*this);
        m_filters = f;
        f->Load();
        w = f;
    }
    showBeside(w, toggle ? toggle->y() : 0);
}

QList<QWidget*> frmTelecomando::dragFollowers() const
{
    QList<QWidget*> out;
    if (m_filters)
        out << m_filters.data();
    if (m_sheets)
        out << m_sheets.data();
    return out;
}

void frmTelecomando::closeSheetList()
{
    if (m_sheets)
        m_sheets->Unload();
    m_sheets = nullptr;
}

void frmTelecomando::closeFilterWindow()
{
    if (m_filters)
        m_filters->Unload();
    m_filters = nullptr;
}

void frmTelecomando::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    writePosition(kPositionSection, QStringLiteral("left"));
    closeFilterWindow();
    closeSheetList();
    hide();
    emit unloaded();
}
