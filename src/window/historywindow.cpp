/*
 * Shows a PageHistory's undo stack as a list and keeps the list and the stack in step both ways.
 * HistoryModel resets completely whenever the stack's index changes, and the window then selects
 * the row equal to the new index. Choosing another row sets the stack's index, which fires
 * indexChanged again and selects that same row. Row numbers equal QUndoStack indices because row 0
 * stands for the state before any command.
 */
#include "historywindow.h"

#include "document/pagehistory.h"
#include "document/qtcolor.h"
#include "platform/closekeys.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The stack's steps as rows: row 0 is the page before the first step, row i the page after step i.
class HistoryModel : public QAbstractListModel
{
public:
    explicit HistoryModel(PageHistory &history, QObject *parent) : QAbstractListModel(parent), m_history(history)
    {
        const auto reset = [this] {
            beginResetModel();
            endResetModel();
        };
        // A full reset rather than row inserts: pushing a command drops the undone ones above the
        // index, so both the count and the texts can change.
        connect(&history.stack(), &QUndoStack::indexChanged, this, reset);
    }

    int rowCount(const QModelIndex &parent) const override
    {
        // One row more than the commands: with 3 commands the rows are 0 to 3, and stack index 3,
        // all steps done, is the last row.
        return parent.isValid() ? 0 : m_history.stack().count() + 1;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        if (role == Qt::DisplayRole)
            return row == 0 ? PageHistory::tr("The page before these steps") : m_history.stack().text(row - 1);
        if (role == Qt::DecorationRole && row > 0) {
            if (const PageDocument::Page *page = m_history.pageAfter(row - 1))
                return swatch(*page);
        }
        return {};
    }

private:
    // The page's background, the colour of the element selected after the step inside it.
    static QPixmap swatch(const PageDocument::Page &page)
    {
        const auto color = [&page](Element element) {
            const ElementColor &value = page.scheme[element];
            return toQColor(value.color);
        };
        QPixmap pixmap(24, 16);
        pixmap.fill(color(Element::BG));
        QPainter painter(&pixmap);
        painter.fillRect(6, 4, 12, 8, color(page.selected.value_or(Element::Text)));
        painter.setPen(Qt::darkGray);
        painter.drawRect(0, 0, 23, 15);
        return pixmap;
    }

    PageHistory &m_history;
};

} // namespace

HistoryWindow::HistoryWindow(PageHistory &history, QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("History"));

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("lstHistory"));
    m_list->setAccessibleName(tr("Steps"));
    m_list->setModel(new HistoryModel(history, m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(QSize(24, 16));
    m_list->setUniformItemSizes(true); // a reset per step stays cheap with 1,000 steps
    const auto showIndex = [this, &history] {
        const QModelIndex current = m_list->model()->index(history.stack().index(), 0);
        m_list->setCurrentIndex(current);
        m_list->scrollTo(current);
    };
    // Connected after the model's own connection, made when the model was created above, so the
    // reset runs first and the selection is made in the reset model.
    connect(&history.stack(), &QUndoStack::indexChanged, this, showIndex);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [&history](const QModelIndex &current) {
                // A reset leaves no current row, which the validity check skips. After setIndex,
                // indexChanged selects the same row again, and the row check ends the loop there.
                if (current.isValid() && current.row() != history.stack().index())
                    history.stack().setIndex(current.row());
            });
    showIndex();

    closeByKeyboard(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    resize(fontMetrics().averageCharWidth() * 40, fontMetrics().height() * 20);
}
