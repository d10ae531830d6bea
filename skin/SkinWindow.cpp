/*
 * Holds what a skinned window is built from: control arrays cloned from a template element, named
 * images and image lists, a background picture and an optional variable store. Names are matched
 * without regard to case and the first match wins. Controls are tied to project objects by a
 * number kept in one property, which FindSkinControl and skinObjectId compose and take apart.
 */
#include "skin/SkinWindow.h"
#include "platform/PlainText.h"

#include <QMetaProperty>
#include <QPainter>

// The property holds object id times 10000 plus function: object 12 with function 3 is 120003. A
// function must stay within 0 to 9999, or the key runs into another object's.
const char* const SkinObjectKeyProperty = "WhatsThisHelpID";

SkinControlArray::SkinControlArray(QString name, QWidget* element0, Factory factory)
    : m_name(std::move(name)), m_factory(std::move(factory))
{
    if (element0) {
        element0->hide();
        m_elements.insert(0, element0);
    }
}

SkinControlArray::SkinControlArray(QString name, TemplateMaker makeTemplate, Factory factory)
    : m_name(std::move(name)), m_factory(std::move(factory)),
      m_makeTemplate(std::move(makeTemplate))
{
}

void SkinControlArray::makeTemplate() const
{
    // Moved out and cleared before the call, so the maker runs once, even if it returns null or
    // leads back here.
    const TemplateMaker make = std::move(m_makeTemplate);
    m_makeTemplate = nullptr;
    if (QWidget* e0 = make()) {
        e0->hide();
        m_elements.insert(0, e0);
    }
}

int SkinControlArray::indexOf(const QWidget* w) const
{
    for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it)
        if (it.value() == w)
            return it.key();
    return -1;
}

QWidget* SkinControlArray::load(int* index)
{
    // A template still waiting to be made is not created for this; the factory then receives null
    // and must cope with it.
    QWidget* e0 = m_makeTemplate ? nullptr : element(0);
    if ((!e0 && !m_makeTemplate) || !m_factory)
        return nullptr;
    QWidget* w = m_factory(e0);
    if (!w)
        return nullptr;
    // Index 0 stays reserved for the template even when it does not exist yet, so the first loaded
    // element gets 1. The element is stored hidden; showing it is left to the caller.
    const int i = qMax(upperBound(), 0) + 1;
    w->hide();
    m_elements.insert(i, w);
    if (index)
        *index = i;
    return w;
}

void SkinControlArray::copyTemplate(const QWidget* from, QWidget* to)
{
    to->setGeometry(from->geometry());
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    if (!from->styleSheet().isEmpty())
        to->setStyleSheet(from->styleSheet());
    // Copied only when set explicitly; otherwise the new control goes on inheriting its parent's
    // cursor.
    if (from->testAttribute(Qt::WA_SetCursor))
        to->setCursor(from->cursor());
    PlainText::setToolTip(to, from->toolTip());
    to->setEnabled(from->isEnabled());
    const QMetaObject* meta = from->metaObject();
    if (meta != to->metaObject())
        return;
    // Starts after QWidget's own properties, so states such as visibility are not copied
    // wholesale. Dynamic properties are not in the meta-object and do not carry over.
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isWritable() && p.isReadable() && p.isStored())
            p.write(to, p.read(from));
    }
}

SkinImageList::SkinImageList(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

void SkinImageList::add(const QPixmap& picture, const QString& key)
{
    bool keyUsed = false;
    for (const Item& it : m_items)
        if (!key.isEmpty() && it.key.compare(key, Qt::CaseInsensitive) == 0)
            keyUsed = true;
    // A picture whose key is taken is still appended, but without a key, so lookups keep returning
    // the earlier one.
    m_items.append({picture, keyUsed ? QString() : key});
}

QPixmap SkinImageList::picture(const QString& key) const
{
    for (const Item& it : m_items)
        if (!key.isEmpty() && it.key.compare(key, Qt::CaseInsensitive) == 0)
            return it.picture;
    return {};
}

SkinWindow::SkinWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_picSkin = new PictureBox(this);
    m_picSkin->setObjectName(QStringLiteral("picSkin"));
    m_picSkin->move(0, 0);
    // Kept at the bottom of the stack so that the window's other children show above it.
    m_picSkin->lower();
}

SkinWindow::~SkinWindow() = default;

SkinControlArray* SkinWindow::addControlArray(std::unique_ptr<SkinControlArray> array)
{
    m_arrays.push_back(std::move(array));
    // The array lives on the heap, so this pointer stays valid when the list grows.
    return m_arrays.back().get();
}

SkinControlArray* SkinWindow::controlArray(const QString& name) const
{
    for (const auto& a : m_arrays)
        if (a->name().compare(name, Qt::CaseInsensitive) == 0)
            return a.get();
    return nullptr;
}

SkinImage* SkinWindow::addSkinImage(const QString& name)
{
    auto* img = new SkinImage(name, this);
    m_images.append(img);
    return img;
}

SkinImage* SkinWindow::skinImage(const QString& name) const
{
    for (SkinImage* i : m_images)
        if (i->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return nullptr;
}

SkinImageList* SkinWindow::addImageList(const QString& name)
{
    auto* l = new SkinImageList(name, this);
    m_imageLists.append(l);
    return l;
}

SkinImageList* SkinWindow::imageList(const QString& name) const
{
    for (SkinImageList* l : m_imageLists)
        if (l->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return nullptr;
}

VarStatusStore* SkinWindow::ensureVarStatus()
{
    // Null tells the caller that this window keeps no variable states; otherwise the store is
    // created on first request.
    if (!m_varStatusEnabled)
        return nullptr;
    if (!m_varStatus)
        m_varStatus = std::make_unique<VarStatusStore>();
    return m_varStatus.get();
}

void SkinWindow::setFormPicture(const QPixmap& p)
{
    m_formPicture = p;
    update();
}

void SkinWindow::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (m_formPicture.isNull())
        return;
    // Painted on the window's own surface, hence behind picSkin and the other children.
    QPainter p(this);
    p.drawPixmap(0, 0, m_formPicture);
}

QWidget* FindSkinControl(QWidget* form, int objectId, int function)
{
    if (!form)
        return nullptr;
    // Computed in 64 bits, since an object id above 214748 would overflow an int. The search
    // covers nested controls, but not the form itself.
    const qint64 wanted = qint64(objectId) * 10000 + function;
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        const QVariant v = w->property(SkinObjectKeyProperty);
        if (!v.isValid())
            continue;
        bool ok = false;
        const qint64 key = v.toLongLong(&ok);
        if (ok && key == wanted)
            return w;
    }
    return nullptr;
}

int skinObjectId(const QObject* control)
{
    if (!control)
        return -1;
    const QVariant v = control->property(SkinObjectKeyProperty);
    bool ok = false;
    const int key = v.toInt(&ok);
    // Integer division drops the function part: 120003 gives 12. A missing or non-numeric key
    // gives -1.
    return v.isValid() && ok ? key / 10000 : -1;
}
