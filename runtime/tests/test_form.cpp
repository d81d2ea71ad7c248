// A form's window state: the table's at the first showing, the user's after that.
#include <forms/form.h>

#include <QTest>
#include <QWindow>

using namespace forms;

class FormTest : public QObject {
    Q_OBJECT
private slots:
    void aFormRestoredByTheUserComesBackRestored()
    {
        FormStyle style{QStringLiteral("Журнал"), 0, 0, 3000, 2000};
        style.maximized = true;
        Form form(style);
        form.showForm();
        QVERIFY(form.isMaximized());
        // As a window manager restores it: the platform reports the new state.
        form.windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY(!form.isMaximized());
        form.hideForm();
        form.showForm();
        QCoreApplication::processEvents();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMaximized());
        QCOMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    }
};

QTEST_MAIN(FormTest)
#include "test_form.moc"
