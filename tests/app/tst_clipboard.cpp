#include <QAccessible>
#include "app/mainwindow.h"
#include "document/pagedocument.h"

#include "core/datafiles.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Copying the colour code and the body tag, and the menus that serve copying.
class tst_Clipboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colourCode_data();
    void colourCode();
    void bodyTagFromAFieldWithTheFocus();
    void copyButtonWithoutMenuCopiesAtOnce();
    void copyButtonMenuOffersTheCopies();
    void copyButtonMenuClosedWithoutChoice();
    void minimizeAfterEveryCopy();
    void borderOffersTheWholeEditMenu();
    void longPasteIsReadBesideTheWindow();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;

    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    static QStringList visibleItems(const QMenu *menu)
    {
        QStringList items;
        for (const QAction *item : menu->actions()) {
            if (item->isVisible())
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return items;
    }
};

void tst_Clipboard::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void tst_Clipboard::cleanup()
{
    form.reset();
}

void tst_Clipboard::colourCode_data()
{
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("code");

    QTest::newRow("orange") << QList<int>{255, 128, 0} << QStringLiteral("#FF8000");
    QTest::newRow("black") << QList<int>{0, 0, 0} << QStringLiteral("#000000");
    QTest::newRow("small values keep their zero") << QList<int>{1, 10, 15} << QStringLiteral("#010A0F");
}

void tst_Clipboard::colourCode()
{
    QFETCH(QList<int>, rgb);
    QFETCH(QString, code);

    child<QRadioButton>(form, "OptLink")->setChecked(true);
    for (int i = 0; i < 3; ++i)
        child<QScrollBar>(form, colorBarName(i))->setValue(rgb[i]);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), code);
    QVERIFY(!form->isMinimized());
    // The window says what the copy put on the clipboard, for a moment.
    const auto *notice = child<QLabel>(form, "lblNotice");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Copied ") + code);
    QVERIFY(form->rect().contains(notice->geometry()));
    QVERIFY(child<QTimer>(notice, "noticeTimer")->isActive());
    // A screen reader hears it as a notification, which it speaks.
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(notice));
    QVERIFY(heard);
    QCOMPARE(heard->role(), QAccessible::Notification);
    QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("Copied ") + code);
}

void tst_Clipboard::bodyTagFromAFieldWithTheFocus()
{
    child<QLineEdit>(form, "HTMLTAG")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QLineEdit>(form, "HTMLTAG"), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("<Body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                                         "vlink=\"#800080\" alink=\"#FF0000\">"));
    QCOMPARE(child<QLabel>(form, "lblNotice")->text(), QStringLiteral("Copied the body tag"));

    // Ctrl+C in a text field copies the colour code, not the field's selection.
    child<QLineEdit>(form, "txtRed")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(child<QLineEdit>(form, "txtRed"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("#FFFFFF"));
}

void tst_Clipboard::copyButtonWithoutMenuCopiesAtOnce()
{
    child<QRadioButton>(form, "OptText")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(form, "CmdCopytoClipBrd"), Qt::LeftButton);
    QCOMPARE(clipboard(), QStringLiteral("#000000"));
    // The preview is the window's focus widget (the window itself may not be the active one here).
    QTRY_COMPARE(form->focusWidget(), static_cast<QWidget *>(child<QWidget>(form, "PicBG")));
}

void tst_Clipboard::copyButtonMenuOffersTheCopies()
{
    changePreferences(*form, [](SettingsRecord &record) { record.showCopyMenu = 1; });
    QStringList offered;
    ModalAnswerer::answerNext([&offered](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        offered = visibleItems(menu);
        for (QAction *item : menu->actions()) {
            if (item->objectName() == QStringLiteral("MnuCopyBodyTag"))
                item->trigger();
        }
        menu->close();
    });
    QTest::mouseClick(child<QPushButton>(form, "CmdCopytoClipBrd"), Qt::LeftButton);

    QCOMPARE(offered,
             QStringList({QStringLiteral("&Copy Color Code to Clipboard"),
                          QStringLiteral("Copy &Body tag to Clipboard"), QStringLiteral("Copy &Style for Page")}));
    QCOMPARE(clipboard(), bodyTag(form.get()));
    QCOMPARE(visibleItems(child<QMenu>(form, "MnuEdit")).size(), 11);
    // The preview is the window's focus widget (the window itself may not be the active one here).
    QTRY_COMPARE(form->focusWidget(), static_cast<QWidget *>(child<QWidget>(form, "PicBG")));
}

void tst_Clipboard::copyButtonMenuClosedWithoutChoice()
{
    changePreferences(*form, [](SettingsRecord &record) { record.showCopyMenu = 1; });
    changePreferences(*form, [](SettingsRecord &record) { record.minimizeAfterCopy = 1; });
    ModalAnswerer::answerNext([](QWidget *popup) { popup->close(); });
    QTest::mouseClick(child<QPushButton>(form, "CmdCopytoClipBrd"), Qt::LeftButton);
    QCOMPARE(clipboard(), QStringLiteral("before"));
    QVERIFY(!form->isMinimized());
}

void tst_Clipboard::minimizeAfterEveryCopy()
{
    changePreferences(*form, [](SettingsRecord &record) { record.minimizeAfterCopy = 1; });
    const std::function<void()> copies[] = {
        [this] { QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier); },
        [this] { QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier); },
        [this] { QTest::mouseClick(child<QPushButton>(form, "CmdCopytoClipBrd"), Qt::LeftButton); },
    };
    for (const auto &copy : copies) {
        form->showNormal();
        QVERIFY(!form->isMinimized());
        copy();
        QVERIFY(form->isMinimized());
    }
}

void tst_Clipboard::borderOffersTheWholeEditMenu()
{
    QStringList offered;
    ModalAnswerer::answerNext([&offered](QWidget *popup) {
        offered = visibleItems(qobject_cast<QMenu *>(popup));
        popup->close();
    });
    // A spot of the frame that no control of the panel covers.
    QTest::mouseClick(child<QLabel>(form, "lblBorder"), Qt::RightButton, {},
                      QPoint(child<QLabel>(form, "lblBorder")->width() - 3, 3));
    QCOMPARE(offered.size(), 11);
    QCOMPARE(offered.first(), QStringLiteral("&Undo"));
    QCOMPARE(offered.last(), QStringLiteral("Convert &everything to Safe Colors"));

    // Other buttons open nothing.
    QTest::mouseClick(child<QLabel>(form, "lblBorder"), Qt::LeftButton, {},
                      QPoint(child<QLabel>(form, "lblBorder")->width() - 3, 3));
}

// A pasted text too long to read within a frame is read on a worker thread: the window goes on
// answering meanwhile, the colours come as one undo step, and a newer paste wins over an older one
// still being read.
void tst_Clipboard::longPasteIsReadBesideTheWindow()
{
    const auto longSheet = [](const char *background) {
        QString text = QStringLiteral("/* %1 */\n").arg(QString(70 * 1024, u'x'));
        return text + QStringLiteral("body { background: %1; color: #eeeeee }\n").arg(QLatin1String(background));
    };
    const auto background = [this] { return pageScheme(*form).bg.tag; };
    const QString before = background();

    QGuiApplication::clipboard()->setText(longSheet("#123456"));
    bool answered = false;
    bool answeredFirst = false;
    QTimer::singleShot(0, this, [&answered] { answered = true; });
    connect(
        &form->document(), &PageDocument::refreshed, this, [&] { answeredFirst = answered; }, Qt::SingleShotConnection);
    child<QAction>(form, "mnuPasteScheme")->trigger();
    QCOMPARE(background(), before); // not yet: it is being read
    QTRY_COMPARE(background(), QStringLiteral("#123456"));
    QVERIFY(answeredFirst);
    QCOMPARE(pageScheme(*form).text.tag, QStringLiteral("#EEEEEE"));
    child<QAction>(form, "mnuUndo")->trigger();
    QCOMPARE(background(), before);

    // Two pastes in a row: the second is what the page gets, also after the first has been read.
    QGuiApplication::clipboard()->setText(longSheet("#111111"));
    child<QAction>(form, "mnuPasteScheme")->trigger();
    QGuiApplication::clipboard()->setText(longSheet("#222222"));
    child<QAction>(form, "mnuPasteScheme")->trigger();
    QTRY_COMPARE(background(), QStringLiteral("#222222"));
    QTest::qWait(100);
    QCOMPARE(background(), QStringLiteral("#222222"));
}

QTEST_MAIN(tst_Clipboard)
#include "tst_clipboard.moc"
