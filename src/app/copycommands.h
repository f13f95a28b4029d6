#pragma once

#include <QObject>

class MainWindow;

// Copying the colour code and the body tag to the clipboard, from the Edit menu and the Copy button.
class CopyCommands : public QObject
{
    Q_OBJECT

public:
    explicit CopyCommands(MainWindow &window);

    void copyColorCode();
    void copyBodyTag();
    // With the copy menu chosen in the preferences the button offers the two copies, else it
    // copies the colour code at once.
    void copyButtonPressed();
    // The Edit menu at the pointer, as a right press on the colour-code panel offers it.
    void showEditMenu();

private:
    void minimizeAfterCopy();

    MainWindow &m_window;
};
