#pragma once

#include <QString>

class MainWindow;
class QCommandLineParser;

// What the program does as its window first shows, as the command line asks: open a style sheet,
// ask for one, or check the page's contrast (the desktop entry's actions start the program so).
struct StartActions
{
    QString styleSheet; // absolute path, or empty
    bool chooseStyleSheet = false;
    bool checkContrast = false;
};

// Adds the options and the file argument to parser.
void addStartOptions(QCommandLineParser &parser);
// Read from a parser that has processed the command line; a relative file is taken from the
// directory the program was started in.
StartActions readStartActions(const QCommandLineParser &parser);
// Runs them once the event loop turns, so that a dialog they open belongs to the shown window.
void runStartActions(MainWindow &window, const StartActions &actions);
