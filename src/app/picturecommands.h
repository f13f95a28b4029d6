#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class ColorEditor;
class PageDocument;
class PageHistory;
class Preferences;
class QImage;

// The background picture tiled behind the preview: chosen in the file dialog (also by a double
// click on the page), dropped onto the page from another program, or cancelled. Makes the window's
// items Get Background Picture and Cancel Picture.
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    PictureCommands(PageDocument &document, PageHistory &history, ColorEditor &editor, const Preferences &preferences,
                    QWidget *window);

    // A file that is not a picture ends the command without a word; the picture and its path stay
    // as they were.
    void openPicture();
    // Of several files only the first is taken; one that is not a picture is told to the user.
    void dropPicture(const QList<QUrl> &files);
    void cancelPicture();

private:
    void showBackgroundPicture(const QString &file, const QImage &picture);

    PageDocument &m_document;
    ColorEditor &m_editor;
    const Preferences &m_preferences;
    QWidget *m_window;
};
