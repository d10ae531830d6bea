/*
 * Reads and writes the members of a QObject by name through its declared Qt properties. Sample
 * offers one property for each kind of member tried, and the tests use both an instance's table
 * and the static shortcut, checking the fields directly afterwards.
 */
#include "platform/MemberTable.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp MEMBER m_ip)
    Q_PROPERTY(int LIVELLO MEMBER m_level)
    Q_PROPERTY(bool VediSlider MEMBER m_slider)
    Q_PROPERTY(quint32 MaskColor MEMBER m_mask)
    Q_PROPERTY(QString Version READ version)
    Q_PROPERTY(QVariant Data MEMBER m_data)

public:
    QString version() const { return "1.0.0"; }
    QString m_ip;
    int m_level = 3;
    bool m_slider = true;
    quint32 m_mask = 0;
    QVariant m_data;
};
} // namespace

TEST(MemberTable, NamesIgnoreCaseAndUnknownNamesAreRefused)
{
    Sample s;
    const MemberTable& t = MemberTable::of(&s);
    EXPECT_EQ(t.canonicalName("serverip"), "ServerIp");
    EXPECT_TRUE(t.set(&s, "SERVERIP", "10.0.0.1"));
    EXPECT_EQ(s.m_ip, "10.0.0.1");
    EXPECT_FALSE(t.set(&s, "NoSuchMember", "1"));
    // QObject::setProperty would add a dynamic property for an unknown name, so an empty list
    // shows that the refused name left nothing on the object.
    EXPECT_TRUE(s.dynamicPropertyNames().isEmpty());
    EXPECT_FALSE(t.set(&s, "Version", "2")); // read-only
    QVariant v;
    EXPECT_TRUE(t.get(&s, "version", v));
    EXPECT_EQ(v.toString(), "1.0.0");
    EXPECT_FALSE(t.get(&s, "nothing", v));
}

TEST(MemberTable, TextConvertsToTheMemberType)
{
    Sample s;
    struct Case { const char* name; const char* text; bool ok; } cases[] = {
        {"livello", "4", true}, {"livello", "abc", false}, {"vedislider", "0", true},
        {"maskcolor", "16711935", true}, {"maskcolor", "-2147483633", true}};
    for (const auto& c : cases)
        EXPECT_EQ(MemberTable::setMember(&s, c.name, QString(c.text)), c.ok) << c.name << " " << c.text;
    // The rows run in order on one object: "4" is stored first, and the refused "abc" must leave
    // it there.
    EXPECT_EQ(s.m_level, 4);
    EXPECT_FALSE(s.m_slider);
    // The negative text wraps into 32 bits: 4294967296 - 2147483633 = 2147483663, which is
    // 0x8000000F.
    EXPECT_EQ(s.m_mask, 0x8000000Fu);
    // A member of any type takes the value as it is.
    EXPECT_TRUE(MemberTable::setMember(&s, "data", 0));
    EXPECT_EQ(s.m_data, QVariant(0));
}

#include "MemberTableTest.moc"
