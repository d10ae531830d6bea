#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <functional>

// The font of a control as an object with named members (Name, Size, Bold,
// Italic, Underline, Strikethrough, Weight, Charset), so that skin entries
// below STDFONT can be set by name like any other property. Every change is
// written back at once to the owner's "font" property.
class SkinFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(double Size READ Size WRITE setSize)
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE setStrikethrough)
    Q_PROPERTY(int Weight READ Weight WRITE setWeight)
    Q_PROPERTY(int Charset READ Charset WRITE setCharset)

public:
    // owner: any object with a QFont property named "font" (every widget).
    explicit SkinFont(QObject* owner);

    QObject* owner() const { return m_owner; }

    QString Name() const { return get().family(); }
    void setName(const QString& v);
    double Size() const { return get().pointSizeF(); }
    void setSize(double v);
    bool Bold() const { return get().bold(); }
    void setBold(bool v);
    bool Italic() const { return get().italic(); }
    void setItalic(bool v);
    bool Underline() const { return get().underline(); }
    void setUnderline(bool v);
    bool Strikethrough() const { return get().strikeOut(); }
    void setStrikethrough(bool v);
    // 100..900 as the old font objects count weights (400 normal, 700 bold).
    int Weight() const;
    void setWeight(int v);
    int Charset() const { return m_charset; }
    void setCharset(int v) { m_charset = v; } // kept only: fonts carry every script here

private:
    QFont get() const;
    void put(const QFont& f);
    void change(const std::function<void(QFont&)>& edit);

    QPointer<QObject> m_owner;
    int m_charset = 0;
};
