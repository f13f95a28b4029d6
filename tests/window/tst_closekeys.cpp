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
    dataDir = NewDataDirectory();
    QVERIFY(dataDir);
}

void tst_CloseKeys::cleanup()
{
    form.reset();
}

void tst_CloseKeys::everyWindowClosesByKeyboard_data()
{
    AddEveryWindowRows();
}

void tst_CloseKeys::everyWindowClosesByKeyboard()
{
    QFETCH(QString, command);
    QFETCH(bool, modal);
    QFETCH(QString, window);
    if (modal || window.isEmpty())
        QSKIP("a dialog closes by Escape as any dialog does; the main window ends the program");
    form = showMainWindow();
    QVERIFY(form);

    LookAtWindow(*form, command, modal, window, [](QWidget *opened) {
        QPointer<QWidget> shown = opened; // a window may go as it closes
        for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
            if (!shown)
                return;
            shown->show();
            QVERIFY2(pressShortcut(shown, keys), qPrintable(keys.toString()));
            QTRY_VERIFY(!shown || !shown->isVisible());
        }
    });
}

QTEST_MAIN(tst_CloseKeys)
#include "tst_closekeys.moc"
