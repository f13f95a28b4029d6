/*
 * Records every change of the page as an undo step on a QUndoStack. Edits inside Step scopes are
 * gathered by openStep and closeStep, with m_depth counting nested scopes. Changes outside any
 * scope reach documentChanged through the document's signals and are committed by a zero-delay
 * timer once control returns to the event loop. takeStep compares the page with m_baseline and
 * pushes a PageStep holding both pages. PageStep's undo and later redos call restore, which sets
 * m_restoring so that the signals the restore raises start no new step.
 */
#include "pagehistory.h"

#include <QTimer>
#include <QUndoCommand>

#include <utility>

namespace {

// The undo text for a step that recoloured exactly one element; the empty return covers a value
// the switch does not list.
QString elementColorName(Element element)
{
    switch (element) {
    case Element::Text:
        return PageHistory::tr("Text Color");
    case Element::Link:
        return PageHistory::tr("Link Color");
    case Element::Vlink:
        return PageHistory::tr("Visited Link Color");
    case Element::Alink:
        return PageHistory::tr("Active Link Color");
    case Element::Hover:
        return PageHistory::tr("Hover Color");
    case Element::BG:
        return PageHistory::tr("Background Color");
    }
    return {};
}

} // namespace

// One step: the page before and after. Steps of the editor within one gesture on one element
// merge; a merged step that ends where it began is dropped.
class PageStep : public QUndoCommand
{
public:
    static constexpr int GestureId = 1;

    PageStep(PageHistory &history, PageDocument::Page before, PageDocument::Page after, const QString &text,
             std::optional<quint64> gesture)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_gesture(gesture)
    {
    }

    // QUndoStack only offers a merge to a command with the same id, and never for -1, so steps
    // without a gesture never merge.
    int id() const override { return m_gesture ? GestureId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        // Relies on the other command carrying GestureId being a PageStep.
        const auto *next = static_cast<const PageStep *>(other);
        // Merges only within the same gesture, and only while the selected element stays the one
        // this step ended on, both before and after the next step.
        if (next->m_gesture != m_gesture || next->m_after.selected != m_after.selected ||
            next->m_before.selected != m_after.selected)
            return false;
        m_after = next->m_after;
        // A drag from red to blue and back to red ends on the page it began with: the merged step
        // becomes obsolete and the stack removes it.
        setObsolete(m_after.samePageAs(m_before));
        return true;
    }

    // The first redo is the change itself, already made.
    void redo() override
    {
        // push calls redo at once, while the document already holds m_after, so the first call
        // only sets m_pushed; later redos restore.
        if (std::exchange(m_pushed, true))
            m_history.restore(m_after);
    }

    void undo() override { m_history.restore(m_before); }

    const PageDocument::Page &after() const { return m_after; }

private:
    PageHistory &m_history;
    PageDocument::Page m_before;
    PageDocument::Page m_after;
    std::optional<quint64> m_gesture;
    bool m_pushed = false;
};

PageHistory::PageHistory(PageDocument &document, QObject *parent)
    : QObject(parent), m_document(document), m_baseline(document.page())
{
    // Beyond 1000 steps QUndoStack drops the oldest; the limit must be set while the stack is
    // still empty, as it is here.
    m_stack.setUndoLimit(StepLimit);
    // Every listed document signal funnels into documentChanged.
    const auto changed = [this] { documentChanged(); };
    connect(&m_document, &PageDocument::refreshed, this, changed);
    connect(&m_document, &PageDocument::elementColorChanged, this, changed);
    connect(&m_document, &PageDocument::textBoldChanged, this, changed);
    connect(&m_document, &PageDocument::hoverStyleChanged, this, changed);
    connect(&m_document, &PageDocument::pictureChanged, this, changed);
    connect(&m_document, &PageDocument::colorSchemeChanged, this, changed);
    connect(&m_document, &PageDocument::linksUnderlinedChanged, this, changed);
}

PageHistory::~PageHistory() = default;

void PageHistory::clear()
{
    m_stack.clear();
    m_baseline = m_document.page();
    m_commitPending = false;
}

void PageHistory::absorbPending()
{
    // Inside a scope nothing is absorbed: the outermost closeStep takes the step.
    if (m_depth > 0)
        return;
    m_commitPending = false;
    m_baseline = m_document.page();
}

const PageDocument::Page *PageHistory::pageAfter(int index) const
{
    // Null for an index with no command, or for a command that is not a PageStep.
    const auto *step = dynamic_cast<const PageStep *>(m_stack.command(index));
    return step ? &step->after() : nullptr;
}

PageHistory::Step::Step(PageHistory &history, const QString &text, Merge merge) : m_history(history)
{
    m_history.openStep(text, merge);
}

PageHistory::Step::~Step()
{
    m_history.closeStep();
}

void PageHistory::openStep(const QString &text, Merge merge)
{
    // Only the outermost scope sets the text and merge mode; nested scopes just deepen the count,
    // so closeStep commits only once.
    if (m_depth++ > 0)
        return;
    // A change still waiting for the event loop is a step of its own, not part of this one.
    if (m_commitPending)
        takeStep();
    m_text = text;
    m_merge = merge;
}

void PageHistory::closeStep()
{
    if (--m_depth > 0)
        return;
    takeStep();
    // Reset so that later unscoped changes are named after what changed and never merge.
    m_text.clear();
    m_merge = Merge::Never;
}

void PageHistory::documentChanged()
{
    // Skips changes made by restore (the undo itself), changes inside a scope (closeStep commits
    // them) and changes while a timer is already queued (one commit gathers them all).
    if (m_restoring || m_depth > 0 || m_commitPending)
        return;
    m_commitPending = true;
    QTimer::singleShot(0, this, [this] {
        // Checked again because a scope opened meanwhile, or a restore, has already cleared the
        // pending change.
        if (m_commitPending && m_depth == 0)
            takeStep();
    });
}

void PageHistory::takeStep()
{
    m_commitPending = false;
    PageDocument::Page now = m_document.page();
    // A change such as a selection pushes nothing, but the baseline still moves so that the next
    // step's before includes it.
    if (now.samePageAs(m_baseline)) {
        m_baseline = std::move(now);
        return;
    }
    const QString text = m_text.isEmpty() ? describe(m_baseline, now) : m_text;
    std::optional<quint64> gesture;
    if (m_merge == Merge::WithinGesture)
        gesture = m_gesture;
    // before takes the old baseline, and the baseline becomes a copy of now before now moves into
    // the step.
    PageDocument::Page before = std::exchange(m_baseline, now);
    m_stack.push(new PageStep(*this, std::move(before), std::move(now), text, gesture));
}

void PageHistory::restore(const PageDocument::Page &page)
{
    m_restoring = true;
    m_document.restorePage(page);
    m_restoring = false;
    // The baseline is read back from the document, the page as restorePage left it.
    m_baseline = m_document.page();
    m_commitPending = false;
    ++m_gesture; // an undone drag does not go on after the undo
}

QString PageHistory::describe(const PageDocument::Page &before, const PageDocument::Page &after)
{
    QList<Element> recoloured;
    // Colours are checked first: a change of both link and text colour is named "Scheme".
    for (Element element : AllElements) {
        if (!(before.scheme[element] == after.scheme[element]))
            recoloured.append(element);
    }
    if (recoloured.size() == 1)
        return elementColorName(recoloured.first());
    if (recoloured.size() > 1)
        return tr("Scheme");
    // A picture counts as changed when its path or its pixel data (the cache key) differs.
    if (before.picturePath != after.picturePath || before.picture.cacheKey() != after.picture.cacheKey())
        return tr("Background Picture");
    if (!(before.hover == after.hover))
        return tr("Hover Style");
    if (before.textBold != after.textBold)
        return tr("Bold Text");
    if (before.linksUnderlined != after.linksUnderlined)
        return tr("Underlined Links");
    return tr("Body Tag");
}
