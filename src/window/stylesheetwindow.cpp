/*
 * Shows, in a tool window, where the open author style sheet gives each of the page's colour
 * roles, through a table model built on the sheet's reading. RolesModel works out the line and the
 * written value of each role only when the sheet's state changes; a refresh of the page document
 * repaints only the swatch column. The radio buttons and the declaration picker just emit signals,
 * so whoever listens carries out the scheme switch or the re-pointing. showSummary follows the
 * same stateChanged signal to reset the counts text, the radio buttons and the button's enabled
 * state.
 */
#include "stylesheetwindow.h"

#include "core/pageproperties.h"
#include "document/authorstylesheet.h"
#include "document/pagedocument.h"
#include "document/qtcolor.h"
#include "platform/closekeys.h"
#include "window/colorswatch.h"
#include "window/declarationpicker.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// ColumnCount is the number of columns; the other values are column indexes.
enum Column { RoleColumn, WhereColumn, LineColumn, WrittenColumn, ColumnCount };

// Every role not named in the switch falls through to "Hover", so the function always returns a
// title.
QString roleTitle(Element role)
{
    switch (role) {
    case Element::BG:
        return StyleSheetWindow::tr("Background");
    case Element::Text:
        return StyleSheetWindow::tr("Text");
    case Element::Link:
        return StyleSheetWindow::tr("Link");
    case Element::Vlink:
        return StyleSheetWindow::tr("Visited link");
    case Element::Alink:
        return StyleSheetWindow::tr("Active link");
    case Element::Hover:
        break;
    }
    return StyleSheetWindow::tr("Hover");
}

// The six roles in the order the page's properties are written, each with where the sheet gives it.
class RolesModel : public QAbstractTableModel
{
public:
    RolesModel(PageDocument &document, AuthorStyleSheet &sheet, QObject *parent)
        : QAbstractTableModel(parent), m_document(document), m_sheet(sheet)
    {
        // Where the colours stand changes only with the sheet; the page's changes repaint the
        // swatches alone, so that a scroll-bar drag does not count a large sheet's lines again.
        connect(&sheet, &AuthorStyleSheet::stateChanged, this, &RolesModel::readPlaces);
        connect(&document, &PageDocument::refreshed, this, [this] {
            // Without a sheet there are no rows, so no dataChanged is sent for an empty range.
            if (rowCount({}) > 0)
                Q_EMIT dataChanged(index(0, RoleColumn), index(rowCount({}) - 1, RoleColumn));
        });
        readPlaces();
    }

    // Rebuilds every row between begin and end reset, so views drop all cached text. The sheet
    // text is split into lines once and used for all six lookups. An editable source wins over a
    // read-only one, and a row with neither, or any row while no sheet is open, keeps an empty
    // place.
    void readPlaces()
    {
        beginResetModel();
        const SchemeReading &reading = m_sheet.reading();
        const TextLines lines(m_sheet.sheetText());
        // Rows index both PagePropertyOrder and the six places, and rowCount reports
        // PagePropertyOrder's size, so the two must stay the same length.
        for (size_t row = 0; row < m_places.size(); ++row) {
            const Element element = PagePropertyOrder[row];
            const std::optional<RoleSource> &source = reading.sources[size_t(element)];
            const std::optional<RoleSource> &readOnly = reading.readOnly[size_t(element)];
            m_places[row].reset();
            if (m_sheet.hasSheet() && (source || readOnly))
                m_places[row] = placeOfRole(m_sheet.sheetText(), source ? *source : *readOnly, lines);
        }
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        // With no sheet open the table is empty, so data is never asked for a row.
        return parent.isValid() || !m_sheet.hasSheet() ? 0 : int(PagePropertyOrder.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case RoleColumn:
            return StyleSheetWindow::tr("Colour");
        case WhereColumn:
            return StyleSheetWindow::tr("Given by");
        case LineColumn:
            return StyleSheetWindow::tr("Line (defined)");
        default:
            return StyleSheetWindow::tr("Written as");
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Element element = PagePropertyOrder[size_t(index.row())];
        const SchemeReading &reading = m_sheet.reading();
        const std::optional<RoleSource> &source = reading.sources[size_t(element)];
        // The swatch and its accessible text use the page document's current colour, not the text
        // written in the sheet.
        const Rgb color = m_document.scheme()[element].color;
        if (role == Qt::DecorationRole && index.column() == RoleColumn)
            return colorSwatch(toQColor(color));
        if (role == Qt::AccessibleTextRole && index.column() == RoleColumn)
            return StyleSheetWindow::tr("%1, %2").arg(roleTitle(element), toQColor(color).name());
        if (role != Qt::DisplayRole)
            return {};
        if (index.column() == RoleColumn)
            return roleTitle(element);
        const std::optional<RoleSource> &readOnly = reading.readOnly[size_t(element)];
        // A role with no source gets text only in the Given by column. The reading's skipped set
        // tells a role written in a form the program cannot edit from a role that is absent.
        if (!source && !readOnly) {
            if (index.column() != WhereColumn)
                return {};
            return reading.skipped.contains(element)
                       ? StyleSheetWindow::tr("written in a way that cannot be edited here")
                       : StyleSheetWindow::tr("not in the sheet: saving adds a rule");
        }
        const RoleSource &given = source ? *source : *readOnly;
        // readPlaces stores a place for every row that has either kind of source while a sheet is
        // open, which is exactly the case that reaches here.
        const RolePlace &place = *m_places[size_t(index.row())];
        switch (index.column()) {
        case WhereColumn:
            return readOnly ? StyleSheetWindow::tr("%1 { %2 }, which cannot be edited here")
                                  .arg(given.selector, given.property)
                            : QStringLiteral("%1 { %2 }").arg(given.selector, given.property);
        case LineColumn:
            // When the colour leads through var() to a definition, the line reads like "12 (4)":
            // the use first, then the definition's line in brackets.
            return place.definitionLine ? QStringLiteral("%1 (%2)").arg(place.line).arg(place.definitionLine)
                                        : QString::number(place.line);
        default:
            // With a definition, both texts are shown joined by " = ": the value as written, then
            // what defines it.
            return place.definitionLine ? QStringLiteral("%1 = %2").arg(place.written, place.definition)
                                        : place.written;
        }
    }

private:
    PageDocument &m_document;
    AuthorStyleSheet &m_sheet;
    // One place per table row, filled by readPlaces.
    std::array<std::optional<RolePlace>, 6> m_places; // by row
};

} // namespace

StyleSheetWindow::StyleSheetWindow(PageDocument &document, AuthorStyleSheet &sheet, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_sheet(sheet)
{
    setObjectName(QStringLiteral("frmStyleSheet"));
    setWindowTitle(tr("Stylesheet Colours"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblStyleSheetRoles"));
    m_table->setAccessibleName(tr("Where the style sheet gives each colour"));
    // The model belongs to the table and is destroyed with it.
    m_table->setModel(new RolesModel(document, sheet, m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setIconSize(QSize(24, 16));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    // Columns are sized to their content again after every model reset, that is, after each change
    // of the sheet.
    connect(m_table->model(), &QAbstractItemModel::modelReset, m_table, &QTableView::resizeColumnsToContents);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblStyleSheetSummary"));
    m_summary->setWordWrap(true);
    connect(&sheet, &AuthorStyleSheet::stateChanged, this, &StyleSheetWindow::showSummary);

    closeByKeyboard(this);

    m_light = new QRadioButton(tr("&Light scheme"), this);
    m_light->setObjectName(QStringLiteral("optLightScheme"));
    m_dark = new QRadioButton(tr("&Dark scheme"), this);
    m_dark->setObjectName(QStringLiteral("optDarkScheme"));
    // clicked fires only for the user's clicks, not for the setChecked calls in showSummary, so
    // showing the state never asks for a scheme switch.
    connect(m_light, &QRadioButton::clicked, this, [this] { Q_EMIT colorSchemeChosen(ColorScheme::Light); });
    connect(m_dark, &QRadioButton::clicked, this, [this] { Q_EMIT colorSchemeChosen(ColorScheme::Dark); });
    auto *schemes = new QHBoxLayout;
    schemes->addWidget(m_light);
    schemes->addWidget(m_dark);
    schemes->addStretch();

    m_point = new QPushButton(tr("&Point at Another Declaration..."), this);
    m_point->setObjectName(QStringLiteral("cmdPointRole"));
    connect(m_point, &QPushButton::clicked, this, &StyleSheetWindow::chooseDeclaration);
    // Activating a row, by double click or by key, does the same as the button.
    connect(m_table, &QTableView::activated, this, &StyleSheetWindow::chooseDeclaration);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_point);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(schemes);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    m_table->resizeColumnsToContents();
    showSummary();
    // All six rows show without scrolling.
    const int rows = m_table->horizontalHeader()->sizeHint().height() +
                     6 * qMax(m_table->verticalHeader()->defaultSectionSize(), 18) + 2 * m_table->frameWidth();
    m_table->setMinimumHeight(rows);
    // Wide enough for about 110 average characters, but no wider than nine tenths of the owner's
    // screen. Without an owner or a screen, the full wanted width is used.
    const int wanted = fontMetrics().averageCharWidth() * 110;
    const int room = owner && owner->screen() ? owner->screen()->availableGeometry().width() * 9 / 10 : wanted;
    resize(qMin(wanted, room), sizeHint().height());
}

void StyleSheetWindow::chooseDeclaration()
{
    const QModelIndex current = m_table->currentIndex();
    // Does nothing without a sheet or a current row.
    if (!m_sheet.hasSheet() || !current.isValid())
        return;
    const Element role = PagePropertyOrder[size_t(current.row())];
    const std::optional<RoleSource> &source = m_sheet.reading().sources[size_t(role)];
    // The start of the role's current value in the sheet text, or -1 when the role has no editable
    // source or its value is empty.
    const qsizetype at = source && !source->value.isEmpty() ? source->value.constFirst().start : -1;
    auto *picker =
        new DeclarationPicker(m_sheet.sheetText(), styleSheetColorDeclarations(m_sheet.sheetText(), m_sheet.syntax()),
                              roleTitle(role).toLower(), at, this);
    // The picker deletes itself when it closes. open() shows it without blocking, and acceptance
    // emits the role with the picker's chosen declaration, which may be empty.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::accepted, this, [this, picker, role] { Q_EMIT rolePointed(role, picker->chosen()); });
    picker->open();
}

void StyleSheetWindow::showSummary()
{
    m_point->setEnabled(m_sheet.hasSheet());
    // Dark counts only while a sheet is open and it is showing its dark scheme.
    const bool dark = m_sheet.hasSheet() && m_sheet.shownScheme() == ColorScheme::Dark;
    m_light->setChecked(!dark);
    m_dark->setChecked(dark);
    // The scheme choice is enabled only for an open sheet that has a dark scheme.
    for (QRadioButton *choice : {m_light, m_dark})
        choice->setEnabled(m_sheet.hasSheet() && m_sheet.hasDarkScheme());
    if (!m_sheet.hasSheet()) {
        m_summary->setText(tr("No style sheet is open. File > Open Stylesheet opens one."));
        return;
    }
    const SchemeReading &reading = m_sheet.reading();
    // Only editable sources are counted; roles given in a read-only way do not add to the count.
    const auto given = std::count_if(reading.sources.cbegin(), reading.sources.cend(),
                                     [](const std::optional<RoleSource> &source) { return source.has_value(); });
    QString name = m_sheet.sheetName();
    if (dark)
        name = tr("The dark scheme of %1").arg(name);
    // The count runs from 0 to 6. The ends get their own wording, and the values from 1 to 5 go
    // through the %n plural form.
    if (given == 0)
        m_summary->setText(tr("%1 gives none of the page's colours.").arg(name));
    else if (given == 6)
        m_summary->setText(tr("%1 gives all six of the page's colours.").arg(name));
    else
        m_summary->setText(tr("%1 gives %n of the page's six colours.", nullptr, int(given)).arg(name));
}
