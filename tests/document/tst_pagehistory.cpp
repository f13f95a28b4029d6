/*
 * Checks PageHistory against a PageDocument. A named Step groups every document change made while
 * it exists into one undo entry. Gestures merge repeated edits into one entry. A change made
 * outside any Step becomes its own entry once the event loop runs. A step with no net change
 * pushes nothing. Each test loads the same six-colour page, creates the history after any
 * selection it needs, then checks the undo stack's count and texts and compares whole pages before
 * and after undo and redo.
 */
#include "document/pagehistory.h"

#include <QtTest>

// Undo and redo of the page, on the document alone.
class tst_PageHistory : public QObject
{
    Q_OBJECT

private slots:
    void undoBringsBackThePageAsWritten();
    void gestureIsOneStep_data();
    void gestureIsOneStep();
    void changeOutsideAnActionIsAStepOfItsOwn();
    void nothingChangedPushesNothing();
    void stepLimit();
};

namespace {

// Tags as a stored scheme writes them (lower case), which a refresh would rewrite.
void loadPage(PageDocument &document)
{
    // Lower-case hex without "#"; after undo the Link tag reads "#0000ff", so the page the history
    // restores is the refreshed form, not these raw strings.
    document.loadElement(Element::BG, QStringLiteral("ffffff"));
    document.loadElement(Element::Text, QStringLiteral("000000"));
    document.loadElement(Element::Link, QStringLiteral("0000ff"));
    document.loadElement(Element::Vlink, QStringLiteral("800080"));
    document.loadElement(Element::Alink, QStringLiteral("ff0000"));
    document.loadElement(Element::Hover, QStringLiteral("ff8000"));
    document.refresh();
}

// Runs action as one user action named text.
template <class Action> void inStep(PageHistory &history, const QString &text, Action action)
{
    // The step lives until inStep returns, so every change action makes falls inside it and counts
    // as one entry by then.
    PageHistory::Step step(history, text);
    action();
}

} // namespace

void tst_PageHistory::undoBringsBackThePageAsWritten()
{
    PageDocument document;
    loadPage(document);
    // Selected before the history exists, so the selection belongs to the starting state and undo
    // must leave it on Text.
    document.select(Element::Text);
    PageHistory history(document);
    const PageDocument::Page before = document.page();

    inStep(history, QStringLiteral("Paste Scheme"), [&] {
        document.setElementColor(Element::Link, QStringLiteral("123456"));
        document.setHoverStyle(HoverStyle{true, false, true, Rgb{0, 255, 0}});
        document.setTextBold(true);
        // Four different kinds of change inside one step still make a single entry.
        document.setPicture(QStringLiteral("/site/tile.gif"), QImage(2, 2, QImage::Format_RGB32));
    });
    const PageDocument::Page after = document.page();
    QCOMPARE(history.stack().count(), 1);
    QCOMPARE(history.stack().undoText(), QStringLiteral("Paste Scheme"));

    // The spy is attached after the step, so it counts only the undo's refreshes: one for the
    // whole step, not one per change.
    QSignalSpy refreshed(&document, &PageDocument::refreshed);
    history.stack().undo();
    QVERIFY(document.page() == before);
    QCOMPARE(document.scheme()[Element::Link].tag, QStringLiteral("#0000ff"));
    QCOMPARE(document.selectedElement(), std::optional(Element::Text));
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(!history.stack().canUndo());

    history.stack().redo();
    QVERIFY(document.page() == after);
    // Undoing and redoing pushed nothing of its own.
    QCOMPARE(history.stack().count(), 1);
}

void tst_PageHistory::gestureIsOneStep_data()
{
    QTest::addColumn<QList<int>>("values"); // red, one change each
    QTest::addColumn<bool>("newGesture");   // between the first change and the others
    QTest::addColumn<int>("steps");

    QTest::newRow("a drag") << QList<int>{10, 20, 30} << false << 1;
    // startGesture before the second change splits the edits: 10 alone, then 20 and 30 together,
    // giving two entries.
    QTest::newRow("two drags") << QList<int>{10, 20, 30} << true << 2;
    // Back where it began: nothing to undo.
    QTest::newRow("a drag there and back") << QList<int>{10, 255} << false << 0;
}

void tst_PageHistory::gestureIsOneStep()
{
    QFETCH(QList<int>, values);
    QFETCH(bool, newGesture);
    QFETCH(int, steps);
    PageDocument document;
    loadPage(document);
    document.select(Element::BG);
    PageHistory history(document);
    const PageDocument::Page before = document.page();

    history.startGesture();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i == 1 && newGesture)
            history.startGesture();
        // With empty text the entry is named after what changed: "Background Color" for the
        // selected BG.
        PageHistory::Step step(history, {}, PageHistory::Merge::WithinGesture);
        // Component 0 is the red value of BG, which starts at 255 from "ffffff", so the row 10,
        // 255 ends where it began.
        document.setComponent(0, values[i]);
    }
    QCOMPARE(history.stack().count(), steps);
    if (steps == 0)
        return;
    QCOMPARE(history.stack().undoText(), QStringLiteral("Background Color"));
    // Undoes every entry, one or two, so the page must match the one from before the first change.
    while (history.stack().canUndo())
        history.stack().undo();
    QVERIFY(document.page() == before);
}

// A colour that arrives later (a screen pick) is a step when control returns to the event loop,
// named after what it changed; an action that starts before then does not take it in.
void tst_PageHistory::changeOutsideAnActionIsAStepOfItsOwn()
{
    PageDocument document;
    loadPage(document);
    document.select(Element::Vlink);
    PageHistory history(document);

    // Made with no Step open, so it waits; Reset does not take it in, and it becomes its own
    // entry, "Visited Link Color", ahead of Reset.
    document.setEditedColor(QColor(1, 2, 3));
    inStep(history, QStringLiteral("Reset"),
           [&] { document.setElementColor(Element::Text, QStringLiteral("FFFFFF")); });
    QCOMPARE(history.stack().count(), 2);
    QCOMPARE(history.stack().text(0), QStringLiteral("Visited Link Color"));
    QCOMPARE(history.stack().text(1), QStringLiteral("Reset"));

    document.setEditedColor(QColor(4, 5, 6));
    QCOMPARE(history.stack().count(), 2);
    // The waiting entry appears only once the event loop runs, which QTRY_COMPARE allows while it
    // polls.
    QTRY_COMPARE(history.stack().count(), 3);
    QCOMPARE(history.stack().undoText(), QStringLiteral("Text Color"));
}

void tst_PageHistory::nothingChangedPushesNothing()
{
    PageDocument document;
    loadPage(document);
    PageHistory history(document);

    // Selecting an element alone pushes no entry.
    inStep(history, QStringLiteral("Select"), [&] { document.select(Element::Link); });
    // "0000FF" differs from the loaded "0000ff" only in case, and pushes nothing.
    inStep(history, QStringLiteral("Same colour"),
           [&] { document.setElementColor(Element::Link, QStringLiteral("0000FF")); });
    // Lets any change waiting for the event loop be pushed before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(history.stack().count(), 0);
    QVERIFY(!history.stack().canUndo());
}

void tst_PageHistory::stepLimit()
{
    PageDocument document;
    loadPage(document);
    document.select(Element::BG);
    PageHistory history(document);
    // Red alternates 0, 1, 0 and so on, starting from 255, so every step changes the page; after
    // StepLimit + 5 steps the count stops at StepLimit.
    for (int i = 0; i < PageHistory::StepLimit + 5; ++i)
        inStep(history, QStringLiteral("Step"), [&] { document.setComponent(0, i % 2); });
    QCOMPARE(history.stack().count(), PageHistory::StepLimit);
}

QTEST_MAIN(tst_PageHistory)
#include "tst_pagehistory.moc"
