#pragma once

#include "core/colordeclarations.h"

#include <QDialog>
#include <optional>

class QSortFilterProxyModel;
class QTableView;

// Chooses the colour declaration of a style sheet that gives a page role: every one of them with
// a swatch, the value as written, its line and its rule, narrowed to those whose text holds what the
// user types. "As the Sheet's Rules Say" takes the role back to the sheet's own rules.
class DeclarationPicker : public QDialog
{
    Q_OBJECT

public:
    // current: where the role's colour is written now (its first token), to start on that row.
    DeclarationPicker(const QString &sheetText, QList<ColorDeclaration> declarations, const QString &roleName,
                      qsizetype current, QWidget *parent);

    // After the dialog was accepted: the declaration chosen, or none for the sheet's own rules.
    const std::optional<DeclarationKey> &chosen() const { return m_chosen; }

private:
    void choose();

    QList<ColorDeclaration> m_declarations;
    QTableView *m_table;
    QSortFilterProxyModel *m_filter;
    std::optional<DeclarationKey> m_chosen;
};
