/*
 * Builds the import preview as a summary label over a list of colours with their stored names, and
 * OK and Cancel below. The list's lines come from an EntryLines model fed by two lambdas. One
 * gives the fixed row count and the other answers each row and role, so a swatch pixmap is only
 * made when the view asks for that row. confirm builds the dialog on the stack, runs it modally
 * and reports whether it closed through OK.
 */
#include "paletteimportdialog.h"

#include "entrylines.h"

#include "document/qtcolor.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fills a size×size square with the colour, then frames its outermost pixels: for size 16 the
// one-pixel frame runs along rows and columns 0 and 15, both inside the pixmap.
QPixmap swatch(const Rgb &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(toQColor(color));
    // A frame, so that a colour close to the list's background still shows its square.
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, size - 1, size - 1);
    return pixmap;
}

} // namespace

PaletteImportDialog::PaletteImportDialog(const QString &fileName, const QList<NamedColor> &colors,
                                         const QStringList &storedNames, const LeftOut &leftOut, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportColors"));
    setWindowTitle(tr("Import Colors"));

    // %n takes the colour count with its plural form, then arg puts the bare file name into %1,
    // e.g. "palettes/spring.gpl" gives "spring.gpl".
    QString summary = tr("Colors from %1 to be added to the list: %n", nullptr, int(colors.size()))
                          .arg(QFileInfo(fileName).fileName());
    // Each reason adds its own line only when its count is positive, so a file whose colours all
    // fit gives a one-line summary.
    if (leftOut.withoutRgb > 0) {
        summary += u'\n' + tr("Left out: %n in CMYK or LAB, which have no RGB value without the file's color profile.",
                              nullptr, leftOut.withoutRgb);
    }
    if (leftOut.beyondRoom > 0) {
        // %n comes from beyondRoom and %1 from listCapacity, e.g. 3 and 256 give "the last 3 … at
        // most 256 colors".
        summary += u'\n' + tr("Left out: the last %n, for which the list has no room; it holds at most %1 colors.",
                              nullptr, leftOut.beyondRoom)
                               .arg(leftOut.listCapacity);
    }
    m_summary = new QLabel(summary, this);
    m_summary->setObjectName(QStringLiteral("lblImport"));
    m_summary->setWordWrap(true);

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("lstImport"));
    m_list->setAccessibleName(tr("Colors to add"));
    // The list only shows what will be added; nothing in it can be chosen.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // With uniform sizes the view measures one row instead of every row, which keeps a very long
    // palette cheap to lay out.
    m_list->setUniformItemSizes(true);
    // Swatches are as tall as a line of text, so each square matches its row.
    const int iconSize = fontMetrics().height();
    m_list->setIconSize(QSize(iconSize, iconSize));
    // The colours to add, each with its name as the list will store it.
    m_list->setModel(new EntryLines([count = int(colors.size())] { return count; },
                                    [colors, storedNames, iconSize](int row, int role) -> QVariant {
                                        switch (role) {
                                        case Qt::DisplayRole:
                                            return storedNames.value(row);
                                        case Qt::DecorationRole:
                                            return swatch(colors[row].color, iconSize);
                                        case Qt::AccessibleTextRole:
                                            // A screen reader hears the stored name followed by
                                            // the colour as "#rrggbb", since the swatch itself
                                            // says nothing.
                                            return QStringLiteral("%1, %2").arg(storedNames.value(row),
                                                                                toQColor(colors[row].color).name());
                                        default:
                                            return {};
                                        }
                                    },
                                    m_list));
    m_summary->setBuddy(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // The starting size follows the font: 56 average characters wide and 22 lines tall.
    resize(fontMetrics().averageCharWidth() * 56, fontMetrics().height() * 22);
}

bool PaletteImportDialog::confirm(const QString &fileName, const QList<NamedColor> &colors,
                                  const QStringList &storedNames, const LeftOut &leftOut, QWidget *owner)
{
    // The dialog lives only for this call; exec blocks until it closes, and Cancel, Escape or the
    // close box all give false.
    PaletteImportDialog dialog(fileName, colors, storedNames, leftOut, owner);
    return dialog.exec() == QDialog::Accepted;
}
