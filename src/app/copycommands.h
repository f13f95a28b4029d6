#pragma once

#include <QList>
#include <QObject>

class PageDocument;
class PageHistory;
struct SchemeReading;
class Preferences;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// The clipboard: copying the colour code, the body tag and the page's style (from the Edit menu
// and the Copy button), and pasting a scheme from a page's text. Makes the window's items for the
// three copies and Paste Scheme.
class CopyCommands : public QObject
{
    Q_OBJECT

public:
    // edit: the Edit menu, which the Copy button offers with only the copies among its items.
    // focusAfterCopy: the control that has the keyboard after the Copy button (the preview).
    CopyCommands(PageDocument &document, PageHistory &history, const Preferences &preferences, QMenu &edit,
                 QWidget &focusAfterCopy, QMainWindow &window);

    void copyColorCode();
    void copyBodyTag();
    // The page's style in the format chosen in the style tag window.
    void copyStyleForPage();
    // Applies the page colours found in the clipboard's text as a named scheme is applied: each
    // role found is selected and set, the background last; the roles not found stay as they are.
    // The hover style follows a hover rule. What could not be read is told afterwards. A long text
    // is read on a worker thread and applied when it has been read, as one undo step; a paste
    // made meanwhile takes its place.
    void pasteScheme();
    // With the copy menu chosen in the preferences the button offers the two copies, else it
    // copies the colour code at once.
    void copyButtonPressed();
    // The Edit menu at the pointer, as a right press on the colour-code panel offers it.
    void showEditMenu();

private:
    void minimizeAfterCopy();
    void applyPastedScheme(const SchemeReading &reading);

    PageDocument &m_document;
    PageHistory &m_history;
    QAction *m_pasteItem;
    quint64 m_pastes = 0; // the newest paste; a reading of an older one is dropped
    const Preferences &m_preferences;
    QMenu &m_edit;
    QList<QAction *> m_copies;
    QWidget &m_focusAfterCopy;
    QMainWindow &m_window;
};
