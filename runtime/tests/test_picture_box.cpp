// Printing into a picture box: clear, one value a line, kept across a repaint.
#include <forms/form.h>
#include <forms/picture_box.h>

#include <QTest>

using namespace forms;

// Prints two values into a picture box and checks them twice: as the list of texts the box keeps,
// and as red pixels in a grabbed image. Two grabs around a repaint must be equal, and clear() must
// empty both the list and the picture.
class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void printsOneValueALineAndKeepsItAcrossARepaint()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 3000, 3000, 0x00FFFFFF});
        // The low byte is red, so 0x000000FF gives the red ink that redRows looks for.
        auto& box = (new PictureBox(&form, "Picture1", PictureBox::NoBorder))->at(0, 0, 2400, 1800).back(0x00FFFFFF).fore(0x000000FF).textFont(schoolbook(24, Italic));
        form.showForm();
        box.print(15);
        box.print(QStringLiteral("  2"));
        QCOMPARE(box.printed(), (QStringList{"15", "  2"}));

        const QImage first = box.grab().toImage();
        box.repaint();
        const QImage again = box.grab().toImage();
        QCOMPARE(again, first);

        // Red ink on two separate lines, the second below the first.
        auto redRows = [&](const QImage& image) {
            QList<int> rows;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80) {
                        // One red pixel is enough for a row, so each row is listed once and in
                        // rising order. White fails the test on green.
                        rows << y;
                        break;
                    }
            return rows;
        };
        const QList<int> rows = redRows(first);
        QVERIFY(!rows.isEmpty());
        const QFontMetrics metrics(box.font());
        QVERIFY(rows.last() - rows.first() > metrics.height() / 2);
        // The ink of two lines must end within two line heights.
        QVERIFY(rows.last() < 2 * metrics.height());

        box.clear();
        QVERIFY(box.printed().isEmpty());
        QVERIFY(redRows(box.grab().toImage()).isEmpty());
    }
};

QTEST_MAIN(PictureBoxTest)
#include "test_picture_box.moc"
