#pragma once

#include "app/mainwindow.h"
#include "app/stylesheetcommands.h"
#include "document/authorstylesheet.h"

#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

// Every window of the program, opened as a user opens it, for the checks that hold for all of
// them (names for assistive technology, readable colours). A row names the menu item that opens
// the window, or the control a double click on which opens it; "mini" is the main window in its
// mini layout, empty the main window as it starts; "sheet colours" opens a style sheet first.
inline void addEveryWindowRows()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("window"); // the objectName of a window that is not modal

    QTest::newRow("main") << QString() << false << QString();
    QTest::newRow("main, mini") << QStringLiteral("mini") << false << QString();
    QTest::newRow("preferences") << QStringLiteral("mnuSettings") << true << QString();
    QTest::newRow("fonts") << QStringLiteral("mnuSelectFonts") << true << QString();
    QTest::newRow("style tag") << QStringLiteral("mnuStyleTag") << true << QString();
    QTest::newRow("hover") << QStringLiteral("lblHover") << false << QStringLiteral("frmHover");
    QTest::newRow("organize colours") << QStringLiteral("mnuColorsOrganize") << true << QString();
    QTest::newRow("organize schemes") << QStringLiteral("mnuSchemesOrganize") << true << QString();
    QTest::newRow("information") << QStringLiteral("mnuHelpReleaseNotes") << true << QString();
    QTest::newRow("about") << QStringLiteral("mnuHelpAbout") << true << QString();
    QTest::newRow("colour from picture") << QStringLiteral("mnuFilePickSafeColor") << false
                                         << QStringLiteral("FrmGetColorPic");
    QTest::newRow("help") << QStringLiteral("mnuHelpHelp") << false << QStringLiteral("frmHelp");
    QTest::newRow("contrast") << QStringLiteral("mnuContrast") << false << QStringLiteral("frmContrast");
    QTest::newRow("history") << QStringLiteral("mnuHistory") << false << QStringLiteral("frmHistory");
    QTest::newRow("scale") << QStringLiteral("mnuGenerateScale") << false << QStringLiteral("frmScale");
    QTest::newRow("sheet colours") << QStringLiteral("sheet colours") << false << QStringLiteral("frmStyleSheet");
}

// A data directory for the walk: the start files and a named colour, so that the colour list and
// its menu hold an entry. Made the tests' data directory; nullptr when it cannot be made.
inline std::unique_ptr<QTemporaryDir> newEveryWindowDataDirectory()
{
    std::unique_ptr<QTemporaryDir> directory = newDataDirectory();
    if (!directory)
        return nullptr;
    QFile colors(directory->filePath(QStringLiteral("colors.crs")));
    if (!colors.open(QIODevice::WriteOnly) || colors.write("Sky                 87CEEB") != 26)
        return nullptr;
    return directory;
}

// Opens the window of a row over form, hands it to look while it is shown, and closes it again
// (the main window stays). Fails the test when the window does not appear.
inline void lookAtWindow(MainWindow &form, const QString &command, bool modal, const QString &window,
                         const std::function<void(QWidget *)> &look)
{
    if (command.isEmpty() || command == QLatin1String("mini")) {
        if (!command.isEmpty())
            switchToMini(form);
        look(&form);
        return;
    }
    if (modal) {
        // A modal window is looked at while it is open, then closed.
        QWidget *shown = nullptr;
        ModalAnswerer::answerNext([&](QWidget *dialog) {
            shown = dialog;
            if (QTest::qWaitForWindowExposed(dialog))
                look(dialog);
            dialog->close();
        });
        child<QAction>(form, command)->trigger();
        QVERIFY2(shown, qPrintable(command + QStringLiteral(" opened no window")));
        return;
    }
    if (command == QLatin1String("sheet colours")) {
        // In the test program's own data directory: test programs that run side by side would
        // otherwise write and read one file at the same time.
        const QString path = QDir(testDataDirectory()).filePath(QStringLiteral("chromaset-every-window.css"));
        QFile sheet(path);
        QVERIFY(sheet.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sheet.write("body { color: #333; background: #fafafa }\na { color: #0645ad }\n");
        sheet.close();
        QSignalSpy opened(&form.styleSheetCommands(), &StyleSheetCommands::openFinished);
        QVERIFY(form.styleSheetCommands().openStyleSheet(path));
        QVERIFY(opened.wait(5000));
        child<QAction>(form, QStringLiteral("mnuStyleSheetColours"))->trigger();
    } else if (auto *action = form.findChild<QAction *>(command)) {
        action->trigger();
    } else {
        QTest::mouseDClick(child(form, command), Qt::LeftButton);
    }
    QPointer<QWidget> shown = topLevel(window);
    QVERIFY2(shown && shown->isVisible(), qPrintable(window + QStringLiteral(" is not shown")));
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    look(shown);
    if (shown) // a window may go as it closes
        shown->close();
    if (command == QLatin1String("sheet colours"))
        form.styleSheet().close();
}

// For a test with AddEveryWindowRows: starts a main window in form, opens the row's window and
// returns what check finds wrong with it (or that a window did not show).
inline QStringList checkWindowOfRow(std::unique_ptr<MainWindow> &form,
                                    const std::function<QStringList(QWidget *)> &check)
{
    QFETCH(QString, command);
    QFETCH(bool, modal);
    QFETCH(QString, window);
    form = showMainWindow();
    if (!form)
        return {QStringLiteral("the main window did not show")};
    QStringList problems;
    bool looked = false;
    lookAtWindow(*form, command, modal, window, [&](QWidget *shown) {
        looked = true;
        problems = check(shown);
    });
    if (!looked)
        problems << QStringLiteral("the window was not looked at");
    return problems;
}
