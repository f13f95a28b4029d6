/*
 * Turns the command line into start actions and runs them. addStartOptions registers the options,
 * readStartActions reads them from a parser that has already processed the arguments, and
 * runStartActions opens a given file at once but triggers the menu items only after the event loop
 * turns.
 */
#include "startactions.h"

#include "mainwindow.h"
#include "stylesheetcommands.h"

#include <QAction>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

// Shared by addStartOptions and readStartActions, so both use the same spelling of each option.
const QString ContrastOption = QStringLiteral("contrast");
const QString OpenStyleSheetOption = QStringLiteral("open-stylesheet");

void trigger(MainWindow &window, const QString &command)
{
    // Menu items are found by their object name; a name that has no action does nothing.
    if (auto *item = window.findChild<QAction *>(command))
        item->trigger();
}

} // namespace

void addStartOptions(QCommandLineParser &parser)
{
    parser.addOption({ContrastOption, QCoreApplication::translate("main", "Open the Contrast window.")});
    parser.addOption(
        {OpenStyleSheetOption, QCoreApplication::translate("main", "Start by choosing a style sheet to open.")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "A style sheet (.css or .scss) to open."),
                                 QStringLiteral("[file]"));
}

StartActions readStartActions(const QCommandLineParser &parser)
{
    StartActions actions;
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty())
        actions.styleSheet = QFileInfo(files.first()).absoluteFilePath();
    // A file named on the command line wins over --open-stylesheet, so no open dialog is asked for
    // as well.
    actions.chooseStyleSheet = parser.isSet(OpenStyleSheetOption) && actions.styleSheet.isEmpty();
    actions.checkContrast = parser.isSet(ContrastOption);
    return actions;
}

void runStartActions(MainWindow &window, const StartActions &actions)
{
    if (!actions.styleSheet.isEmpty())
        window.styleSheetCommands().openStyleSheet(actions.styleSheet);
    // The window is the context object, so the call is dropped if the window goes first; actions
    // is copied because the caller's struct need not outlive this call.
    QTimer::singleShot(0, &window, [&window, actions] {
        if (actions.checkContrast)
            trigger(window, QStringLiteral("mnuContrast"));
        if (actions.chooseStyleSheet)
            trigger(window, QStringLiteral("mnuOpenStyleSheet"));
    });
}
