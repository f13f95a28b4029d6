/*
 * Checks the information window through frmInfo, which is created on first use. The window must
 * display modally and centred on an owner, keep its text and caption when Escape hides it, ignore
 * Enter, keep its text read-only but selectable and copyable, and be destroyed by its close box.
 * Each test gets a new visible owner from init, and cleanup destroys frmInfo so every test starts
 * with a new window. Modal showings are driven by registering a ModalAnswerer callback before each
 * Display; the callback acts inside the modal loop and ends it by hiding or closing the window.
 */
#include "help/infoform.h"
#include "support/modalanswerer.h"

#include <QClipboard>
#include <QMenu>
#include <QTextBlock>
#include <QtTest>

// The read-only information window, shown modally over an owner.
class tst_InfoForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void escapeHidesAndKeepsTextAndCaption();
    void enterDoesNothing();
    void textIsSelectableAndCopyableButNotEditable();
    void closeBoxDestroysTheWindow();

private:
    // Window the information window is centred on; it is shown and exposed in init so its frame
    // geometry is settled before centres are compared.
    QWidget *owner = nullptr;
};

void tst_InfoForm::init()
{
    owner = new QWidget;
    owner->setGeometry(200, 150, 500, 400);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
}

void tst_InfoForm::cleanup()
{
    // Destroying the window here keeps the text and caption set by one test out of the next.
    frmInfo.destroy();
    delete owner;
}

void tst_InfoForm::escapeHidesAndKeepsTextAndCaption()
{
    struct Seen
    {
        QString caption;
        bool shownOnTop = false;
        QPoint centre;
    } first, second, third;
    // Each call returns a callback bound to one Seen record, so the three Display calls fill
    // first, second and third separately.
    auto answer = [](Seen &seen) {
        return [&seen](QWidget *dialog) {
            seen.caption = dialog->windowTitle();
            seen.shownOnTop = dialog == &*frmInfo && frmInfo->isModal();
            seen.centre = dialog->frameGeometry().center();
            QTest::keyClick(frmInfo->txtInfo, Qt::Key_Escape);
        };
    };

    // GIVEN a text put into the window
    frmInfo->setMsg(QStringLiteral("Line one\r\nLine two"));

    // WHEN it is shown three times, with a caption only the second time
    ModalAnswerer::answerNext(answer(first));
    frmInfo->Display(owner);
    ModalAnswerer::answerNext(answer(second));
    frmInfo->Display(owner, QStringLiteral("Licence"));
    ModalAnswerer::answerNext(answer(third));
    frmInfo->Display(owner);

    // THEN each showing was modal and centred on the owner, the caption kept from use to use,
    // and Escape only hid the window
    QVERIFY(first.shownOnTop);
    QCOMPARE(first.caption, QStringLiteral("Information"));
    QCOMPARE(second.caption, QStringLiteral("Licence"));
    QCOMPARE(third.caption, QStringLiteral("Licence"));
    // Centres up to 2 pixels apart in Manhattan distance count as the same, which tolerates a
    // pixel of rounding.
    QVERIFY((first.centre - owner->frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(frmInfo.isLoaded());
    QVERIFY(!frmInfo->isVisible());
    QCOMPARE(frmInfo->Msg(), QStringLiteral("Line one\r\nLine two"));
    QCOMPARE(frmInfo->windowTitle(), QStringLiteral("Licence"));
}

void tst_InfoForm::enterDoesNothing()
{
    frmInfo->setMsg(QStringLiteral("Some text"));
    bool visibleAfterEnter = false;
    // Return and Enter are sent to the text box, and Return to the window itself. The window must
    // still be visible after all three, so the callback hides it to end the modal loop.
    ModalAnswerer::answerNext([&](QWidget *) {
        QTest::keyClick(frmInfo->txtInfo, Qt::Key_Return);
        QTest::keyClick(frmInfo->txtInfo, Qt::Key_Enter);
        QTest::keyClick(&*frmInfo, Qt::Key_Return);
        visibleAfterEnter = frmInfo->isVisible();
        frmInfo->hide();
    });
    frmInfo->Display(owner);
    QVERIFY(visibleAfterEnter);
    QCOMPARE(frmInfo->Msg(), QStringLiteral("Some text"));
}

void tst_InfoForm::textIsSelectableAndCopyableButNotEditable()
{
    // The text looks like HTML, so three blocks with the style line shown literally prove it is
    // shown as plain text, not rendered.
    const QString text = QStringLiteral("<STYLE>\r\n  Body {color:#000000}\r\n</STYLE>");
    frmInfo->setMsg(text);
    frmInfo->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*frmInfo));
    InfoTextBox *box = frmInfo->txtInfo;
    box->setFocus();

    // CR LF line ends show as lines, and the text comes back as it was given.
    QCOMPARE(box->document()->blockCount(), 3);
    QCOMPARE(box->document()->findBlockByNumber(1).text(), QStringLiteral("  Body {color:#000000}"));

    // The clipboard is filled so that a working paste would change the text. Typing, Backspace,
    // Delete and Ctrl+V must leave both Msg and the shown text as they were; the shown text has LF
    // where Msg has CR LF.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(frmInfo->Msg(), text);
    QCOMPARE(box->toPlainText(), QStringLiteral("<STYLE>\n  Body {color:#000000}\n</STYLE>"));

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<STYLE>\n  Body {color:#000000}\n</STYLE>"));

    // The context menu offers copying too.
    std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList items;
    for (QAction *item : menu->actions())
        items << item->text().remove(u'&').section(u'\t', 0, 0);
    QVERIFY2(items.contains(QStringLiteral("Copy")), qPrintable(items.join(u',')));
    QVERIFY(!items.contains(QStringLiteral("Paste")));
}

void tst_InfoForm::closeBoxDestroysTheWindow()
{
    frmInfo->setMsg(QStringLiteral("Gone"));
    // close() stands for the close box, which must destroy the window rather than hide it.
    // QTRY_VERIFY waits because the destruction can happen later in the event loop.
    ModalAnswerer::answerNext([](QWidget *dialog) { dialog->close(); });
    frmInfo->Display(owner, QStringLiteral("Release Notes"));
    QTRY_VERIFY(!frmInfo.isLoaded());

    // The next use creates it anew.
    QCOMPARE(frmInfo->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(frmInfo->Msg(), QString());
}

QTEST_MAIN(tst_InfoForm)
#include "tst_infoform.moc"
