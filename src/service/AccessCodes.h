#pragma once

#include <QByteArray>
#include <QString>

namespace service {

enum class Access { None, Admin, Service };

// The settings keys. Each holds a salted crypt(3) hash of its code, as `mkpasswd -m sha-512` prints it.
inline constexpr char kAdminCodeKey[] = "AdminCode";
inline constexpr char kServiceCodeKey[] = "ServiceCode";

// Whether `typed`, hashed with the salt of `storedHash`, gives `storedHash`. Anything but a salted
// hash of a strong kind (SHA-256 or SHA-512 crypt, yescrypt, gost-yescrypt, scrypt, bcrypt "$2b$",
// "$2y$" or "$2a$") matches nothing: a code kept in the clear or under MD5-crypt lets nobody in.
bool MatchesHash(const QByteArray& typed, const QByteArray& storedHash);

// The typed text as it stands, checked against the application's settings, AdminCode first.
Access CheckAccessCode(const QString& typed);

}  // namespace service
