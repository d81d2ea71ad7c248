#pragma once
// The teacher password: one decimal digit, kept only as a slow salted hash in one file
// below the program folder, so that reading the file does not give the digit away.
#include <QByteArray>
#include <QString>

namespace journal {

QString teacherPasswordFile();

// Exactly one of the digits 0 to 9, nothing before or after it.
bool isPasswordDigit(const QString& text);

// The stored hash. Throws forms::Failure, in words for the teacher, when the file is
// missing, unreadable or holds no hash.
QByteArray readTeacherPasswordHash();

// The typed text is the digit the hash was made of.
bool passwordMatches(const QByteArray& hash, const QString& typed);

// Replaces the setting with a hash of the digit, atomically. Throws forms::Failure when
// the digit is not one, and forms::FileError when the file cannot be written.
void writeTeacherPassword(const QString& digit);

} // namespace journal
