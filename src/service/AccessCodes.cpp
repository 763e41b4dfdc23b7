#include "service/AccessCodes.h"

#include <crypt.h>

#include <QSettings>
#include <algorithm>
#include <array>
#include <memory>

namespace service {
namespace {

// SHA-256 and SHA-512 crypt, yescrypt, gost-yescrypt, scrypt and bcrypt. The others (DES, MD5,
// SHA-1, NT, bcrypt's "$2x$" of a broken implementation) give a short code away to a search, so
// they match nothing.
constexpr std::array<const char*, 8> kStrongForms = {"$5$", "$6$",  "$y$",  "$gy$",
                                                     "$7$", "$2b$", "$2y$", "$2a$"};

// "$6$$" has no salt worth the name.
bool IsStrongSaltedHash(const QByteArray& stored) {
    return std::ranges::any_of(kStrongForms, [&](const char* form) { return stored.startsWith(form); }) &&
           !stored.contains("$$") && !stored.contains('\0');
}

// Takes as long for a near miss as for a far one.
bool EqualInConstantTime(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

bool MatchesHash(const QByteArray& typed, const QByteArray& storedHash) {
    if (!IsStrongSaltedHash(storedHash) || typed.contains('\0')) return false;
    // Too big for the stack, and cleared so that crypt_r starts afresh.
    const auto data = std::make_unique<crypt_data>();
    const char* const hashed = crypt_r(typed.constData(), storedHash.constData(), data.get());
    // A failure gives null or a string that begins with '*', never the stored hash.
    return hashed && hashed[0] == '$' && EqualInConstantTime(QByteArray(hashed), storedHash);
}

Access CheckAccessCode(const QString& typed) {
    const QSettings settings;
    const QByteArray code = typed.toUtf8();
    if (MatchesHash(code, settings.value(kAdminCodeKey).toString().toUtf8())) return Access::Admin;
    if (MatchesHash(code, settings.value(kServiceCodeKey).toString().toUtf8())) return Access::Service;
    return Access::None;
}

}  // namespace service
