#pragma once

#include "document/pagedocument.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

// Undo and redo for the page. Every change of the page is one step on one QUndoStack: a step holds
// the page before and after it (PageDocument::Page), so undo brings back exactly what was there,
// the tags as written and the body tag byte for byte included.
//
// What makes a step: a user's action runs inside a Step scope, which names it ("Paste Scheme");
// everything the action changes, also through nested scopes and modal dialogs, is that one step.
// A change made outside any scope (a colour that arrives later from the screen picker, a decoded
// picture) becomes a step of its own when control returns to the event loop, named after what
// changed ("Link Color"). A change that leaves the page's colours, bold, hover style and picture
// as they were (a selection) pushes no step; the next step's "before" simply starts from it.
//
// Changes of the same element's colour within one gesture (a scroll-bar drag, an arrow key held on
// a bar, the digits typed into a field) merge into one step; the views say when a gesture starts.
class PageHistory : public QObject
{
    Q_OBJECT

public:
    // The most steps kept; older ones are dropped.
    static constexpr int StepLimit = 1000;

    explicit PageHistory(PageDocument &document, QObject *parent = nullptr);
    ~PageHistory() override;

    QUndoStack &stack() { return m_stack; }

    // Forgets every step and starts from the page as it is now (after the start-up).
    void clear();
    // A change waiting for the event loop is not a step: the page as it is now is where the next
    // step starts (the start-up's background picture, which arrives after the window shows).
    void absorbPending();

    // The page after the step at index of the stack; null when there is none.
    const PageDocument::Page *pageAfter(int index) const;

    // A new gesture starts: the next colour change of the editor does not merge with the last.
    void startGesture() { ++m_gesture; }

    // Whether the editor's colour changes merge within a gesture.
    enum class Merge { Never, WithinGesture };

    // The scope of one user action. text names the step; empty names it after what changed.
    class Step
    {
    public:
        Step(PageHistory &history, const QString &text, Merge merge = Merge::Never);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        PageHistory &m_history;
    };

    // What a step that changed from before to after is called, when nothing names it.
    static QString describe(const PageDocument::Page &before, const PageDocument::Page &after);

private:
    void openStep(const QString &text, Merge merge);
    void closeStep();
    void documentChanged();
    void takeStep();
    void restore(const PageDocument::Page &page);

    friend class PageStep;

    PageDocument &m_document;
    QUndoStack m_stack;
    PageDocument::Page m_baseline; // the page as the last step left it
    int m_depth = 0;               // open Step scopes
    QString m_text;                // of the outermost open scope
    Merge m_merge = Merge::Never;
    quint64 m_gesture = 0;
    bool m_commitPending = false;
    bool m_restoring = false;
};
