// The exact comparison and the mark that every answer sheet shares.
#include "answer_sheet.h"

#include <QTest>

class AnswerSheetTest : public QObject {
    Q_OBJECT
private slots:
    void exactComparison_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("the product") << "24" << true;
        QTest::newRow("blank before") << " 24" << false;
        QTest::newRow("blank after") << "24 " << false;
        QTest::newRow("leading zero") << "024" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("another number") << "42" << false;
        // QString compares code units, so full-width digits differ from ASCII ones although both
        // read as 24.
        QTest::newRow("full-width digits") << QString::fromUtf8("２４") << false;
    }
    void exactComparison()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        // The texts on either side match their expected ones, so the count is 0 or 1 and depends
        // on the middle answer alone.
        QCOMPARE(answersheet::errorCount({"9", answer, "*"}, {"9", "24", "*"}), right ? 0 : 1);
    }

    void everyAnswerCounts()
    {
        QCOMPARE(answersheet::errorCount({"", "", ""}, {"1", "2", "3"}), 3);
        QCOMPARE(answersheet::errorCount({"X", "2", "Y"}, {"x", "2", "y"}), 2);
        // A missing answer is a wrong one, on either side.
        QCOMPARE(answersheet::errorCount({"1"}, {"1", "2"}), 1);
    }

    void mark_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("mark");
        // The rows stand on both sides of each threshold (0 and 1, 2 and 3, 6 and 7), so a limit
        // shifted by one fails a row.
        const std::pair<int, const char*> table[] = {{0, "  5"}, {1, "  4"},  {2, "  4"}, {3, "  3"},
                                                     {6, "  3"}, {7, "  2"}, {15, "  2"}};
        for (auto [errors, mark] : table)
            QTest::addRow("%d errors", errors) << errors << QString::fromLatin1(mark);
    }
    void mark()
    {
        QFETCH(int, errors);
        QFETCH(QString, mark);
        // The namespace is needed here: the fetched variable and the slot of the same name both
        // hide the function.
        QCOMPARE(answersheet::mark(errors), mark);
    }
};

// No application object is created, which is enough for functions that only handle strings.
QTEST_APPLESS_MAIN(AnswerSheetTest)
#include "test_answer_sheet.moc"
