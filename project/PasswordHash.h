#pragma once

#include <QString>

// The design password of a project is only ever checked, so the project
// keeps a salted PBKDF2-HMAC-SHA256 hash of it:
// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>".
namespace PasswordHash {

// A new hash with a fresh random salt; empty for an empty password (no
// design password) or when no random salt can be had.
QString make(const QString& password);

// True when the password matches the stored hash. A stored text that is not
// such a hash matches nothing.
bool verify(const QString& password, const QString& stored);

// True when the text has the form make() gives.
bool isHash(const QString& stored);

} // namespace PasswordHash
