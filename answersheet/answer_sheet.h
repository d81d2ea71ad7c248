#pragma once
// The check that the answer sheets share: each answer against its expected text, exactly
// (no trimming, no case folding, no reading as a number), and the school mark it earns.
#include <QString>
#include <QStringList>

namespace answersheet {

// The number of answers that differ from their expected texts, position by position.
int errorCount(const QStringList& answers, const QStringList& expected);

// "  5" for no error, "  4" for one or two, "  3" for three to six, "  2" for more.
QString mark(int errorCount);

} // namespace answersheet
