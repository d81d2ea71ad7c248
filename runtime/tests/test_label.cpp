// A label's caption: wrapped at blanks, lines at the font's own line distance, and kept
// on one line where the label has room for no second.
#include <forms/form.h>
#include <forms/label.h>

#include <QPainter>
#include <QTest>

using namespace forms;

namespace {

// A line of the caption as its ink shows it: the rows and columns it spans.
struct InkLine {
    int top, bottom, left, right;
};

bool dark(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 200; }

// The lines of text the label shows: runs of rows with ink, parted by rows with none.
QList<InkLine> inkLines(const QImage& image)
{
    QList<InkLine> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width(), right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (dark(image, x, y))
                left = std::min(left, x), right = std::max(right, x);
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines << InkLine{y, y, left, right};
        InkLine& line = lines.last();
        line.bottom = y, line.left = std::min(line.left, left), line.right = std::max(line.right, right);
        inLine = true;
    }
    return lines;
}

// The ink of the text drawn alone in the font, as a box about the pen's start on the baseline.
QRect inkOf(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QPoint origin(metrics.height(), 2 * metrics.height());
    QImage image(metrics.horizontalAdvance(text) + 2 * origin.x(), 3 * metrics.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
    painter.end();
    const QList<InkLine> lines = inkLines(image);
    if (lines.size() != 1)
        return {};
    return QRect(QPoint(lines[0].left, lines[0].top), QPoint(lines[0].right, lines[0].bottom)).translated(-origin);
}

// The line shows the text whole, drawn from the label's left: its ink covers what the
// text drawn alone in the font covers, to a pixel, so no edge of the label cuts it (but
// an italic capital's overhang left of the pen, as on the forms' own platform). What
// differs, or nothing.
QString showsWhole(const InkLine& line, const QFont& font, const QString& text)
{
    const QRect ink = inkOf(font, text);
    QStringList wrong;
    if (std::abs(line.left - std::max(0, ink.left())) > 1 || std::abs(line.right - ink.right()) > 1)
        wrong << QStringLiteral("spans %1 to %2, not %3 to %4").arg(line.left).arg(line.right).arg(ink.left()).arg(ink.right());
    if (std::abs(line.bottom - line.top - ink.height() + 1) > 1)
        wrong << QStringLiteral("%1 pixels tall, not %2").arg(line.bottom - line.top + 1).arg(ink.height());
    return wrong.isEmpty() ? QString() : QStringLiteral("\"%1\" ").arg(text) + wrong.join(QStringLiteral(", "));
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void twoLinesFitWhereTheFormPutThem()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 9000, 3000, 0x00FFFFFF});
        // Two sentences on two lines in a box 65 pixels tall, as the cave's congratulation stands.
        const QString first = QString(16, ' ') + QStringLiteral("Поздравляю!"),
                      second = QStringLiteral("Испытание пройдено!");
        auto& label = (new Label(&form, "Label17", first + QString(27, ' ') + second))
                          ->at(0, 0, 7095, 975).textFont(schoolbook(21.75, BoldItalic));
        form.showForm();
        const QList<InkLine> lines = inkLines(label.grab().toImage());
        QCOMPARE(lines.size(), 2);
        // The blanks before the first sentence keep their place; those between the two end
        // the first line, so the second starts at the left.
        for (const auto& [line, text] : {std::pair{lines[0], first}, std::pair{lines[1], second}}) {
            const QString whole = showsWhole(line, label.font(), text);
            QVERIFY2(whole.isEmpty(), qPrintable(whole));
        }
        // The first line at the top; the second at the font's own line distance below it,
        // short of the taller one Qt gives the stand-in font.
        const QFont font = label.font();
        const int firstBaseline = lines[0].top - inkOf(font, first).top();
        const int secondBaseline = lines[1].top - inkOf(font, second).top();
        QVERIFY2(firstBaseline <= QFontMetrics(font).ascent(), qPrintable(QString::number(firstBaseline)));
        QVERIFY2(secondBaseline - firstBaseline < QFontMetricsF(font).height(),
                 qPrintable(QString::number(secondBaseline - firstBaseline)));
    }

    void labelWithRoomForOneLineKeepsItsCaptionOnIt()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 9000, 3000, 0x00FFFFFF});
        const QString caption = QStringLiteral("Испытание не пройдено!");
        auto& label = (new Label(&form, "Label3", caption))->at(0, 0, 5895, 735).textFont(schoolbook(21.75, BoldItalic));
        // A fraction of a pixel too wide for the label here.
        QVERIFY(QFontMetricsF(label.font()).horizontalAdvance(caption) > label.width());
        form.showForm();
        const QList<InkLine> lines = inkLines(label.grab().toImage());
        QCOMPARE(lines.size(), 1);
        // The last word shows at the end of the one line.
        const QString whole = showsWhole(lines[0], label.font(), caption);
        QVERIFY2(whole.isEmpty(), qPrintable(whole));
    }

    void longCaptionWrapsAtBlanks()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 9000, 3000, 0x00FFFFFF});
        auto& label = (new Label(&form, "Label1", QStringLiteral("Помогите Дракончику         решить задачу.")))
                          ->at(0, 0, 5535, 1215).textFont(schoolbook(21.75, BoldItalic));
        form.showForm();
        const QList<InkLine> lines = inkLines(label.grab().toImage());
        QCOMPARE(lines.size(), 2);
        for (const auto& [line, text] : {std::pair{lines[0], QStringLiteral("Помогите Дракончику")},
                                         std::pair{lines[1], QStringLiteral("решить задачу.")}}) {
            const QString whole = showsWhole(line, label.font(), text);
            QVERIFY2(whole.isEmpty(), qPrintable(whole));
        }
    }
};

QTEST_MAIN(LabelTest)
#include "test_label.moc"
