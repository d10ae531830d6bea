/*
 * Checks that a password can be turned into a salted text and verified against it, and that
 * malformed stored texts are refused by both isHash and verify.
 */
#include "project/PasswordHash.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(PasswordHashTest, VerifiesOnlyTheRightPassword)
{
    const QString h = PasswordHash::make("Segreto è 1");
    ASSERT_TRUE(PasswordHash::isHash(h));
    EXPECT_FALSE(h.contains("Segreto"));
    EXPECT_TRUE(PasswordHash::verify("Segreto è 1", h));
    EXPECT_FALSE(PasswordHash::verify("segreto è 1", h));
    EXPECT_FALSE(PasswordHash::verify("", h));
    // Salted: the same password never gives the same text twice.
    EXPECT_NE(PasswordHash::make("Segreto è 1"), h);
    // An empty password yields an empty text, which isHash refuses below.
    EXPECT_TRUE(PasswordHash::make("").isEmpty());
}

TEST(PasswordHashTest, StoredTextsFromAFileAreCheckedBeforeUse)
{
    const QString h = PasswordHash::make("x");
    // The text splits at '$' into scheme, work count, salt and hash. Most bad texts replace one
    // field and keep the others valid, so the refusal comes from that field; the last adds a
    // fifth, empty field.
    const QStringList parts = h.split('$');
    ASSERT_EQ(parts.size(), 4);
    const QString bad[] = {
        "",
        "x",                                                          // a password in the clear
        "md5$1$" + parts[2] + "$" + parts[3],                         // other scheme
        parts[0] + "$0$" + parts[2] + "$" + parts[3],                 // no work
        parts[0] + "$999999999$" + parts[2] + "$" + parts[3],         // too much work
        parts[0] + "$" + parts[1] + "$!!$" + parts[3],                // bad salt
        parts[0] + "$" + parts[1] + "$" + parts[2] + "$AAAA",         // short hash
        h + "$",
    };
    for (const QString& s : bad) {
        EXPECT_FALSE(PasswordHash::isHash(s)) << s.toStdString();
        EXPECT_FALSE(PasswordHash::verify("x", s)) << s.toStdString();
    }
}
