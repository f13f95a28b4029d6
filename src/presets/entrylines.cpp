/*
 * Shows a list owned elsewhere to Qt views through two callbacks, which count and read lines only
 * when asked. Each change runs between the model's begin and end notifications, so views see the
 * row counts before and after it.
 */
#include "entrylines.h"

EntryLines::EntryLines(std::function<int()> count, Line line, QObject *parent)
    : QAbstractListModel(parent), m_count(std::move(count)), m_line(std::move(line))
{
}

int EntryLines::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_count();
}

QVariant EntryLines::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return m_line(index.row(), role);
}

void EntryLines::replaceLines(const std::function<void()> &change)
{
    beginResetModel();
    change();
    endResetModel();
}

void EntryLines::appendLines(int count, const std::function<void()> &change)
{
    if (count <= 0)
        return;
    // The count is read before the change runs. With 3 entries and a count of 2, rows 3 to 4 are
    // announced.
    const int first = m_count();
    beginInsertRows({}, first, first + count - 1);
    change();
    endInsertRows();
}

void EntryLines::removeLine(int row, const std::function<void()> &change)
{
    beginRemoveRows({}, row, row);
    change();
    endRemoveRows();
}

void EntryLines::lineChanged(int row)
{
    emit dataChanged(index(row), index(row));
}
