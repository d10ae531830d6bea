#pragma once

#include <QByteArray>
#include <QString>

// The deciphering module of the product configuration and the capacity
// override file: AES-256-GCM (OpenSSL). The key is a setting: the environment
// variable CUSTOVAR_QVCRYPT_KEY, else the built-in default. The 256-bit key is
// the SHA-256 of the key text.
// File layout: "QVC1", 12-byte nonce, cipher text, 16-byte tag.
class QVCRYPT
{
public:
    enum class Result { Ok, ModuleMissing, Empty, Corrupted };

    static constexpr const char* DefaultKey = "Custovar10-Infosw-2026";

    explicit QVCRYPT(QString keyText = currentKeyText());

    // True when the cipher is available in this process (the OpenSSL
    // provider answers). Without it nothing can be read.
    static bool available();
    static QString currentKeyText();

    QByteArray encrypt(const QByteArray& plain) const;
    Result decrypt(const QByteArray& data, QByteArray& plain) const;
    Result decryptFile(const QString& path, QByteArray& plain) const;
    bool encryptFile(const QByteArray& plain, const QString& path) const;

private:
    QByteArray m_key;
};
