#include "app/mainwindow.h"
#include "support/modalanswerer.h"
#include "support/find.h"
#include "support/startfiles.h"

#include <QGuiApplication>
#include <QMutex>
#include <QtTest>

#include <memory>

namespace {

// What the program and Qt warn about while the test runs.
QStringList &warnings()
{
    static QStringList list;
    return list;
}

QMutex warningsLock;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker locked(&warningsLock);
        warnings() << message;
    }
}

} // namespace

// The program as a native Wayland client, under a headless compositor (the test runs under
// tests/platform/underweston.sh): its windows open, including those placed beside the main window,
// which Wayland does not let a client place; keeping the window on top and the layouts work; the
// screen is picked through the desktop portal only, never by reading the screen, and without a
// portal the menu item says why. All of it without a flood of warnings.
class tst_Wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowsOpenWithoutWarnings();
    void screenPickOnlyThroughThePortal();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_Wayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_Wayland::cleanup()
{
    form.reset();
}

void tst_Wayland::windowsOpenWithoutWarnings()
{
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (const char *command : {"mnuContrast", "mnuHoverStyle", "mnuFilePickSafeColor", "mnuHistory"})
        child<QAction>(form, QLatin1String(command))->trigger();
    for (const char *window : {"frmContrast", "frmHover", "FrmGetColorPic", "frmHistory"}) {
        QWidget *shown = topLevel(QLatin1String(window));
        QVERIFY2(shown && QTest::qWaitForWindowExposed(shown), window);
    }
    // Always on top twice, and the layouts: the main window is shown again each time.
    for (int i = 0; i < 2; ++i) {
        child<QAction>(form, QStringLiteral("MnuAlwaysOnTop"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    child<QAction>(form, QStringLiteral("MnuMiniMode"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::qWait(200);
    qInstallMessageHandler(previous);

    // Placing and raising windows, which Wayland leaves to the compositor, warns of nothing.
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join(u'\n')));
}

void tst_Wayland::screenPickOnlyThroughThePortal()
{
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The test's session has no message bus, so no portal: the item says so and cannot be used.
    auto *pick = child<QAction>(form, QStringLiteral("mnuPickFromScreen"));
    QTRY_VERIFY(!pick->toolTip().isEmpty());
    QVERIFY2(pick->toolTip().contains(QLatin1String("color picker")), qPrintable(pick->toolTip()));
    // F3 says why to everyone, not only to a pointer resting on the item.
    QString message;
    ModalAnswerer::answerMessage(message);
    pick->trigger();
    QCOMPARE(message, pick->toolTip());
}

QTEST_MAIN(tst_Wayland)
#include "tst_wayland.moc"
