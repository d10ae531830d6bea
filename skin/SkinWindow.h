#pragma once

#include "skin/PictureBox.h"
#include "skin/VarStatus.h"

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

// A control array of a skinned window: element 0 is the hidden template
// placed by the window itself; the skin loader loads further elements, each
// a hidden copy of element 0's settings, with the next free index above the
// highest.
class SkinControlArray
{
public:
    // Creates a new element for the array from its template (null: from a
    // template as it is made, which nobody has changed).
    using Factory = std::function<QWidget*(QWidget* element0)>;
    // Makes element 0.
    using TemplateMaker = std::function<QWidget*()>;

    SkinControlArray(QString name, QWidget* element0, Factory factory);
    // Element 0 is made only when it is asked for; until then an element is
    // made as a copy of a template just made, without making one.
    SkinControlArray(QString name, TemplateMaker makeTemplate, Factory factory);

    // An array whose elements are of class T, copied from element 0: geometry,
    // font, palette, style sheet, cursor and every writable member declared
    // below QWidget (the class's own look settings).
    template <class T> static std::unique_ptr<SkinControlArray> of(const QString& name, T* element0)
    {
        return std::make_unique<SkinControlArray>(name, element0, [](QWidget* e0) -> QWidget* {
            auto* w = new T(e0->parentWidget());
            copyTemplate(e0, w);
            return w;
        });
    }
    // The same with element 0 a T of parent, made when it is asked for: the
    // consoles of every gateway make their arrays at the run start, and a
    // template costs as much as an element.
    template <class T>
    static std::unique_ptr<SkinControlArray> ofLater(const QString& name, QWidget* parent)
    {
        const QPointer<QWidget> owner(parent);
        return std::make_unique<SkinControlArray>(
            name, TemplateMaker([owner]() -> QWidget* { return owner ? new T(owner) : nullptr; }),
            [owner](QWidget* e0) -> QWidget* {
                if (!owner)
                    return nullptr;
                auto* w = new T(owner);
                // A template just made holds what a new element holds.
                copyTemplate(e0 ? e0 : w, w);
                return w;
            });
    }

    const QString& name() const { return m_name; }
    QWidget* element(int index) const
    {
        if (index == 0 && m_makeTemplate)
            makeTemplate();
        return m_elements.value(index);
    }
    int upperBound() const { return m_elements.isEmpty() ? -1 : m_elements.lastKey(); }
    int indexOf(const QWidget* w) const;
    QList<int> indexes() const { return m_elements.keys(); }
    // Loads element upperBound() + 1, hidden; null when it cannot be made.
    QWidget* load(int* index = nullptr);

    static void copyTemplate(const QWidget* from, QWidget* to);

private:
    void makeTemplate() const;

    QString m_name;
    Factory m_factory;
    // Element 0 is made on demand by a const look-up.
    mutable TemplateMaker m_makeTemplate;
    mutable QMap<int, QPointer<QWidget>> m_elements;
};

// A list of pictures with keys (the camera console's mouse pictures). A
// picture whose key is taken already stays in the list without a key.
class SkinImageList : public QObject
{
    Q_OBJECT
public:
    explicit SkinImageList(const QString& name, QObject* parent = nullptr);
    struct Item
    {
        QPixmap picture;
        QString key;
    };
    void add(const QPixmap& picture, const QString& key);
    int count() const { return int(m_items.size()); }
    const Item& item(int i) const { return m_items.at(i); }
    // Null picture when the key is unknown.
    QPixmap picture(const QString& key) const;

private:
    QList<Item> m_items;
};

// The base of the windows that take their whole look from the skin (the
// consoles, their list windows, the clock-setting window): the background
// box picSkin, the control arrays and picture holders the loader fills, the
// state-variable store, and the picture the window shows once shaped.
//
// Members that a window reaches by name (lcTop_Hidden, lcPointerImage ...)
// are declared as Q_PROPERTY by the window that has them; a window without
// them simply ignores those skin entries.
class SkinWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SkinWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SkinWindow() override;

    PictureBox* picSkin() const { return m_picSkin; }

    SkinControlArray* addControlArray(std::unique_ptr<SkinControlArray> array);
    // Found without regard to letter case; null when the window has none.
    SkinControlArray* controlArray(const QString& name) const;

    SkinImage* addSkinImage(const QString& name);
    SkinImage* skinImage(const QString& name) const;

    SkinImageList* addImageList(const QString& name);
    SkinImageList* imageList(const QString& name) const;

    // The state-variable store lcVar_Status: only windows that enable it have
    // one; it is created empty the first time the loader needs it.
    void enableVarStatus() { m_varStatusEnabled = true; }
    bool hasVarStatus() const { return m_varStatusEnabled; }
    VarStatusStore* lcVar_Status() const { return m_varStatus.get(); }
    VarStatusStore* ensureVarStatus();

    // The window's own picture, painted under its controls.
    QPixmap formPicture() const { return m_formPicture; }
    void setFormPicture(const QPixmap& p);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    PictureBox* m_picSkin = nullptr;
    std::vector<std::unique_ptr<SkinControlArray>> m_arrays;
    QList<SkinImage*> m_images;
    QList<SkinImageList*> m_imageLists;
    bool m_varStatusEnabled = false;
    std::unique_ptr<VarStatusStore> m_varStatus;
    QPixmap m_formPicture;
};

// The object key that the skin loader gives every control it creates for a
// window: object identifier x 10000 + function number, kept in the control's
// "WhatsThisHelpID" property.
extern const char* const SkinObjectKeyProperty;

// FindSkinControl: the first control of the form, in the order of its
// controls, whose WhatsThisHelpID read as a number equals objectId x 10000 +
// function; controls without one are passed over; null when none matches.
QWidget* FindSkinControl(QWidget* form, int objectId, int function);
// The object identifier of a skin-made control (its key divided by 10000),
// -1 when it has no key.
int skinObjectId(const QObject* control);
