// Mouse events go through the window system, as a user's do: a pressed control keeps the
// pointer until the release, wherever the release happens.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/mainform.h"
#include "app/previewlabel.h"

#include "core/datafiles.h"
#include "platform/datadirectory.h"
#include "platform/textbox.h"
#include "support/startfiles.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Dragging colours between the elements of the page preview.
class tst_ColorDrag : public QObject
{
    Q_OBJECT

private slots:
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
    std::unique_ptr<MainForm> form;
    QTemporaryDir dataDir;

    static QPoint middle(const QWidget *widget) { return widget->rect().center(); }
    // A spot of the preview below its lines of text.
    QPoint bare() const { return QPoint(10, form->PicBG->height() - 6); }
    // Presses on a control, moves onto another and releases there; the middle of each unless
    // the points are given.
    static void drag(QWidget *from, QWidget *to, Qt::MouseButton button, QPoint fromAt = {}, QPoint toAt = {})
    {
        const QPoint start = fromAt.isNull() ? middle(from) : fromAt;
        const QPoint end = from->mapFromGlobal(to->mapToGlobal(toAt.isNull() ? middle(to) : toAt));
        QTest::mousePress(from, button, {}, start);
        QTest::mouseMove(from, end);
        QTest::mouseRelease(from, button, {}, end);
    }
    void holdShift() { QTest::keyPress(form->PicBG, Qt::Key_Shift, Qt::ShiftModifier); }
};

void tst_ColorDrag::initTestCase()
{
    QVERIFY(dataDir.isValid());
    SetDataDirectory(dataDir.path());
    QVERIFY(WriteStartFiles(dataDir.path()));
}

void tst_ColorDrag::init()
{
    form = std::make_unique<MainForm>();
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
    drag(form->LblLink, form->LblText, Qt::LeftButton);

    QCOMPARE(form->document().scheme().Text.Tag, QStringLiteral("#0000FF"));
    QCOMPARE(form->LblText->ForeColor(), 0xFF0000);
    QVERIFY(form->OptText->isChecked());
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("0000FF"));
    QVERIFY(form->TxtBodyTag->Text().contains(QStringLiteral(" text=\"#0000FF\"")));
    QCOMPARE(form->document().scheme().Link.Tag, QStringLiteral("#0000FF"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void tst_ColorDrag::middleButtonDragNeedsNoKey()
{
    drag(form->LblALink, form->lblHover, Qt::MiddleButton);
    QVERIFY(form->optHover->isChecked());
    QCOMPARE(form->document().scheme().Hover.Tag, QStringLiteral("#FF0000"));

    drag(form->LblVlink, form->lblHover, Qt::MiddleButton);
    QCOMPARE(form->document().scheme().Hover.Tag, QStringLiteral("#800080"));
    QCOMPARE(form->lblHover->ForeColor(), 0x800080);
}

void tst_ColorDrag::dropOnThePreviewGivesTheBackground()
{
    drag(form->LblVlink, form->PicBG, Qt::MiddleButton, {}, bare());

    QVERIFY(form->OptBG->isChecked());
    QCOMPARE(form->document().scheme().BG.Tag, QStringLiteral("#800080"));
    QCOMPARE(form->PicBG->BackColor(), 0x800080);
    QVERIFY(form->TxtBodyTag->Text().startsWith(QStringLiteral("<Body bgcolor=\"#800080\"")));
}

void tst_ColorDrag::dropOnItselfChangesNothing()
{
    const PageScheme before = form->document().scheme();
    form->HTMLTAG->setText(QStringLiteral("X")); // the refresh writes the selected digits back
    drag(form->LblLink, form->LblLink, Qt::MiddleButton);

    QVERIFY(form->OptLink->isChecked());
    QCOMPARE(form->HTMLTAG->text(), QStringLiteral("0000FF"));
    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG})
        QCOMPARE(form->document().scheme()[element].Tag, before[element].Tag);
}

void tst_ColorDrag::pressWithoutShiftOnlySelects()
{
    drag(form->LblLink, form->LblText, Qt::LeftButton);
    QVERIFY(form->OptLink->isChecked());
    QCOMPARE(form->document().scheme().Text.Tag, QStringLiteral("#000000"));

    // A right press selects too, and with no named colours offers no menu.
    QTest::mouseClick(form->LblVlink, Qt::RightButton, {}, middle(form->LblVlink));
    QVERIFY(form->OptVlink->isChecked());
    QCOMPARE(form->document().scheme().Text.Tag, QStringLiteral("#000000"));
}

void tst_ColorDrag::ctrlAltMovesThePreview()
{
    const QPoint home = form->PicBG->pos();
    QTest::keyPress(form->PicBG, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    // Points of the window, which stays where it is while the preview moves.
    const QPoint pressed = form->PicBG->mapTo(form.get(), bare());
    QTest::mousePress(form.get(), Qt::LeftButton, {}, pressed);
    QTest::mouseMove(form.get(), pressed + QPoint(20, 5));
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, pressed + QPoint(20, 5));
    QCOMPARE(form->PicBG->pos(), home + QPoint(20, 5));
    QVERIFY(form->OptBG->isChecked());
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // With Shift held as well, the press drags the background's colour instead.
    QTest::keyPress(form->PicBG, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QPoint moved = form->PicBG->pos();
    drag(form->PicBG, form->LblALink, Qt::LeftButton, bare());
    QCOMPARE(form->PicBG->pos(), moved);
    QCOMPARE(form->document().scheme().Alink.Tag, QStringLiteral("#FFFFFF"));
}

void tst_ColorDrag::releasedModifierNeedsANewShift()
{
    QTest::keyPress(form->PicBG, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyPress(form->PicBG, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyRelease(form->PicBG, Qt::Key_Control, Qt::ShiftModifier);
    QVERIFY(!form->modifierKeys().shift);

    drag(form->LblLink, form->LblText, Qt::LeftButton);
    QCOMPARE(form->document().scheme().Text.Tag, QStringLiteral("#000000"));
}

QTEST_MAIN(tst_ColorDrag)
#include "tst_colordrag.moc"
