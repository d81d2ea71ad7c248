// The 3-D edges of the controls: the system's colours whatever the back colours of the
// control and its form, out to the control's last row and column.
#include <forms/command_button.h>
#include <forms/form.h>
#include <forms/list_box.h>
#include <forms/picture_box.h>
#include <forms/text_box.h>

#include <QTest>

using namespace forms;

// Shows one control at a time on a form and checks the two outermost pixel lines on each of its
// four sides in a grabbed image. The data slot gives one row per kind of control with the colours
// expected, and the test slot runs once per row. Both colour lists count from the outside in, so
// index 0 is the outermost line.
class EdgesTest : public QObject {
    Q_OBJECT
private slots:
    void edgesInTheSystemColours_data()
    {
        QTest::addColumn<QString>("kind");
        // The lines from the outside in: top left, then bottom right.
        QTest::addColumn<QList<quint32>>("topLeft");
        QTest::addColumn<QList<quint32>>("bottomRight");
        const QList<quint32> sunkenTopLeft{ButtonShadow, ThreeDDarkShadow}, sunkenBottomRight{ThreeDHighlight, ThreeDLight};
        QTest::newRow("text box") << "text box" << sunkenTopLeft << sunkenBottomRight;
        QTest::newRow("picture box") << "picture box" << sunkenTopLeft << sunkenBottomRight;
        QTest::newRow("list box") << "list box" << sunkenTopLeft << sunkenBottomRight;
        // A raised edge: light at the top left, dark at the bottom right. ThreeDDarkShadow is the
        // outermost line here, while in a sunken edge it is the second.
        QTest::newRow("command button") << "command button" << QList<quint32>{ThreeDHighlight, ThreeDLight}
                                        << QList<quint32>{ThreeDDarkShadow, ButtonShadow};
    }

    void edgesInTheSystemColours()
    {
        QFETCH(QString, kind);
        QFETCH(QList<quint32>, topLeft);
        QFETCH(QList<quint32>, bottomRight);
        // The low byte is red: 0x0080FFFF is red 255, green 255, blue 128. Neither colour may show
        // in the edges.
        constexpr quint32 yellow = 0x0080FFFF, pink = 0x00FFC0FF;
        Form form({QStringLiteral("Ф"), 0, 0, 6000, 4500, yellow});
        QWidget* control = nullptr;
        if (kind == "text box")
            control = &(new TextBox(&form, "Text1"))->at(600, 600, 1500, 1500).back(pink);
        else if (kind == "picture box")
            control = &(new PictureBox(&form, "Picture1"))->at(600, 600, 1500, 1500).back(pink);
        else if (kind == "list box")
            control = &(new ListBox(&form, "List1", {"1", "2"}))->at(600, 600, 1500, 1500).back(pink);
        else
            control = &(new CommandButton(&form, "Command1", QString()))->at(600, 600, 1500, 1500).back(pink);
        form.showForm();
        const QImage shot = control->grab().toImage();
        // The control is square, so its width serves rows and columns alike. The middle stays
        // clear of the corners, where the lines of two sides meet.
        const int last = shot.width() - 1, middle = shot.width() / 2;
        for (int line = 0; line < 2; ++line) {
            QCOMPARE(shot.pixelColor(middle, line), color(topLeft[line]));
            QCOMPARE(shot.pixelColor(line, middle), color(topLeft[line]));
            QCOMPARE(shot.pixelColor(middle, last - line), color(bottomRight[line]));
            QCOMPARE(shot.pixelColor(last - line, middle), color(bottomRight[line]));
        }
    }
};

QTEST_MAIN(EdgesTest)
#include "test_edges.moc"
