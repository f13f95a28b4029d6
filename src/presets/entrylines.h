#pragma once

#include <QAbstractListModel>

#include <functional>

// The lines of a list of unbounded length, read from the list's owner as the view asks for them:
// a list of forty thousand colours costs only the lines in sight. Every change of the entries goes
// through one of the changing calls, which tells the view around it.
class EntryLines : public QAbstractListModel
{
public:
    // What line row shows in role (its name, its swatch colour...), and how many lines there are.
    using Line = std::function<QVariant(int row, int role)>;
    EntryLines(std::function<int()> count, Line line, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // change replaces all entries / adds count entries at the end / removes entry row.
    void replaceLines(const std::function<void()> &change);
    void appendLines(int count, const std::function<void()> &change);
    void removeLine(int row, const std::function<void()> &change);
    // Entry row has changed in place.
    void lineChanged(int row);

private:
    std::function<int()> m_count;
    Line m_line;
};
