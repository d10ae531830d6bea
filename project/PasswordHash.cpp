/*
 * Turns a password into a text that describes its own hash, and checks a password against such a
 * text. make() and verify() share derive(), while verify() and isHash() share parse(). The salt
 * and iteration count are read back from the stored text, so a check repeats the derivation with
 * the values the hash was made with.
 */
#include "project/PasswordHash.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
// Used for new hashes only, so changing it leaves stored ones valid. Above kMaxIterations, parse()
// would refuse what make() gives.
constexpr int kIterations = 200000;
// A stored hash comes from a file: bound the work it may ask for.
constexpr int kMaxIterations = 5000000;
constexpr int kSaltBytes = 16;
// Also the exact length parse() demands; a change would make it refuse the hashes stored before.
constexpr int kHashBytes = 32;

bool derive(const QString& password, const QByteArray& salt, int iterations, QByteArray& out)
{
    const QByteArray pwd = password.toUtf8();
    out.resize(kHashBytes);
    return PKCS5_PBKDF2_HMAC(pwd.constData(), int(pwd.size()),
                             reinterpret_cast<const unsigned char*>(salt.constData()),
                             int(salt.size()), iterations, EVP_sha256(), kHashBytes,
                             reinterpret_cast<unsigned char*>(out.data())) == 1;
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const QString& stored, Parsed& p)
{
    // Base64 has no '$', so a well-formed text splits into exactly four parts.
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    p.iterations = parts[1].toInt(&ok);
    if (!ok || p.iterations < 1 || p.iterations > kMaxIterations)
        return false;
    // A character outside base64 makes the decoding fail instead of being skipped, so a damaged
    // text is refused.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || salt.decoded.size() < 8 || hash.decoded.size() != kHashBytes)
        return false;
    p.salt = salt.decoded;
    p.hash = hash.decoded;
    return true;
}

} // namespace

namespace PasswordHash {

QString make(const QString& password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        return {};
    QByteArray hash;
    if (!derive(password, salt, kIterations, hash))
        return {};
    return kScheme + QLatin1Char('$') + QString::number(kIterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(hash.toBase64());
}

bool verify(const QString& password, const QString& stored)
{
    Parsed p;
    if (!parse(stored, p))
        return false;
    QByteArray hash;
    if (!derive(password, p.salt, p.iterations, hash))
        return false;
    // derive() and parse() have both ensured kHashBytes bytes. The time this takes does not depend
    // on where the hashes differ.
    return CRYPTO_memcmp(hash.constData(), p.hash.constData(), size_t(kHashBytes)) == 0;
}

bool isHash(const QString& stored)
{
    Parsed p;
    return parse(stored, p);
}

} // namespace PasswordHash
