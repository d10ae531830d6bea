#pragma once

#include <QFont>
#include <QString>

class QWidget;
class SkinLabel;
class UnskinnedValues;
struct SkinProp;

// The text label a device widget shows over its state picture (the light
// level of the light sensor, the temperature of the zone probe): it takes
// the size of its text and stands with its centre on a point given by the
// skin in percent of the widget's size. The label's mouse events reach the
// widget's surface, in the widget's own coordinates, so the sheet sees one
// control. The kinds publish its font as their Font members.
class AnchoredLabel
{
public:
    AnchoredLabel(QWidget* owner, const QString& objectName);

    SkinLabel* label() const { return m_label; }

    QString text() const;
    void setText(const QString& text);

    QFont font() const;
    void setFont(const QFont& f);
    // One attribute of the font (a size of 0 or less keeps the size).
    void setFamily(const QString& name);
    void setPointSize(double points);
    void setFlag(void (QFont::*set)(bool), bool on);

    int anchorLeft() const { return m_left; }
    int anchorTop() const { return m_top; }

    // The skin entries of the label's node: LEFT and TOP of type 2 give the
    // anchor (another type is ignored), any other name sets that member of
    // the label by its type, and the entries of STDFONT inside the node set
    // its font; what the label held is noted in parts first. False when the
    // entry is not the label's.
    bool skinEntry(const SkinProp& p, const QString& nodeTag, UnskinnedValues& parts);
    // The anchor as no skin gave it (the owner puts the label's members back
    // with the rest of its parts).
    void forgetSkin();

    // The label's centre on the anchor of the owner's current size.
    void place();

private:
    QWidget* m_owner;
    SkinLabel* m_label;
    int m_left = 0, m_top = 0; // percent of the owner's width and height
};
