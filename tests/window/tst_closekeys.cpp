/*
 * Opens each window of the shared row list that is neither modal nor the main window, and checks
 * that Escape and then the desktop's Close sequence each close it. Each key must both be found as
 * a shortcut by pressShortcut and leave the window hidden or deleted.
 */
#include "app/mainwindow.h"
#include "support/everywindow.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QPointer>
#include <QtTest>

#include <memory>

// Every window that stays open beside the main window closes by the desktop's Close keys, Escape
// and Ctrl+W, wherever the focus is in it.
class tst_CloseKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyWindowClosesByKeyboard_data();
    void everyWindowClosesByKeyboard();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_CloseKeys::initTestCase()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_CloseKeys::cleanup()
{
    form.reset();
}

void tst_CloseKeys::everyWindowClosesByKeyboard_data()
{
    addEveryWindowRows();
}

void tst_CloseKeys::everyWindowClosesByKeyboard()
{
    QFETCH(bool, modal);
    QFETCH(QString, window);
    // Rows for modal dialogs, and the row with no window name, are skipped.
    if (modal || window.isEmpty())
        QSKIP("a dialog closes by Escape as any dialog does; the main window ends the program");
    const QStringList problems = checkWindowOfRow(form, [](QWidget *opened) {
        QStringList found;
        // Becomes null if a close deletes the window, which the loop and the wait check before
        // touching it.
        QPointer<QWidget> shown = opened; // a window may go as it closes
        for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
            // Once the first key deleted the window, the second cannot be tried on it.
            if (!shown)
                break;
            // Shown again because the previous key hid it.
            shown->show();
            if (!pressShortcut(shown, keys))
                found << QStringLiteral("no shortcut ") + keys.toString();
            else if (!QTest::qWaitFor([&shown] { return !shown || !shown->isVisible(); }))
                found << keys.toString() + QStringLiteral(" left the window open");
        }
        return found;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(tst_CloseKeys)
#include "tst_closekeys.moc"
