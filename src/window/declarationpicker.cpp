/*
 * Lets the user pick, in a filterable table, which colour declaration of a style sheet gives a
 * page role. DeclarationsModel turns each declaration into a row of its written value, line, rule
 * and colour. A QSortFilterProxyModel between the model and the table keeps only the rows where
 * some column holds the typed text. The constructor starts on the declaration written at current,
 * if any. choose maps the proxy row back to a source row, which is also the declaration's index in
 * m_declarations, because the model appends its rows in list order.
 */
#include "declarationpicker.h"

#include "core/textlines.h"
#include "document/qtcolor.h"
#include "window/colorswatch.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// ColumnCount comes last, so it equals the number of columns.
enum Column { ValueColumn, LineColumn, RuleColumn, ColumnCount };

// The declarations as rows; their lines and values as written are worked out once.
class DeclarationsModel : public QAbstractTableModel
{
public:
    DeclarationsModel(const QString &text, const QList<ColorDeclaration> &declarations, QObject *parent)
        : QAbstractTableModel(parent)
    {
        // The line table is built once, so each row's line number is a lookup rather than a scan
        // of the text.
        const TextLines lines(text);
        m_rows.reserve(declarations.size());
        for (const ColorDeclaration &declaration : declarations) {
            const RoleSource &source = declaration.source;
            // simplified trims the slice and folds each run of whitespace to one space: "rgb( 1,\n
            // 2, 3 )" becomes "rgb( 1, 2, 3 )".
            m_rows.append({text.sliced(source.valueStart, source.valueEnd - source.valueStart).simplified(),
                           lines.placeOf(source.valueStart).line, declaration.key.describe(),
                           toQColor(declaration.color)});
        }
    }

    // A valid parent means a cell, which has no children, so the model stays a flat table.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case ValueColumn:
            return DeclarationPicker::tr("Colour");
        case LineColumn:
            return DeclarationPicker::tr("Line");
        // The default case covers RuleColumn.
        default:
            return DeclarationPicker::tr("Rule");
        }
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = m_rows[index.row()];
        // Swatches are cached by the colour's RGB value, so rows of the same colour share one
        // pixmap, made the first time one is asked for.
        if (role == Qt::DecorationRole && index.column() == ValueColumn) {
            const QColor &color = row.color;
            auto cached = m_swatches.find(color.rgb());
            if (cached == m_swatches.end())
                cached = m_swatches.insert(color.rgb(), colorSwatch(color));
            return *cached;
        }
        // The tooltip repeats the text, so a cut-off cell can still be read in full.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            switch (index.column()) {
            case ValueColumn:
                return row.written;
            case LineColumn:
                return row.line;
            default:
                return row.rule;
            }
        }
        return {};
    }

private:
    struct Row
    {
        QString written;
        int line;
        QString rule;
        QColor color;
    };
    QList<Row> m_rows;
    // Mutable because data() is const but fills the cache.
    mutable QHash<QRgb, QPixmap> m_swatches;
};

} // namespace

DeclarationPicker::DeclarationPicker(const QString &sheetText, QList<ColorDeclaration> declarations,
                                     const QString &roleName, qsizetype current, QWidget *parent)
    : QDialog(parent), m_declarations(std::move(declarations))
{
    setObjectName(QStringLiteral("frmDeclarations"));
    setWindowTitle(tr("Colour Declarations"));

    auto *filter = new QLineEdit(this);
    filter->setObjectName(QStringLiteral("txtDeclarationFilter"));
    filter->setPlaceholderText(tr("Selector, property or value"));
    filter->setClearButtonEnabled(true);
    auto *label = new QLabel(tr("The %1 colour is the one this declaration gives. &Find:").arg(roleName), this);
    label->setBuddy(filter);
    label->setWordWrap(true);

    m_filter = new QSortFilterProxyModel(this);
    // The model is a child of the proxy and is deleted with it.
    m_filter->setSourceModel(new DeclarationsModel(sheetText, m_declarations, m_filter));
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filter->setFilterKeyColumn(-1);
    connect(filter, &QLineEdit::textChanged, m_filter, &QSortFilterProxyModel::setFilterFixedString);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblDeclarations"));
    m_table->setAccessibleName(tr("Colour declarations of the style sheet"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // The icons match the swatches' 24 by 16 size.
    m_table->setIconSize(QSize(24, 16));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    m_table->resizeColumnsToContents();
    connect(m_table, &QTableView::activated, this, &DeclarationPicker::choose);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *sheetRules = buttons->addButton(tr("&As the Sheet's Rules Say"), QDialogButtonBox::ResetRole);
    sheetRules->setObjectName(QStringLiteral("cmdSheetRules"));
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // OK stays disabled until a row is selected.
    ok->setEnabled(false);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, ok,
            [this, ok] { ok->setEnabled(m_table->selectionModel()->hasSelection()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &DeclarationPicker::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Accepting with no key chosen means the role follows the sheet's own rules.
    connect(sheetRules, &QPushButton::clicked, this, [this] {
        m_chosen.reset();
        accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(filter);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    // About 90 average characters wide and 28 lines high in the dialog's font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 28);

    // Only a declaration with at least one value token whose first token starts at current
    // matches; if none does, no row starts current.
    const auto at = std::find_if(m_declarations.cbegin(), m_declarations.cend(), [current](const ColorDeclaration &d) {
        return !d.source.value.isEmpty() && d.source.value.constFirst().start == current;
    });
    if (at != m_declarations.cend()) {
        // The filter is still empty here, so the proxy row is the same as the source row.
        const QModelIndex row =
            m_filter->mapFromSource(m_filter->sourceModel()->index(int(at - m_declarations.cbegin()), 0));
        m_table->setCurrentIndex(row);
        m_table->scrollTo(row, QAbstractItemView::PositionAtCenter);
    }
    // Focus goes to the filter so that typing narrows the list at once.
    filter->setFocus();
}

void DeclarationPicker::choose()
{
    // Both OK and activating a row end here; the current index is used in either case, and nothing
    // happens without one.
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    // The proxy's row is mapped back to the model's row, which indexes m_declarations directly.
    m_chosen = m_declarations[m_filter->mapToSource(current).row()].key;
    accept();
}
