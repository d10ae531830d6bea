/*
 * Encrypts and decrypts byte blocks and files with AES-256-GCM, using a key hashed once from a
 * text at construction. A sealed block is laid out as magic, nonce, ciphertext, tag, and
 * decryption cuts it up by the same lengths, so both directions must change together. The file
 * methods are wrappers: one reads and passes the bytes to decrypt, the other encrypts first and
 * then replaces the target. Encryption reports failure as an empty array, decryption as a Result.
 */
#include "platform/QVCRYPT.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {
constexpr char Magic[] = "QVC1";
// Given apart from the array, whose size of 5 includes the terminating zero.
constexpr int MagicLen = 4;
constexpr int NonceLen = 12;
constexpr int TagLen = 16;

struct CtxDeleter
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;
} // namespace

// SHA-256 turns a key text of whatever length into the 32 bytes that AES-256 requires.
QVCRYPT::QVCRYPT(QString keyText)
    : m_key(QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Sha256))
{
}

QString QVCRYPT::currentKeyText()
{
    const QString env = qEnvironmentVariable("CUSTOVAR_QVCRYPT_KEY");
    return env.isEmpty() ? QString::fromLatin1(DefaultKey) : env;
}

bool QVCRYPT::available() { return EVP_aes_256_gcm() != nullptr; }

QByteArray QVCRYPT::encrypt(const QByteArray& plain) const
{
    // GCM must not use a nonce twice under one key, so each call draws a new one; equal inputs
    // therefore give different outputs.
    QByteArray nonce(NonceLen, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), NonceLen) != 1)
        return {};
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceLen, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(m_key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) != 1)
        return {};
    QByteArray out(plain.size() + 16, '\0');
    int len = 0, total = 0;
    if (EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size())) != 1)
        return {};
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1)
        return {};
    total += len;
    out.resize(total);
    QByteArray tag(TagLen, '\0');
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagLen, tag.data()) != 1)
        return {};
    // 100 plain bytes become 4 + 12 + 100 + 16 = 132.
    return QByteArray(Magic, MagicLen) + nonce + out + tag;
}

QVCRYPT::Result QVCRYPT::decrypt(const QByteArray& data, QByteArray& plain) const
{
    plain.clear();
    if (!available())
        return Result::ModuleMissing;
    if (data.isEmpty())
        return Result::Empty;
    // The least size is 4 + 12 + 16 = 32, a block with no ciphertext; this keeps the body length
    // below from going negative.
    if (data.size() < MagicLen + NonceLen + TagLen || !data.startsWith(QByteArray(Magic, MagicLen)))
        return Result::Corrupted;
    const QByteArray nonce = data.mid(MagicLen, NonceLen);
    const QByteArray body = data.mid(MagicLen + NonceLen, data.size() - MagicLen - NonceLen - TagLen);
    QByteArray tag = data.right(TagLen);
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceLen, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(m_key.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) != 1)
        return Result::ModuleMissing;
    QByteArray out(body.size() + 16, '\0');
    int len = 0, total = 0;
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                          reinterpret_cast<const unsigned char*>(body.constData()),
                          int(body.size())) != 1)
        return Result::Corrupted;
    total = len;
    // The expected tag must be set before the final call, which compares it and fails on a wrong
    // key or altered data.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagLen, tag.data()) != 1)
        return Result::Corrupted;
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1)
        return Result::Corrupted;
    total += len;
    out.resize(total);
    // Handed over only once the tag has matched; until then the caller's array stays empty.
    plain = out;
    // A genuine block that holds no text also reports Empty.
    return plain.isEmpty() ? Result::Empty : Result::Ok;
}

QVCRYPT::Result QVCRYPT::decryptFile(const QString& path, QByteArray& plain) const
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Result::Corrupted;
    // The configuration files are small; refuse anything absurdly large.
    if (f.size() > 16 * 1024 * 1024)
        return Result::Corrupted;
    return decrypt(f.readAll(), plain);
}

bool QVCRYPT::encryptFile(const QByteArray& plain, const QString& path) const
{
    const QByteArray data = encrypt(plain);
    if (data.isEmpty())
        return false;
    // QSaveFile writes to a temporary file, so a failure before commit leaves an existing target
    // as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    return f.commit();
}
