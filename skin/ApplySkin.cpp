/*
 * Applies one node of the skin descriptor skin.xml to a window, picked by an XPath. ApplySkin
 * finds the descriptor, skinNode returns the node from a cache that lasts until the file or the
 * cache generation changes, and a Walker made for that one call goes through the node's children.
 * Depending on the child's name, entries are handed to the skin target or the host window through
 * their SetProp callbacks, or used directly to place pictures, build controls and fill state
 * variables. Much of the walk depends on order: ids, positions and cell ranges are remembered as
 * they are met and used by the entries that follow. Errors end quietly, and callers are not told
 * whether anything was applied.
 */
#include "skin/ApplySkin.h"

#include "app/AppState.h"
#include "platform/FileStamp.h"
#include "platform/FlexGrid.h"
#include "platform/MemberTable.h"
#include "platform/PathUtil.h"
#include "skin/PictureBox.h"
#include "skin/SkinFont.h"
#include "skin/SkinSetters.h"
#include "skin/SkinWindow.h"
#include "skin/SkinXml.h"
#include "skin/Twips.h"

#include <QFile>
#include <QHash>

#include <memory>

using namespace SkinXml;

namespace {

// The parsed descriptor is kept while its file stays the same, and so is
// each skin node read out of it: a sheet with thousands of widgets applies the
// same node once per widget, and every run start makes the consoles of every
// gateway.
struct CachedDescriptor
{
    // Path, stamp and generation together identify the parse; a difference in one of them discards
    // the document and all its nodes.
    QString path;
    FileStamp stamp;
    quint64 generation = 0;
    std::shared_ptr<pugi::xml_document> doc;
    // By skin path (and, for the banner, the product's target); null where
    // the path selects no element.
    QHash<QString, std::shared_ptr<const Element>> nodes;
};

pugi::xml_node chooseBanner(const pugi::xml_document& doc);

// Returns the node for a path, parsing the file only if the cached copy no longer fits. Null means
// that the file could not be loaded or that the path selects no element.
std::shared_ptr<const Element> skinNode(const QString& path, const QString& SkinPath)
{
    static CachedDescriptor cache;
    FileStamp stamp;
    FileStamp::of(path, stamp);
    if (!cache.doc || cache.path != path || cache.stamp != stamp ||
        cache.generation != skinCacheGeneration()) {
        // Emptied before loading, so nodes of the old document cannot outlive it. If the load
        // fails the cache stays empty and the next call tries again.
        cache = CachedDescriptor();
        auto doc = std::make_shared<pugi::xml_document>();
        if (!doc->load_file(QFile::encodeName(path).constData()))
            return nullptr;
        cache.path = path;
        cache.stamp = stamp;
        cache.generation = skinCacheGeneration();
        cache.doc = doc;
    }
    // Only this test ignores case; the XPath below is run as the caller spelled it, and XPath
    // names are case-sensitive.
    const bool banner = SkinPath.toUpper() == QLatin1String("//SYNOPTIC/BANNER");
    // The banner depends on the configured target as well as on the path, so the target is part of
    // its key. A changed target then misses the cache instead of returning the former banner.
    const QString key =
        banner ? SkinPath + QLatin1Char('\n') + gl().glAppConfig.Target.toUpper() : SkinPath;
    if (const auto it = cache.nodes.constFind(key); it != cache.nodes.constEnd())
        return *it;
    const std::shared_ptr<pugi::xml_document> doc = cache.doc;
    pugi::xml_node node;
    try {
        node = doc->select_node(SkinPath.toUtf8().constData()).node();
    } catch (...) {
        node = pugi::xml_node(); // not a valid XPath
    }
    // For the banner the XPath only has to show that one exists; which one is used is decided by
    // the target.
    if (node && node.type() == pugi::node_element && banner)
        node = chooseBanner(*doc);
    std::shared_ptr<const Element> element;
    if (node && node.type() == pugi::node_element)
        element = std::make_shared<const Element>(Element::of(node));
    // Null results are stored too, so a path that the skin lacks is searched once and not once per
    // widget.
    cache.nodes.insert(key, element);
    return element;
}

// Marks a position or size the skin did not give. A value of exactly -1000 therefore counts as not
// given.
constexpr double Unset = -1000;

// Walks one node for one ApplySkin call. The fields at the end carry what earlier entries said to
// later ones, so a Walker is not meant to be kept for a second node.
class Walker
{
public:
    // The transparent colour is held by reference and written straight into the caller's variable,
    // which must outlive the walk.
    Walker(QWidget* host, PictureBox* back, int& transparent, QObject* target)
        : m_host(host), m_back(back), m_transparent(transparent), m_target(target),
          m_window(qobject_cast<SkinWindow*>(host)), m_folder(gl().glSkinFolder)
    {
    }

    // The node itself is never applied, only its children; its name is passed along to serve as
    // the grandparent tag.
    void applyNode(const Element& node)
    {
        forEachElement(node, [&](const Element& e) { firstLevel(e, node); });
    }

private:
    // -- callbacks ---------------------------------------------------------
    void callTarget(SkinProp p)
    {
        // A target states how many arguments it can take. A call carrying 7 is dropped for a
        // target that reports 6, so targets need not recognise deeper entries they were not
        // written for.
        auto* t = dynamic_cast<ISkinTarget*>(m_target);
        if (!t || p.argCount > t->skinArgCount())
            return;
        // Caught per entry, so one value the target rejects does not stop the rest of the skin
        // from being applied.
        try {
            t->SetProp(p);
        } catch (...) {
        }
    }

    // The short form: the entry with two levels of ancestors. It leaves argCount at the default of
    // SkinProp.
    void call5(const Element& entry, int type, const QString& parent, const QString& grand)
    {
        SkinProp p;
        p.NamePrp = name(entry);
        p.TypePrp = type;
        p.ValuePrp = text(entry);
        p.ParentTag = parent;
        p.ParentParentTag = grand;
        callTarget(p);
    }

    // Adds a third ancestor, needed where a font sits inside a button and its own parent would not
    // tell which button is meant.
    void call6(const Element& entry, int type, const QString& parent, const QString& grand,
               const QString& great)
    {
        SkinProp p;
        p.NamePrp = name(entry);
        p.TypePrp = type;
        p.ValuePrp = text(entry);
        p.ParentTag = parent;
        p.ParentParentTag = grand;
        p.ParentParentParentTag = great;
        p.argCount = 6;
        callTarget(p);
    }

    // Adds the id of the object that owns the entry. Passing an image, even an empty one, makes it
    // a call of 8 arguments, which fewer targets may accept.
    void call7(const Element& entry, int type, const QString& parent, const QString& grand,
               const QString& great, int objectId, const QString* image = nullptr)
    {
        SkinProp p;
        p.NamePrp = name(entry);
        p.TypePrp = type;
        p.ValuePrp = text(entry);
        p.ParentTag = parent;
        p.ParentParentTag = grand;
        p.ParentParentParentTag = great;
        p.ID_OBJECT = objectId;
        p.argCount = 7;
        if (image) {
            p.MyImage = *image;
            p.argCount = 8;
        }
        callTarget(p);
    }

    // Goes to the host window instead of the target: cin is the object the value is meant for, and
    // the host decides what to do with it. The value is passed as unconverted text.
    void callHost(QObject* cin, const Element& entry, int type)
    {
        auto* h = dynamic_cast<ISkinHostWindow*>(m_host);
        if (!h)
            return;
        try {
            h->SetProp(cin, name(entry), type, QVariant(text(entry)));
        } catch (...) {
        }
    }

    static int typeOf(const Element& n)
    {
        double t = 0;
        typed(n, t);
        return Twips::roundHalfEven(t);
    }

    // -- first level ---------------------------------------------------------
    void firstLevel(const Element& e, const Element& node)
    {
        // Names are compared in upper case but passed on as the skin spells them. A child whose
        // name matches no branch is ignored.
        const QString up = upperName(e);
        const QString eName = name(e), nName = name(node);
        if (up == QLatin1String("TRANSPARENT_COLOR")) {
            if (typedAs(e, 4))
                call5(e, 4, nName, QString());
        } else if (up == QLatin1String("STATUS_IMG")) {
            forEachElement(e, [&](const Element& c) {
                if (typedAs(c, 1))
                    call5(c, 1, eName, nName);
            });
        } else if (up == QLatin1String("ALARM_ICON")) {
            forEachElement(e, [&](const Element& c) {
                double t = 0;
                if (typed(c, t))
                    call5(c, typeOf(c), eName, nName);
            });
        } else if (up == QLatin1String("STOP_COMMAND") || up == QLatin1String("TEMPERATURE") ||
                   up == QLatin1String("LUX")) {
            // The nested group differs by parent: a sensitive area for the stop command, a font
            // for the other two. Nested entries report the group as parent, direct ones report the
            // first-level element.
            const char* inner = up == QLatin1String("STOP_COMMAND") ? "SENSIBLE_AREA" : "STDFONT";
            forEachElement(e, [&](const Element& c) {
                double t = 0;
                if (is(c, inner)) {
                    forEachElement(c, [&](const Element& g) {
                        if (typed(g, t))
                            call5(g, typeOf(g), name(c), eName);
                    });
                } else if (typed(c, t)) {
                    call5(c, typeOf(c), eName, nName);
                }
            });
        } else if (up == QLatin1String("SENSIBLE_AREA_OPEN") ||
                   up == QLatin1String("SENSIBLE_AREA_CLOSE")) {
            // The shutter's open and close areas: the mover's callback expects
            // them with the area's name as parent.
            forEachElement(e, [&](const Element& c) {
                double t = 0;
                if (typed(c, t))
                    call5(c, typeOf(c), eName, nName);
            });
        } else if (up == QLatin1String("MAIN")) {
            // Here only entries two levels down count; a typed entry directly below MAIN is not
            // passed on.
            forEachElement(e, [&](const Element& c) {
                forEachElement(c, [&](const Element& g) {
                    double t = 0;
                    if (typed(g, t))
                        call5(g, typeOf(g), name(c), eName);
                });
            });
        } else if (up == QLatin1String("VOLUME_UP_COMMAND") ||
                   up == QLatin1String("VOLUME_DOWN_COMMAND") || up == QLatin1String("UP_BUTTON") ||
                   up == QLatin1String("DOWN_BUTTON") || up == QLatin1String("SLIDER")) {
            // The buttons and the slider share one shape: an SMBUTTON or GSLIDER node holding the
            // entries, with a possible STDFONT one level deeper.
            forEachElement(e, [&](const Element& c) {
                if (!is(c, "SMBUTTON") && !is(c, "GSLIDER"))
                    return;
                forEachElement(c, [&](const Element& g) {
                    double t = 0;
                    if (is(g, "STDFONT")) {
                        forEachElement(g, [&](const Element& f) {
                            if (typed(f, t))
                                call6(f, typeOf(f), name(g), name(c), eName);
                        });
                    } else if (typed(g, t)) {
                        call5(g, typeOf(g), name(c), eName);
                    }
                });
            });
        } else if (up == QLatin1String("SHEET")) {
            forEachElement(e, [&](const Element& c) {
                if (is(c, "BACKCOLOR") && typedAs(c, 4))
                    callHost(m_target, c, 4);
            });
        } else if (up == QLatin1String("DEFAULT")) {
            // Default values go through the host, with the target as the object to set.
            // SkinHostMembers relies on this to learn which members a skin touches.
            forEachElement(e, [&](const Element& c) {
                double t = 0;
                if (is(c, "STDFONT")) {
                    // Font entries need an object to wrap; without a target they are skipped,
                    // while plain entries still reach the host with a null object.
                    if (!m_target)
                        return;
                    SkinFont font(m_target);
                    forEachElement(c, [&](const Element& g) {
                        if (typed(g, t))
                            callHost(&font, g, typeOf(g));
                    });
                } else if (typed(c, t)) {
                    callHost(m_target, c, typeOf(c));
                }
            });
        } else if (up == QLatin1String("SX_PART") || up == QLatin1String("MID_PART") ||
                   up == QLatin1String("DX_PART") || up == QLatin1String("TAB")) {
            bannerPart(e);
        } else if (up == QLatin1String("BACKGROUND")) {
            background(e);
        } else if (up == QLatin1String("POSITION")) {
            position(e);
        } else if (up == QLatin1String("OBJECT_LIST")) {
            objectList(e);
        }
    }

    // -- banner ------------------------------------------------------------
    void bannerPart(const Element& part)
    {
        // A part has two groups: BACKGROUND entries describe the part itself, OBJECT_LIST entries
        // belong to numbered objects inside it.
        forEachElement(part, [&](const Element& c) {
            double t = 0;
            if (is(c, "BACKGROUND")) {
                forEachElement(c, [&](const Element& g) {
                    if (typed(g, t))
                        call5(g, typeOf(g), name(c), name(part));
                });
            } else if (is(c, "OBJECT_LIST")) {
                forEachElement(c, [&](const Element& o) {
                    if (!startsWith(o, "OBJECT_"))
                        return;
                    // Starts at 0 for each object and is filled when ID_OBJECT is met, so that
                    // entry has to come before the properties that are to carry it.
                    int id = 0;
                    forEachElement(o, [&](const Element& q) {
                        if (is(q, "ID_OBJECT"))
                            id = wholeNumber(text(q));
                        else if (startsWith(q, "PROPERTY_OBJECT_"))
                            bannerProperties(q, o, c, id);
                    });
                });
            }
        });
    }

    // Property entries can sit at three depths, and the three ancestor tags shift with them: an
    // entry directly in q reports q, o and list; one level down it reports its parent, q and o;
    // inside a font it reports the font, the font's parent and q.
    void bannerProperties(const Element& q, const Element& o, const Element& list, int id)
    {
        forEachElement(q, [&](const Element& r) {
            double t = 0;
            if (typed(r, t)) {
                if (is(r, "LEFT_ALIGNMENTOIMG")) {
                    // Stays empty if the attribute is missing; the call is made with 8 arguments
                    // all the same.
                    QString image;
                    attribute(r, "IMAGE", image);
                    call7(r, typeOf(r), name(q), name(o), name(list), id, &image);
                } else {
                    call7(r, typeOf(r), name(q), name(o), name(list), id);
                }
            }
            // Runs for typed entries too, since an entry may have a value and children of its own.
            forEachElement(r, [&](const Element& s) {
                if (is(s, "STDFONT")) {
                    forEachElement(s, [&](const Element& f) {
                        if (typed(f, t))
                            call7(f, typeOf(f), name(s), name(r), name(q), id);
                    });
                } else if (typed(s, t)) {
                    call7(s, typeOf(s), name(r), name(q), name(o), id);
                }
            });
        });
    }

    // -- console windows -----------------------------------------------------
    void background(const Element& e)
    {
        // Each entry must have the expected type, 4 for the colour and 5 for the picture. If there
        // is no colour entry the caller's variable keeps its value.
        forEachElement(e, [&](const Element& c) {
            if (is(c, "TRANSPARENT_COLOR") && typedAs(c, 4))
                m_transparent = wholeNumber(text(c));
            else if (is(c, "PICTURE") && typedAs(c, 5) && m_back)
                m_back->setPicture(LoadSkinPicture(m_folder, text(c)));
        });
    }

    void position(const Element& e)
    {
        if (!m_host)
            return;
        // The skin gives pixels but the window's members hold twips. At 15 twips per pixel, a
        // TOP_HIDDEN of 20 is stored as 300. Vertical entries must be of type 7 and horizontal
        // ones of type 6, otherwise they are skipped.
        forEachElement(e, [&](const Element& c) {
            const QString up = upperName(c);
            const double v = number(text(c));
            if ((up == QLatin1String("TOP_HIDDEN") || up == QLatin1String("TOP_EXPOSED")) &&
                typedAs(c, 7)) {
                MemberTable::setMember(m_host,
                                       up == QLatin1String("TOP_HIDDEN")
                                           ? QStringLiteral("lcTop_Hidden")
                                           : QStringLiteral("lcTop_Exposed"),
                                       QVariant(v * Twips::perPixelY()));
            } else if ((up == QLatin1String("LEFT_HIDDEN") ||
                        up == QLatin1String("LEFT_EXPOSED")) &&
                       typedAs(c, 6)) {
                MemberTable::setMember(m_host,
                                       up == QLatin1String("LEFT_HIDDEN")
                                           ? QStringLiteral("lcLeft_Hidden")
                                           : QStringLiteral("lcLeft_Exposed"),
                                       QVariant(v * Twips::perPixelX()));
            }
        });
    }

    void setWindowPicture(const char* member, const Element& p)
    {
        if (!m_window)
            return;
        // A picture holder the window does not have is passed over, so one skin can serve windows
        // with different sets of pictures.
        if (SkinImage* img = m_window->skinImage(QString::fromLatin1(member)))
            SetPropByType(img, QStringLiteral("Picture"), text(p), 5, m_folder);
    }

    void objectList(const Element& e)
    {
        if (!m_host)
            return;
        forEachElement(e, [&](const Element& o) {
            if (!startsWith(o, "OBJECT_"))
                return;
            forEachElement(o, [&](const Element& q) {
                // Kept until another ID_OBJECT is met. The controls built from the
                // PROPERTY_OBJECT_ nodes use it for their key, so it has to precede them.
                if (is(q, "ID_OBJECT"))
                    m_objectId = wholeNumber(text(q));
                else if (startsWith(q, "CONST"))
                    constants(q);
                else if (startsWith(q, "CHECK_LIST"))
                    statusPictures(q, "CHECKED_IMG", "imgchecked", "UNCHECKED_IMG", "imgunchecked");
                else if (startsWith(q, "PROPERTY_OBJECT_"))
                    function(q);
            });
        });
    }

    // An entry with no text is left out, so it does not replace the picture already shown.
    static bool pictureEntry(const Element& p)
    {
        double t = 0;
        return !text(p).isEmpty() && typed(p, t);
    }

    // Two picture entries of the window, each naming its picture holder.
    void windowPictures(const Element& parent, const char* a, const char* memberA, const char* b,
                        const char* memberB)
    {
        forEachElement(parent, [&](const Element& p) {
            if (!pictureEntry(p) || !typedAs(p, 5))
                return;
            if (is(p, a))
                setWindowPicture(memberA, p);
            else if (is(p, b))
                setWindowPicture(memberB, p);
        });
    }

    // The same one level deeper, below STATUS_IMG.
    void statusPictures(const Element& parent, const char* a, const char* memberA, const char* b,
                        const char* memberB)
    {
        forEachElement(parent, [&](const Element& s) {
            if (is(s, "STATUS_IMG"))
                windowPictures(s, a, memberA, b, memberB);
        });
    }

    void function(const Element& q)
    {
        // Cleared for each function, so a control never takes its place or function number from
        // the function before it.
        m_top = m_left = m_width = m_height = Unset;
        m_function = 0;
        // Read in the order met: position, size and FUNCTION_PARAM act only on controls that come
        // after them. Several controls in one function share these values.
        forEachElement(q, [&](const Element& r) {
            const QString up = upperName(r);
            if (up == QLatin1String("ELECTRIC_LOAD_STATUS")) {
                windowPictures(r, "LOAD_ACTIVE", "imgchecked", "LOAD_DISABLE", "imgunchecked");
            } else if (up == QLatin1String("FORCE_LOAD_STATUS")) {
                statusPictures(r, "FORCE_LOAD_UP", "imgForceCUp", "FORCE_LOAD_DOWN",
                               "imgForceCDown");
            } else if (up == QLatin1String("TOP") || up == QLatin1String("HEIGHT")) {
                // One branch serves two fields through a reference. A value of the wrong type sets
                // the field back to Unset, even if an earlier entry had filled it.
                double& v = up == QLatin1String("TOP") ? m_top : m_height;
                v = Unset;
                if (typedAs(r, 7))
                    v = number(text(r));
            } else if (up == QLatin1String("LEFT") || up == QLatin1String("WIDTH")) {
                double& v = up == QLatin1String("LEFT") ? m_left : m_width;
                v = Unset;
                if (typedAs(r, 6))
                    v = number(text(r));
            } else if (up == QLatin1String("FUNCTION_PARAM")) {
                m_function = wholeNumber(text(r));
            } else if (up == QLatin1String("SMBUTTON") || up == QLatin1String("LABEL") ||
                       up == QLatin1String("GRID_PARAMETER") || up == QLatin1String("IMAGE")) {
                createControl(r, up);
            }
        });
    }

    // Loads a new member of the matching control array, places it, tags it with its key, applies
    // its entries and only then shows it. Without a skin window, or without that array, nothing is
    // created.
    void createControl(const Element& r, const QString& up)
    {
        if (!m_window)
            return;
        const QString arrayName = up == QLatin1String("SMBUTTON") ? QStringLiteral("smbutton")
                                  : up == QLatin1String("LABEL")  ? QStringLiteral("label")
                                  : up == QLatin1String("GRID_PARAMETER")
                                      ? QStringLiteral("grid")
                                      : QStringLiteral("imgIMAGE");
        SkinControlArray* array = m_window->controlArray(arrayName);
        if (!array)
            return;
        int index = 0;
        QWidget* ctrl = array->load(&index);
        if (!ctrl)
            return;
        // The host remembers which image of the array is the pointer. m_host cannot be null here
        // because m_window is the same object.
        if (up == QLatin1String("IMAGE"))
            MemberTable::setMember(m_host, QStringLiteral("lcPointerImage"), QVariant(index));

        // Pixels from the skin; the window's controls are placed in pixels.
        QRect g = ctrl->geometry();
        // Each measure is applied only if given; the others keep what the freshly loaded control
        // has. Moving keeps the size and setting the width keeps the left edge, so these steps do
        // not disturb one another.
        if (m_left != Unset)
            g.moveLeft(Twips::roundHalfEven(m_left));
        if (m_top != Unset)
            g.moveTop(Twips::roundHalfEven(m_top));
        // A negative size from the skin becomes 0.
        if (m_width != Unset)
            g.setWidth(qMax(0, Twips::roundHalfEven(m_width)));
        if (m_height != Unset)
            g.setHeight(qMax(0, Twips::roundHalfEven(m_height)));
        ctrl->setGeometry(g);

        // Object and function are packed into one number: object 12 with function 3 gives 120003.
        // The sum is made in 64 bits so it cannot wrap; object 214748 with function 3648 is one
        // above the int range, and such a control gets no key.
        const qint64 key = qint64(m_objectId) * 10000 + m_function;
        if (key >= -2147483648LL && key <= 2147483647LL)
            ctrl->setProperty(SkinObjectKeyProperty, QVariant(int(key)));

        {
            // A grid takes the colours of its entries in one restyle.
            const FlexGrid::ColourHold colours(qobject_cast<FlexGrid*>(ctrl));
            controlEntries(ctrl, r);
        }
        // Shown after the block above has ended, so the colour hold is already released and the
        // control appears with its entries applied.
        ctrl->setVisible(true);
    }

    // The entries of a control's node: its pictures for the pointer, font,
    // columns and rows, cells and members.
    void controlEntries(QWidget* ctrl, const Element& r)
    {
        forEachElement(r, [&](const Element& m) {
            double t = 0;
            if (is(m, "MOUSE")) {
                forEachElement(m, [&](const Element& p) {
                    QString id;
                    // The attribute is the picture's key in the list: an ID_OBJECT of 7 is stored
                    // as image7. Entries without it are skipped.
                    if (!typedAs(p, 5) || !attribute(p, "ID_OBJECT", id))
                        return;
                    // m_window is used unchecked; createControl has already returned if it is
                    // null.
                    if (SkinImageList* list = m_window->imageList(QStringLiteral("ImageList1")))
                        list->add(LoadSkinPicture(m_folder, text(p)), QStringLiteral("image") + id);
                });
            } else if (is(m, "STDFONT")) {
                SkinFont font(ctrl);
                forEachElement(m, [&](const Element& f) {
                    if (typed(f, t))
                        SetPropByType(&font, name(f), text(f), typeOf(f), m_folder);
                });
            } else if (is(m, "COL") || is(m, "ROW")) {
                columnOrRow(ctrl, m);
            } else if (is(m, "CELL")) {
                cells(ctrl, m);
            } else if (typed(m, t) && !text(m).isEmpty()) {
                // Entries with empty text are not applied, so the control keeps its own value for
                // them.
                SetPropByType(ctrl, name(m), text(m), typeOf(m), m_folder);
                // Remembers the last index, one less than the count: ROWS of 12 gives 11. A cell
                // range ending in -1 uses it, so ROWS and COLS must come before the CELL nodes.
                if (is(m, "ROWS"))
                    m_lastGridRow = Twips::roundHalfEven(number(text(m)) - 1);
                else if (is(m, "COLS"))
                    m_lastGridCol = Twips::roundHalfEven(number(text(m)) - 1);
            }
        });
    }

    // -- grids ---------------------------------------------------------------
    void columnOrRow(QWidget* ctrl, const Element& m)
    {
        QString indexText;
        // Without an INDEX there is no column or row to address, and the whole node is skipped.
        if (!attribute(m, "INDEX", indexText))
            return;
        const int index = wholeNumber(indexText);
        auto* indexed = dynamic_cast<IndexedMembers*>(ctrl);
        forEachElement(m, [&](const Element& p) {
            double t = 0;
            if (!typed(p, t))
                return;
            const QString v = text(p);
            QVariant value;
            // The type selects the conversion: text, number, truth value, pixels to twips across
            // or down, or a type 8 number. The comparison is exact, so other types, pictures of
            // type 5 included, leave the entry out.
            if (t == 1)
                value = v;
            else if (t == 2 || t == 4)
                value = number(v);
            else if (t == 3)
                value = v.toUpper() == QLatin1String("TRUE");
            else if (t == 6)
                value = number(v) * Twips::perPixelX();
            else if (t == 7)
                value = number(v) * Twips::perPixelY();
            else if (t == 8)
                value = ValDotSkin(v);
            else
                return;
            // The member name is joined from both nodes: COL with a child WIDTH addresses COLWIDTH
            // at the given index. A control without indexed members ignores it.
            if (indexed)
                indexed->setIndexed(name(m) + name(p), index, value);
        });
    }

    // Uses the shared conversion for type 8. If it leaves the result unset, the value is 0.
    static double ValDotSkin(const QString& v)
    {
        QVariant out;
        convertSkinValue(8, QString(), v, QString(), true, out);
        return out.toDouble();
    }

    // Works through a CELL node as a sequence: first the range, then the values for it. The
    // corners stay in the Walker's fields, so a corner that a later CELL node omits keeps its
    // former value.
    void cells(QWidget* ctrl, const Element& m)
    {
        QString idText;
        if (!attribute(m, "ID_VALUE", idText))
            return;
        const int valueId = wholeNumber(idText);
        auto* grid = qobject_cast<FlexGrid*>(ctrl);
        forEachElement(m, [&](const Element& p) {
            const QString up = upperName(p);
            if (up == QLatin1String("ROW1")) {
                m_firstRow = wholeNumber(text(p));
            } else if (up == QLatin1String("COL1")) {
                m_firstCol = wholeNumber(text(p));
            } else if (up == QLatin1String("ROW2")) {
                m_lastRow = wholeNumber(text(p));
                // -1 stands for the last row of the grid. With ROWS of 12 and ROW1 of 2, rows 2 to
                // 11 get the value id.
                if (m_lastRow == -1)
                    m_lastRow = m_lastGridRow;
                // Bounded by the grid: a huge value in a skin must not hang.
                if (grid)
                    for (int r = qMax(0, m_firstRow); r <= qMin(m_lastRow, grid->Rows() - 1); ++r)
                        grid->setRowData(r, valueId);
            } else if (up == QLatin1String("COL2")) {
                m_lastCol = wholeNumber(text(p));
                if (m_lastCol == -1)
                    m_lastCol = m_lastGridCol;
                if (grid)
                    for (int c = qMax(0, m_firstCol); c <= qMin(m_lastCol, grid->Cols() - 1); ++c)
                        grid->setColData(c, valueId);
            } else {
                double t = 0;
                QString index;
                // Any other entry is a cell property for the whole range read so far; it needs
                // both a type and an INDEX, which tells the property.
                if (typed(p, t) && attribute(p, "INDEX", index))
                    SetCellByType(ctrl, m_firstRow, m_firstCol, m_lastRow, m_lastCol,
                                  wholeNumber(index), text(p), Twips::roundHalfEven(t), m_folder);
            }
        });
    }

    // -- state variables -----------------------------------------------------
    void constants(const Element& q)
    {
        // Only windows that keep variable states take these entries; for the others the walk below
        // would have nowhere to put them.
        if (!m_window || !m_window->hasVarStatus())
            return;
        forEachElement(q, [&](const Element& v) {
            QString idValue;
            if (!startsWith(v, "VAR_") || !attribute(v, "ID_VALUE", idValue))
                return;
            const int valueId = wholeNumber(idValue);
            forEachElement(v, [&](const Element& s) {
                QString idText;
                if (!attribute(s, "ID", idText))
                    return;
                const int state = wholeNumber(idText);
                forEachElement(s, [&](const Element& p) {
                    QString typeText, indexText;
                    if (!attribute(p, "TYPE", typeText) || !attribute(p, "INDEX", indexText))
                        return;
                    int key = 0;
                    // Value id and state are combined into one key. If no key can be made the
                    // entry is skipped, before the store is asked for.
                    if (!varStatusKey(valueId, state, key))
                        return;
                    VarStatusStore* store = m_window->ensureVarStatus();
                    const QString k1 = QString::number(key);
                    Vars_Status* vars = store->Item(k1);
                    // Looked up before adding, on both levels, so a repeated entry for the same
                    // key and property overwrites the earlier one instead of adding a second.
                    if (!vars)
                        vars = store->Add(k1);
                    const int prop = wholeNumber(indexText);
                    const QString k2 = QString::number(prop);
                    Var_Status* var = vars->Item(k2);
                    if (!var)
                        var = vars->Add(k2);
                    var->setKey(key);
                    var->setID(state);
                    var->setPropertyIndex(prop);
                    var->setPropertyType(wholeNumber(typeText));
                    var->setValue(text(p));
                });
            });
        });
    }

    // Host, back picture and target belong to the caller and are not deleted here. Host and back
    // picture may be null, and the steps that need them are then skipped.
    QWidget* m_host;
    PictureBox* m_back;
    int& m_transparent;
    QObject* m_target;
    // The host seen as a SkinWindow, or null if it is another kind of window; pictures, controls
    // and state variables need it.
    SkinWindow* m_window;
    QString m_folder;

    // Walk state of one call.
    int m_objectId = 0;
    int m_function = 0;
    double m_top = Unset, m_left = Unset, m_width = Unset, m_height = Unset;
    // The first four are the cell range being read, the last two the end of the grid as given by
    // its ROWS and COLS.
    int m_firstRow = 0, m_firstCol = 0, m_lastRow = 0, m_lastCol = 0, m_lastGridRow = 0,
        m_lastGridCol = 0;
};

// Takes the first BANNER of the first synoptic element whose TARGET equals the configured target,
// ignoring case. With no match it returns a null node, so no banner is applied rather than one
// meant for another target.
pugi::xml_node chooseBanner(const pugi::xml_document& doc)
{
    const QString target = gl().glAppConfig.Target.toUpper();
    pugi::xml_node synoptic;
    try {
        synoptic = doc.select_node("//synoptic").node();
    } catch (...) {
        return {};
    }
    for (pugi::xml_node c = synoptic.first_child(); c; c = c.next_sibling()) {
        if (!is(c, "BANNER"))
            continue;
        // Goes through the attributes by hand because pugixml's own lookup by name is
        // case-sensitive.
        for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute())
            if (QString::fromUtf8(a.name()).toUpper() == QLatin1String("TARGET") &&
                QString::fromUtf8(a.value()).toUpper() == target)
                return c;
    }
    return {};
}

} // namespace

// Prefers the current skin's descriptor and falls back to the default skin if that folder is unset
// or holds none. An empty result makes ApplySkin do nothing.
QString skinDescriptorPath()
{
    const AppState& st = gl();
    if (!st.glSkinFolder.isEmpty()) {
        const QString current = findFileInFolder(st.glSkinFolder, QStringLiteral("skin.xml"));
        if (!current.isEmpty())
            return current;
    }
    if (st.glDataFolder.isEmpty())
        return {};
    return findFileInFolder(defaultSkinFolder(), QStringLiteral("skin.xml"));
}

// HostForm, BackPicture and SkinTarget may each be null; the entries that need them are then left
// out. TransparentColor changes only if the node has a matching entry.
void ApplySkin(const QString& SkinPath, QWidget* HostForm, PictureBox* BackPicture,
               int& TransparentColor, QObject* SkinTarget)
{
    try {
        const QString path = skinDescriptorPath();
        if (path.isEmpty())
            return;
        // Holding the shared pointer keeps the node alive for the whole walk, even if a callback
        // applies another skin path and the cache is replaced meanwhile.
        const std::shared_ptr<const Element> node = skinNode(path, SkinPath);
        if (!node)
            return;
        Walker(HostForm, BackPicture, TransparentColor, SkinTarget).applyNode(*node);
    } catch (...) {
        // The loader never fails towards its caller.
    }
}

void ApplySkin(const QString& SkinPath, QWidget* HostForm, PictureBox* BackPicture,
               QObject* SkinTarget)
{
    // For callers with no use for the transparent colour: it is written to a local variable and
    // dropped.
    int scratch = 0;
    ApplySkin(SkinPath, HostForm, BackPicture, scratch, SkinTarget);
}

namespace {

// A window that notes the names of the entries given to it and sets nothing.
class MemberRecorder : public QWidget, public ISkinHostWindow
{
public:
    bool SetProp(QObject* Cin, const QString& NamePrp, int, const QVariant&) override
    {
        // All entries of a font count as the single member font; other entries are noted under
        // their own name.
        const QString name = qobject_cast<SkinFont*>(Cin) ? QStringLiteral("font") : NamePrp;
        // Names differing only in case are noted once, in the spelling met first.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
        return false;
    }
    QStringList names;
};

} // namespace

// Performs a normal walk with the recorder as host, so it lists just what would go through the
// host's SetProp, in the order met. The recorder is no SkinWindow, so no controls are created.
// Without a target, font entries are missing from the list. Entries meant for the target's own
// callback are still delivered to it.
QStringList SkinHostMembers(const QString& SkinPath, QObject* target)
{
    MemberRecorder recorder;
    ApplySkin(SkinPath, &recorder, nullptr, target);
    return recorder.names;
}
