/*
 * Lays out the Contrast window's rows as 17: a heading row before each of the three groups of
 * slots, then one row per slot. Static functions convert between slots, rows, roles and the names
 * of the window's controls. The window stores one Line per slot through setLine. data serves a
 * line's texts, its sample's colours and font, and the accessible text of the Fix cell. A heading
 * row fills only the Pair column.
 */
#include "contrasttable.h"

#include <QFontMetrics>

namespace {

// Fourteen slots and three headings: row 0 heads slots 0 to 4 (rows 1 to 5), row 6 heads slots 5
// to 9 (rows 7 to 11), and row 12 heads slots 10 to 13 (rows 13 to 16).
constexpr int RowCount = ContrastTable::SlotCount + 3;
// The controls' and lines' names are built from these: "lblRatioLinkOnText", "cmdFixTextOnBackground".
const char *const RoleKeys[] = {"Text", "Link", "Vlink", "Alink", "Hover"};

QString groupHeading(int row)
{
    // Called only for heading rows, so the default case is row 12, the links against the text.
    switch (row) {
    case 0:
        return ContrastTable::tr("On the background");
    case ContrastTable::PictureSlots + 1:
        return ContrastTable::tr("On the background picture, lowest to highest");
    default:
        return ContrastTable::tr("Links against the text: 3:1 unless underlined");
    }
}

// "#RRGGBB".
QString colorCode(const QColor &color)
{
    // The mask drops the alpha byte, and the field is padded to six hex digits and uppercased:
    // QColor(255, 0, 0) gives "#FF0000".
    return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

ContrastTable::ContrastTable(const QFont &headingFont, QObject *parent)
    : QAbstractTableModel(parent), m_headingFont(headingFont)
{
}

int ContrastTable::roleOfSlot(int slot)
{
    // The links against the text start at role 1, since text is not checked against itself: slot
    // 10 gives 1 (link) and slot 13 gives 4 (hover). The other slots repeat every five: slot 7
    // gives 2 (visited).
    return slot >= TextSlots ? slot - TextSlots + 1 : slot % PictureSlots;
}

int ContrastTable::rowOfSlot(int slot)
{
    // Each group is shifted down by the headings above it: slot 3 gives row 4, slot 5 gives row 7,
    // and slot 10 gives row 13.
    return slot + (slot >= TextSlots ? 3 : slot >= PictureSlots ? 2 : 1);
}

int ContrastTable::headingRowOfSlot(int slot)
{
    return slot >= TextSlots ? TextSlots + 2 : slot >= PictureSlots ? PictureSlots + 1 : 0;
}

bool ContrastTable::isHeading(int row)
{
    return row == 0 || row == PictureSlots + 1 || row == TextSlots + 2;
}

int ContrastTable::slotOfRow(int row)
{
    if (isHeading(row) || row < 0 || row >= RowCount)
        return -1;
    // The inverse of rowOfSlot: row 13 is past heading 12, so its slot is 10; row 7 is past
    // heading 6, so its slot is 5.
    return row - (row > TextSlots + 2 ? 3 : row > PictureSlots + 1 ? 2 : 1);
}

QString ContrastTable::pairKey(int slot)
{
    const char *surface = slot >= TextSlots ? "OnText" : slot >= PictureSlots ? "OnPicture" : "OnBackground";
    // Slot 12 gives RoleKeys[3] with "OnText", which makes "AlinkOnText".
    return QLatin1String(RoleKeys[roleOfSlot(slot)]) + QLatin1String(surface);
}

void ContrastTable::setLine(int slot, const Line &line)
{
    // An unchanged line sends no dataChanged, so the view does not repaint a row that was refilled
    // with the same figures.
    if (m_lines[size_t(slot)] == line)
        return;
    m_lines[size_t(slot)] = line;
    const int row = rowOfSlot(slot);
    Q_EMIT dataChanged(createIndex(row, 0), createIndex(row, ColumnCount - 1));
}

void ContrastTable::setSeenBy(const QString &reader)
{
    if (reader == m_seenBy)
        return;
    m_seenBy = reader;
    // Only the two columns for the simulated reader name the reader, so only their headers are
    // refreshed.
    Q_EMIT headerDataChanged(Qt::Horizontal, SeenRatio, SeenVerdict);
}

int ContrastTable::rowCount(const QModelIndex &parent) const
{
    // A flat table: no item has children.
    return parent.isValid() ? 0 : RowCount;
}

int ContrastTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ContrastTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (isHeading(index.row())) {
        // Heading rows are spanned across every column by the view, so only the Pair cell carries
        // the heading.
        if (index.column() != Pair)
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return groupHeading(index.row());
        return role == Qt::FontRole ? QVariant(m_headingFont) : QVariant();
    }
    const Line &line = m_lines[size_t(slotOfRow(index.row()))];
    // Every column of a line row answers UserRole with the slot's pair key, the same key that
    // names its controls.
    if (role == Qt::UserRole)
        return pairKey(slotOfRow(index.row()));
    switch (index.column()) {
    case Pair:
        return role == Qt::DisplayRole ? QVariant(line.pair) : QVariant();
    case Sample:
        if (!line.hasSample)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return tr("Sample");
        case Qt::AccessibleTextRole:
            return tr("%1 on %2").arg(colorCode(line.sampleText), colorCode(line.sampleBack));
        case Qt::ForegroundRole:
            return line.sampleText;
        case Qt::BackgroundRole:
            return line.sampleBack;
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::SizeHintRole: {
            // Room around the word, so that the sample reads as a patch of the page.
            const QFontMetrics metrics(line.sampleFont);
            return QSize(metrics.horizontalAdvance(tr("Sample")) + 16, metrics.height() + 4);
        }
        case Qt::FontRole:
            return line.sampleFont;
        default:
            return {};
        }
    case Ratio:
        return role == Qt::DisplayRole ? QVariant(line.ratio) : QVariant();
    case Verdict:
        return role == Qt::DisplayRole ? QVariant(line.verdict) : QVariant();
    case SeenRatio:
        return role == Qt::DisplayRole ? QVariant(line.seenRatio) : QVariant();
    case SeenVerdict:
        return role == Qt::DisplayRole ? QVariant(line.seenVerdict) : QVariant();
    case Fix:
        // The row's Fix button lies over the cell; assistive technology reads the cell as its action.
        return role == Qt::AccessibleTextRole && !line.fix.isEmpty() ? QVariant(line.fix) : QVariant();
    default:
        return {};
    }
}

QVariant ContrastTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the column headers exist; the vertical header is hidden by the window.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    switch (section) {
    case Pair:
        return tr("Colours");
    case Sample:
        // The Sample column shows no header text but has a name for assistive technology;
        // SeenVerdict and Fix work the same way.
        return role == Qt::DisplayRole ? QString() : tr("Sample");
    case Ratio:
        return tr("Ratio");
    case Verdict:
        return tr("Verdicts");
    case SeenRatio:
        return tr("Seen with %1").arg(m_seenBy);
    case SeenVerdict:
        return role == Qt::DisplayRole ? QString() : tr("Verdicts seen with %1").arg(m_seenBy);
    default:
        // The default case is the Fix column.
        return role == Qt::DisplayRole ? QString() : tr("Fix");
    }
}

Qt::ItemFlags ContrastTable::flags(const QModelIndex &index) const
{
    // Cells are read but never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
