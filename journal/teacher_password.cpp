/*
 * Keeps the teacher password as a libsodium hash string in one file and checks typed text against
 * it. Setting a password validates the digit, hashes it and then writes the file; checking takes
 * the string from readTeacherPasswordHash and passes it to passwordMatches. Each path that uses
 * libsodium initialises it first, and failures found here are thrown as forms::Failure with a
 * message for the teacher.
 */
#include "teacher_password.h"

#include <forms/failure.h>
#include <forms/files.h>

#include <QDir>
#include <sodium.h>

namespace journal {

namespace {

void startSodium()
{
    // sodium_init returns 1 when the library is already initialised, so calling this before every
    // use is harmless; only a negative result is a failure.
    if (sodium_init() < 0)
        throw forms::Failure(QStringLiteral("Не удалось запустить проверку пароля (библиотека libsodium)."));
}

// The typed text's bytes, wiped once they have been hashed or checked.
class Secret {
public:
    explicit Secret(const QString& text) : bytes_(text.toUtf8()) {}
    // sodium_memzero is used because the compiler may drop an ordinary memset on a buffer that is
    // about to be freed.
    ~Secret() { sodium_memzero(bytes_.data(), size_t(bytes_.size())); }
    // QByteArray shares its buffer between copies and detaches on data(), so a copied Secret would
    // make the destructor wipe a fresh buffer instead of the shared one.
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return bytes_.size(); }

private:
    QByteArray bytes_;
};

QString howToSet()
{
    return QStringLiteral("Задайте пароль программой journal-password, которая лежит рядом с программой Журнал.");
}

} // namespace

QString teacherPasswordFile() { return forms::dataPath(QStringLiteral("\\Quobra\\Teacher.dat")); }

bool isPasswordDigit(const QString& text)
{
    // The size test comes first so that text[0] is not read from an empty string. The explicit
    // range admits ASCII digits only, where QChar::isDigit would also take those of other scripts.
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}

QByteArray readTeacherPasswordHash()
{
    const QString path = teacherPasswordFile();
    QString item;
    try {
        item = forms::readItem(path);
    } catch (const forms::FileError& error) {
        throw forms::Failure(QStringLiteral("Пароль учителя не прочитан из файла\n%1\n\nПричина: %2.\n\n%3")
                                 .arg(QDir::toNativeSeparators(path), error.reason(), howToSet()));
    }
    startSodium();
    QByteArray hash = item.toLatin1();
    // A string that is no hash of this kind at all, such as a digit typed into the file.
    if (crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        throw forms::Failure(QStringLiteral("Пароль учителя в файле\n%1\nповреждён.\n\n%2")
                                 .arg(QDir::toNativeSeparators(path), howToSet()));
    // A result of 1 from the check above means a valid hash made with other limits. It is
    // accepted, since only -1 marks a string that cannot be used.
    return hash;
}

bool passwordMatches(const QByteArray& hash, const QString& typed)
{
    // Only a single digit can be the password; nothing else is worth the slow check.
    if (!isPasswordDigit(typed))
        return false;
    startSodium();
    const Secret secret(typed);
    // The salt and the cost limits are read from the hash string itself, so the limits in
    // writeTeacherPassword can change without making stored hashes useless.
    return crypto_pwhash_str_verify(hash.constData(), secret.data(), secret.size()) == 0;
}

void writeTeacherPassword(const QString& digit)
{
    if (!isPasswordDigit(digit))
        throw forms::Failure(QStringLiteral("Пароль учителя должен быть одной цифрой от 0 до 9."));
    startSodium();
    const Secret secret(digit);
    // crypto_pwhash_STRBYTES counts the terminating zero, which is where fromLatin1 stops below.
    // The salt is random, so hashing the same digit twice gives different strings.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw forms::Failure(QStringLiteral("Не хватило памяти, чтобы зашифровать пароль учителя."));
    // Reached only with a finished hash, so a wrong digit or a failed hashing leaves the stored
    // password untouched.
    forms::writeValue(teacherPasswordFile(), QString::fromLatin1(hash));
}

} // namespace journal
