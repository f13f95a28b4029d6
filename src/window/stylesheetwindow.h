#pragma once

#include "core/schemereader.h"

#include <QWidget>

class AuthorStyleSheet;
class PageDocument;
class QLabel;
class QRadioButton;
class QTableView;

// File > Stylesheet Colours: where the open style sheet gives each of the page's colours. One row
// per role, with a swatch of the page's colour, the rule and property that give it, the line, the
// value as written and, where it leads through var(), what defines the colour; a role the sheet
// does not give, or gives in a way the program cannot edit, says so. For a sheet with a dark
// scheme, Light and Dark choose the scheme the page shows and edits.
class StyleSheetWindow : public QWidget
{
    Q_OBJECT

public:
    StyleSheetWindow(PageDocument &document, AuthorStyleSheet &sheet, QWidget *owner);

Q_SIGNALS:
    void colorSchemeChosen(ColorScheme scheme);

private:
    void showSummary();

    AuthorStyleSheet &m_sheet;
    QTableView *m_table;
    QLabel *m_summary;
    QRadioButton *m_light;
    QRadioButton *m_dark;
};
