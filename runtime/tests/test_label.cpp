// A label's caption: wrapped at blanks, lines at the font's own line distance, and kept
// on one line where the label has room for no second.
#include <forms/forms.h>

#include <QtTest>

using namespace forms;

namespace {

// The rows of the label that hold dark ink.
QList<int> inkRows(const QImage& image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) {
                rows << y;
                break;
            }
    return rows;
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void twoLinesFitWhereTheFormPutThem()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 9000, 3000, 0x00FFFFFF});
        // Two sentences on two lines in a box 65 pixels tall.
        auto& label = (new Label(&form, "Label17", QString(16, ' ') + QStringLiteral("Поздравляю!") + QString(27, ' ') +
                                                       QStringLiteral("Испытание пройдено!")))
                          ->at(0, 0, 7095, 975).textFont(schoolbook(21.75, BoldItalic));
        form.showForm();
        const QList<int> rows = inkRows(label.grab().toImage());
        QVERIFY(!rows.isEmpty());
        // Ink in the upper and in the lower half, a gap between: both lines show.
        QVERIFY(rows.first() < 20);
        QVERIFY(rows.contains(50));
        QVERIFY(!rows.contains(31) || !rows.contains(32) || !rows.contains(33));
    }

    void labelWithRoomForOneLineKeepsItsCaptionOnIt()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 9000, 3000, 0x00FFFFFF});
        const QString caption = QStringLiteral("Испытание не пройдено!");
        auto& label = (new Label(&form, "Label3", caption))->at(0, 0, 5895, 735).textFont(schoolbook(21.75, BoldItalic));
        // A fraction of a pixel too wide for the label here.
        QVERIFY(QFontMetricsF(label.font()).horizontalAdvance(caption) > label.width());
        form.showForm();
        const QImage shot = label.grab().toImage();
        // The last word shows at the right end of the one line.
        bool inkAtTheEnd = false;
        for (int y = 0; y < shot.height(); ++y)
            inkAtTheEnd = inkAtTheEnd || shot.pixelColor(shot.width() - 20, y).lightness() < 100 ||
                          shot.pixelColor(shot.width() - 30, y).lightness() < 100;
        QVERIFY(inkAtTheEnd);
    }

    void longCaptionWrapsAtBlanks()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 9000, 3000, 0x00FFFFFF});
        auto& label = (new Label(&form, "Label1", QStringLiteral("Помогите Дракончику         решить задачу.")))
                          ->at(0, 0, 5535, 1215).textFont(schoolbook(21.75, BoldItalic));
        form.showForm();
        const QList<int> rows = inkRows(label.grab().toImage());
        QVERIFY(rows.first() < 20);
        QVERIFY(rows.last() > 45);
    }
};

QTEST_MAIN(LabelTest)
#include "test_label.moc"
