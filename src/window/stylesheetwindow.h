#pragma once

#include "core/colordeclarations.h"
#include "core/schemereader.h"

#include <QWidget>

class AuthorStyleSheet;
class PageDocument;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

// File > Stylesheet Colours: where the open style sheet gives each of the page's colours. One row
// per role, with a swatch of the page's colour, the rule and property that give it, the line, the
// value as written and, where it leads through var(), what defines the colour; a role the sheet
// does not give, or gives in a way the program cannot edit, says so. For a sheet with a dark
// scheme, Light and Dark choose the scheme the page shows and edits. Point at Another Declaration
// (or a double click on a row) chooses any colour declaration of the sheet to give the role.
class StyleSheetWindow : public QWidget
{
    Q_OBJECT

public:
    StyleSheetWindow(PageDocument &document, AuthorStyleSheet &sheet, QWidget *owner);

Q_SIGNALS:
    void colorSchemeChosen(ColorScheme scheme);
    void rolePointed(Element role, const std::optional<DeclarationKey> &declaration);

private:
    void showSummary();
    void chooseDeclaration();

    AuthorStyleSheet &m_sheet;
    QTableView *m_table;
    QLabel *m_summary;
    QRadioButton *m_light;
    QRadioButton *m_dark;
    QPushButton *m_point;
};
