/*
 * Encrypts a short text and decrypts it again, then checks the result codes for altered, cut,
 * empty and plain input and for another key. The last test covers where the key text comes from.
 */
#include "platform/QVCRYPT.h"

#include <gtest/gtest.h>

TEST(QVCRYPT, RoundTripAndRefusals)
{
    const QVCRYPT c("key-one");
    const QByteArray data = c.encrypt("<INFOSW/>");
    QByteArray out;
    ASSERT_EQ(c.decrypt(data, out), QVCRYPT::Result::Ok);
    EXPECT_EQ(out, "<INFOSW/>");

    QByteArray tampered = data;
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 1);
    EXPECT_EQ(c.decrypt(tampered, out), QVCRYPT::Result::Corrupted);
    // The buffer still held the text of the good read, so a failed one must clear it.
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(QVCRYPT("other key").decrypt(data, out), QVCRYPT::Result::Corrupted);
    EXPECT_EQ(c.decrypt(QByteArray(), out), QVCRYPT::Result::Empty);
    EXPECT_EQ(c.decrypt("<INFOSW/>", out), QVCRYPT::Result::Corrupted); // plain text
    EXPECT_EQ(c.decrypt(data.left(20), out), QVCRYPT::Result::Corrupted);
}

TEST(QVCRYPT, KeyComesFromTheSetting)
{
    qputenv("CUSTOVAR_QVCRYPT_KEY", "from-env");
    EXPECT_EQ(QVCRYPT::currentKeyText(), "from-env");
    // The variable belongs to the whole process; once it is gone the default key applies.
    qunsetenv("CUSTOVAR_QVCRYPT_KEY");
    EXPECT_EQ(QVCRYPT::currentKeyText(), QVCRYPT::DefaultKey);
}
