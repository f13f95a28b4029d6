// Mouse events go through the window system, as a user's do: a pressed control keeps the
// pointer until the release, wherever the release happens.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainwindow.h"

#include "core/datafiles.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Dragging colours between the elements of the page preview.
class tst_ColorDrag : public QObject
{
    Q_OBJECT

private slots:
    // Drives a main window through real mouse and key events to check how colours are dragged
    // between the preview's labels and the preview itself. initTestCase prepares one data
    // directory with start files, and every test's window reads from it. init then builds a fresh
    // window for each test and cleanup destroys it, so each test begins from the start scheme:
    // text #000000, link #0000FF, vlink #800080, alink #FF0000, background #FFFFFF. The drag and
    // holdShift helpers produce the gestures, and the checks read the page scheme, the labels, the
    // radio buttons and the body tag.
    void initTestCase();
    void init();
    void cleanup();

    void shiftDragFromLinkToText();
    void middleButtonDragNeedsNoKey();
    void dropOnThePreviewGivesTheBackground();
    void dropOnItselfChangesNothing();
    void pressWithoutShiftOnlySelects();
    void ctrlAltMovesThePreview();
    void releasedModifierNeedsANewShift();

private:
    std::unique_ptr<MainWindow> form;
    // A plain member, so the directory lives as long as the test object and outlasts every window
    // that reads from it.
    QTemporaryDir dataDir;

    static QPoint middle(const QWidget *widget) { return widget->rect().center(); }
    // A spot of the preview below its lines of text.
    QPoint bare() const { return QPoint(10, child<QWidget>(form, "PicBG")->height() - 6); }
    // Presses on a control, moves onto another and releases there; the middle of each unless
    // the points are given.
    static void drag(QWidget *from, QWidget *to, Qt::MouseButton button, QPoint fromAt = {}, QPoint toAt = {})
    {
        // A null point stands for "not given", so a drag cannot start at exactly (0,0) of a
        // control; it starts in the middle instead.
        const QPoint start = fromAt.isNull() ? middle(from) : fromAt;
        // All three events go to the source control, so the target point is mapped into the
        // source's coordinates through global ones, while the window system decides what lies
        // under it.
        const QPoint end = from->mapFromGlobal(to->mapToGlobal(toAt.isNull() ? middle(to) : toAt));
        QTest::mousePress(from, button, {}, start);
        QTest::mouseMove(from, end);
        QTest::mouseRelease(from, button, {}, end);
    }
    // Only a press is sent, never a release, so the window counts Shift as held until some later
    // key event says otherwise.
    void holdShift() { QTest::keyPress(child<QWidget>(form, "PicBG"), Qt::Key_Shift, Qt::ShiftModifier); }
};

void tst_ColorDrag::initTestCase()
{
    QVERIFY(dataDir.isValid());
    // The start files are written once for the whole run, not once per test.
    setDataDirectory(dataDir.path());
    QVERIFY(writeStartFiles(dataDir.path()));
}

void tst_ColorDrag::init()
{
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_ColorDrag::cleanup()
{
    form.reset();
}

void tst_ColorDrag::shiftDragFromLinkToText()
{
    holdShift();
    drag(child<QWidget>(form, "LblLink"), child<QWidget>(form, "LblText"), Qt::LeftButton);

    // The text element takes the link's colour, while the link itself keeps #0000FF (checked
    // below): the drag copies, it does not swap.
    QCOMPARE(pageScheme(*form).text.tag, QStringLiteral("#0000FF"));
    QCOMPARE(foreColor(child<QWidget>(form, "LblText")), 0xFF0000);
    QVERIFY(child<QRadioButton>(form, "OptText")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("0000FF"));
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral(" text=\"#0000FF\"")));
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#0000FF"));
    // No override cursor may be left behind once the drag has ended.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void tst_ColorDrag::middleButtonDragNeedsNoKey()
{
    drag(child<QWidget>(form, "LblALink"), child<QWidget>(form, "lblHover"), Qt::MiddleButton);
    QVERIFY(child<QRadioButton>(form, "optHover")->isChecked());
    QCOMPARE(pageScheme(*form).hover.tag, QStringLiteral("#FF0000"));

    drag(child<QWidget>(form, "LblVlink"), child<QWidget>(form, "lblHover"), Qt::MiddleButton);
    QCOMPARE(pageScheme(*form).hover.tag, QStringLiteral("#800080"));
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0x800080);
}

void tst_ColorDrag::dropOnThePreviewGivesTheBackground()
{
    // bare() aims at a spot of the preview that no text label covers, so the drop lands on the
    // background.
    drag(child<QWidget>(form, "LblVlink"), child<QWidget>(form, "PicBG"), Qt::MiddleButton, {}, bare());

    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#800080"));
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0x800080);
    QVERIFY(bodyTag(form.get()).startsWith(QStringLiteral("<Body bgcolor=\"#800080\"")));
}

void tst_ColorDrag::dropOnItselfChangesNothing()
{
    const PageScheme before = pageScheme(*form);
    child<QLineEdit>(form, "HTMLTAG")->setText(QStringLiteral("X")); // the refresh writes the selected digits back
    drag(child<QWidget>(form, "LblLink"), child<QWidget>(form, "LblLink"), Qt::MiddleButton);

    QVERIFY(child<QRadioButton>(form, "OptLink")->isChecked());
    // The X being replaced by the link's digits shows that a drop onto the source itself still
    // refreshes the fields.
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("0000FF"));
    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG})
        QCOMPARE(pageScheme(*form)[element].tag, before[element].tag);
}

void tst_ColorDrag::pressWithoutShiftOnlySelects()
{
    // Without Shift and with the left button, the press only selects the source; the target's
    // colour stays #000000.
    drag(child<QWidget>(form, "LblLink"), child<QWidget>(form, "LblText"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(form, "OptLink")->isChecked());
    QCOMPARE(pageScheme(*form).text.tag, QStringLiteral("#000000"));

    // A right press selects too, and with no named colours offers no menu.
    QTest::mouseClick(child<QWidget>(form, "LblVlink"), Qt::RightButton, {}, middle(child<QWidget>(form, "LblVlink")));
    QVERIFY(child<QRadioButton>(form, "OptVlink")->isChecked());
    QCOMPARE(pageScheme(*form).text.tag, QStringLiteral("#000000"));
}

void tst_ColorDrag::ctrlAltMovesThePreview()
{
    const QPoint home = child<QWidget>(form, "PicBG")->pos();
    QTest::keyPress(child<QWidget>(form, "PicBG"), Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    // Points of the window, which stays where it is while the preview moves.
    const QPoint pressed = child<QWidget>(form, "PicBG")->mapTo(form.get(), bare());
    QTest::mousePress(form.get(), Qt::LeftButton, {}, pressed);
    QTest::mouseMove(form.get(), pressed + QPoint(20, 5));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, pressed + QPoint(20, 5));
    // The preview moves by exactly the pointer's travel, 20 right and 5 down.
    QCOMPARE(child<QWidget>(form, "PicBG")->pos(), home + QPoint(20, 5));
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // With Shift held as well, the press drags the background's colour instead.
    QTest::keyPress(child<QWidget>(form, "PicBG"), Qt::Key_Shift,
                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QPoint moved = child<QWidget>(form, "PicBG")->pos();
    // Pressing on a bare spot of the preview takes the background's colour, #FFFFFF at the start,
    // and drops it on the active link.
    drag(child<QWidget>(form, "PicBG"), child<QWidget>(form, "LblALink"), Qt::LeftButton, bare());
    // While Shift is held, the preview stays where the first move left it.
    QCOMPARE(child<QWidget>(form, "PicBG")->pos(), moved);
    QCOMPARE(pageScheme(*form).alink.tag, QStringLiteral("#FFFFFF"));
}

void tst_ColorDrag::releasedModifierNeedsANewShift()
{
    QTest::keyPress(child<QWidget>(form, "PicBG"), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyPress(child<QWidget>(form, "PicBG"), Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
    // The Control release still carries ShiftModifier, yet the window must no longer count Shift
    // as held.
    QTest::keyRelease(child<QWidget>(form, "PicBG"), Qt::Key_Control, Qt::ShiftModifier);
    QVERIFY(!heldKeys(*form).shift);

    // With no fresh Shift press, the left drag only selects, as in pressWithoutShiftOnlySelects.
    drag(child<QWidget>(form, "LblLink"), child<QWidget>(form, "LblText"), Qt::LeftButton);
    QCOMPARE(pageScheme(*form).text.tag, QStringLiteral("#000000"));
}

QTEST_MAIN(tst_ColorDrag)
#include "tst_colordrag.moc"
