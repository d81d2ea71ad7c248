/*
 * Counts the positions where two text lists differ and grades such a count by rising thresholds.
 */
#include "answer_sheet.h"

#include <algorithm>

namespace answersheet {

int errorCount(const QStringList& answers, const QStringList& expected)
{
    const qsizetype n = std::max(answers.size(), expected.size());
    int errors = 0;
    // Past the end value(i) gives an empty string, so the size checks are what make a missing
    // empty text count.
    for (qsizetype i = 0; i < n; ++i)
        if (answers.value(i) != expected.value(i) || i >= answers.size() || i >= expected.size())
            ++errors;
    return errors;
}

QString mark(int errorCount)
{
    if (errorCount == 0)
        return QStringLiteral("  5");
    if (errorCount <= 2)
        return QStringLiteral("  4");
    if (errorCount <= 6)
        return QStringLiteral("  3");
    return QStringLiteral("  2");
}

} // namespace answersheet
