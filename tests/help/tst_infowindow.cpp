#include "help/infowindow.h"
#include "platform/windowslot.h"
#include "support/find.h"
#include "support/modalanswerer.h"

#include <QClipboard>
#include <QMenu>
#include <QTextBlock>
#include <QtTest>

// The read-only information window, shown modally over an owner.
class tst_InfoWindow : public QObject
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
    // The text box of the window, found by its name.
    InfoTextBox *textBox() { return child<InfoTextBox>(&*info, QStringLiteral("txtInfo")); }

    QWidget *owner = nullptr;
    // The window as its opener holds it: created on first use, destroyed by its close box.
    WindowSlot<InfoWindow> info{[] { return new InfoWindow; }};
};

void tst_InfoWindow::init()
{
    owner = new QWidget;
    owner->setGeometry(200, 150, 500, 400);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
}

void tst_InfoWindow::cleanup()
{
    info.destroy();
    delete owner;
}

void tst_InfoWindow::escapeHidesAndKeepsTextAndCaption()
{
    struct Seen
    {
        QString caption;
        bool shownOnTop = false;
        QPoint centre;
    } first, second, third;
    auto answer = [this](Seen &seen) {
        return [this, &seen](QWidget *dialog) {
            seen.caption = dialog->windowTitle();
            seen.shownOnTop = dialog == &*info && info->isModal();
            seen.centre = dialog->frameGeometry().center();
            QTest::keyClick(textBox(), Qt::Key_Escape);
        };
    };

    // GIVEN a text put into the window
    info->setText(QStringLiteral("Line one\r\nLine two"));

    // WHEN it is shown three times, with a caption only the second time
    ModalAnswerer::answerNext(answer(first));
    info->display(owner);
    ModalAnswerer::answerNext(answer(second));
    info->display(owner, QStringLiteral("Licence"));
    ModalAnswerer::answerNext(answer(third));
    info->display(owner);

    // THEN each showing was modal and centred on the owner, the caption kept from use to use,
    // and Escape only hid the window
    QVERIFY(first.shownOnTop);
    QCOMPARE(first.caption, QStringLiteral("Information"));
    QCOMPARE(second.caption, QStringLiteral("Licence"));
    QCOMPARE(third.caption, QStringLiteral("Licence"));
    QVERIFY((first.centre - owner->frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(info.isLoaded());
    QVERIFY(!info->isVisible());
    QCOMPARE(info->text(), QStringLiteral("Line one\r\nLine two"));
    QCOMPARE(info->windowTitle(), QStringLiteral("Licence"));
}

void tst_InfoWindow::enterDoesNothing()
{
    info->setText(QStringLiteral("Some text"));
    bool visibleAfterEnter = false;
    ModalAnswerer::answerNext([&](QWidget *) {
        QTest::keyClick(textBox(), Qt::Key_Return);
        QTest::keyClick(textBox(), Qt::Key_Enter);
        QTest::keyClick(&*info, Qt::Key_Return);
        visibleAfterEnter = info->isVisible();
        info->hide();
    });
    info->display(owner);
    QVERIFY(visibleAfterEnter);
    QCOMPARE(info->text(), QStringLiteral("Some text"));
}

void tst_InfoWindow::textIsSelectableAndCopyableButNotEditable()
{
    const QString text = QStringLiteral("<STYLE>\r\n  Body {color:#000000}\r\n</STYLE>");
    info->setText(text);
    info->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*info));
    InfoTextBox *box = textBox();
    box->setFocus();

    // CR LF line ends show as lines, and the text comes back as it was given.
    QCOMPARE(box->document()->blockCount(), 3);
    QCOMPARE(box->document()->findBlockByNumber(1).text(), QStringLiteral("  Body {color:#000000}"));

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(info->text(), text);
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

void tst_InfoWindow::closeBoxDestroysTheWindow()
{
    info->setText(QStringLiteral("Gone"));
    ModalAnswerer::answerNext([](QWidget *dialog) { dialog->close(); });
    info->display(owner, QStringLiteral("Release Notes"));
    QTRY_VERIFY(!info.isLoaded());

    // The next use creates it anew.
    QCOMPARE(info->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(info->text(), QString());
}

QTEST_MAIN(tst_InfoWindow)
#include "tst_infowindow.moc"
