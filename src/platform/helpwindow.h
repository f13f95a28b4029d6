#pragma once

#include <QTextBrowser>

// The program's help window: it shows an HTML help file, switching to another file when asked for
// it. A missing file, or one larger than MaxHelpFileBytes, is said in the window itself. Escape or
// Ctrl+W closes it.
class HelpWindow : public QTextBrowser
{
    Q_OBJECT

public:
    // The help the program ships takes a few tens of kilobytes.
    static constexpr qint64 MaxHelpFileBytes = 4 * 1024 * 1024;

    // A window of its own, in front of owner.
    explicit HelpWindow(QWidget *owner);

    // Shows helpFile and brings the window forward.
    void display(const QString &helpFile);
};
