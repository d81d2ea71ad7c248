// A frame's back colour is its own: the text boxes in it keep the window colour.
#include <forms/form.h>
#include <forms/frame.h>
#include <forms/text_box.h>

#include <QTest>

using namespace forms;

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void textBoxInAColouredFrameKeepsItsOwnBack()
    {
        Form form({QStringLiteral("Ф"), 0, 0, 6000, 3000, 0x00FFFFFF});
        auto& frame = (new Frame(&form, "Frame1"))->at(0, 0, 4500, 2250).back(0x0099FF99);
        auto& box = (new TextBox(&frame, "Text1"))->at(600, 600, 735, 735);
        form.showForm();
        const QImage shot = form.grab().toImage();
        QCOMPARE(shot.pixelColor(px(300), px(300)), QColor(0x99, 0xFF, 0x99));
        QCOMPARE(shot.pixelColor(box.geometry().center()), QColor(Qt::white));
    }
};

QTEST_MAIN(FrameTest)
#include "test_frame.moc"
