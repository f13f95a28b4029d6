#pragma once

#include "pagestyle.h"
#include "platform/twipsgeometry.h"

#include <QDialog>

class InfoTextBox;
class PageDocument;
class Preferences;
class QComboBox;

// The page's style, shown selected for copying: the style block, or the page as CSS custom
// properties or a Tailwind theme in a chosen colour notation, with a dark variant from a saved
// scheme, or as design tokens. The choice is remembered in the preferences and is what "Copy Style
// for Page" copies. Save Palette writes the page's colours to a palette file.
// Shown modally over its owner; Escape hides it.
class StyleTagWindow : public QDialog
{
    Q_OBJECT

public:
    StyleTagWindow(const PageDocument &document, Preferences &preferences, QWidget *parent = nullptr);

    // Shows the current page's style in the remembered format.
    void display(QWidget *owner);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    StyleChoice loadChoice();
    void takeChoice();
    void showStyle(const StyleChoice &choice);
    void savePalette();

    const PageDocument &m_document;
    Preferences &m_preferences;
    QComboBox *m_format;
    QComboBox *m_notation;
    QComboBox *m_darkScheme;
    InfoTextBox *m_text;
    QList<NamedScheme> m_savedSchemes; // read each time the window is shown
    TwipsGeometry m_size{this};
    bool m_loading = false;
    QString m_folder; // where the last palette went
};
