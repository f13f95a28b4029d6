/*
 * Tests of the platform layer: option buttons that act as a group, the decoding of key presses
 * into typed characters, text boxes that select all on focus, window sizes given in twips, windows
 * created on demand, the standard dialogs, file-dialog filters and the start-up warm-ups. Modal
 * dialogs block the test until closed, so each dialog test first hands ModalAnswerer what to do
 * with the next modal window and only then makes the call that opens it. Widgets live on the stack
 * of each test, and the ones that need real input events are shown and waited for until exposed.
 */
#include "platform/dialogs.h"
#include "platform/optionbutton.h"
#include "platform/startupwarmup.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "platform/twipsgeometry.h"
#include "platform/windowslot.h"
#include "support/modalanswerer.h"

#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

class tst_Platform : public QObject
{
    Q_OBJECT

private slots:
    void optionGroupKeepsAtMostOneOn();
    void optionButtonStaysOnWhenClickedAgain();
    void typedCharacter_data();
    void typedCharacter();
    void textBoxSelectsAllOnFocus();
    void formSizeKeepsTwipsExactly();
    void windowSlotCreatesOnFirstUseAndAfterClose();
    void messageBoxAnswers();
    void colorDialogConfirmAndCancel();
    void nameFilters_data();
    void nameFilters();
    void openDialogListsWhatItsFilterMatches_data();
    void openDialogListsWhatItsFilterMatches();
    void startUpWarmUpLeavesFontsAndPicturesUsable();
};

// Checks that switchedOn fires only when a button goes from off to on, and that the group has
// already switched the others off when it does; group.selected() is nullptr while no button is on.
void tst_Platform::optionGroupKeepsAtMostOneOn()
{
    QWidget parent;
    OptionGroup group;
    OptionButton first(group, &parent), second(group, &parent);
    QStringList clicks;
    QObject::connect(&first, &OptionButton::switchedOn, [&] { clicks << QStringLiteral("first"); });
    QObject::connect(&second, &OptionButton::switchedOn, [&] {
        // The others are already off when the click handler runs.
        QVERIFY(!first.isChecked());
        clicks << QStringLiteral("second");
    });
    QCOMPARE(group.selected(), nullptr);

    first.setChecked(true);
    second.setChecked(true);
    second.setChecked(true); // already on: nothing runs
    QCOMPARE(clicks, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(group.selected(), &second);

    // Code can switch the selected button off, leaving none selected.
    second.setChecked(false);
    QCOMPARE(group.selected(), nullptr);
    QCOMPARE(clicks.size(), 2);
}

// Real mouse clicks: a second click on a button that is already on leaves it on and does not fire
// switchedOn again, so clicks stays at 1.
void tst_Platform::optionButtonStaysOnWhenClickedAgain()
{
    QWidget parent;
    parent.resize(100, 100);
    OptionGroup group;
    OptionButton button(group, &parent);
    button.setGeometry(10, 10, 20, 20);
    int clicks = 0;
    QObject::connect(&button, &OptionButton::switchedOn, [&] { ++clicks; });
    parent.show();
    // Clicks reach the button only once its window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QCOMPARE(clicks, 1);
}

// Columns: the key, modifiers and text that the key event carries, then the expected typed key and
// character. Key_unknown means the press types nothing; a null character means the key is typed
// but has no printable character, as for Backspace or Escape. Keypad Enter comes out as
// Key_Return.
void tst_Platform::typedCharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typedKey");
    QTest::addColumn<QString>("character");

    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << QStringLiteral("a") << int(Qt::Key_A) << "a";
    QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << QStringLiteral("A") << int(Qt::Key_A)
                                    << "A";
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << QStringLiteral("7") << int(Qt::Key_7) << "7";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QStringLiteral("\b")
                               << int(Qt::Key_Backspace) << QString();
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << QStringLiteral("\r") << int(Qt::Key_Return)
                            << QString();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("\r")
                                  << int(Qt::Key_Return) << QString();
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << QStringLiteral("\x1b")
                            << int(Qt::Key_Escape) << QString();
    // Chords are editing commands, and keys without a printable text type nothing.
    const int none = Qt::Key_unknown;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << QStringLiteral("\x01") << none
                            << QString();
    QTest::newRow("Alt+7") << int(Qt::Key_7) << int(Qt::AltModifier) << QStringLiteral("7") << none << QString();
    QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << QString() << none << QString();
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << QStringLiteral("\t") << none << QString();
}

void tst_Platform::typedCharacter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, typedKey);
    QFETCH(QString, character);
    // The event is built and handed straight to typedCharacter, never delivered to a widget.
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    const TypedKey typed = ::typedCharacter(&press);
    QCOMPARE(int(typed.key), typedKey);
    // The character is compared only when typesCharacter() holds, and a null string stands for
    // none.
    QCOMPARE(typed.typesCharacter() ? QString(typed.character) : QString(), character);
}

// The QLineEdit is created first so that Tab from it moves the focus to the TextBox that comes
// next in the focus chain.
void tst_Platform::textBoxSelectsAllOnFocus()
{
    QWidget window;
    window.resize(200, 80);
    QLineEdit before(&window);
    before.setGeometry(0, 0, 100, 20);
    TextBox box(&window);
    box.setGeometry(0, 30, 100, 20);
    box.setText(QStringLiteral("128"));
    MultiLineTextBox tag(&window);
    tag.setGeometry(110, 0, 80, 60);
    tag.setText(QStringLiteral("<Body>"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    before.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&before, Qt::Key_Tab);
    QVERIFY(box.hasFocus());
    QCOMPARE(box.selectedText(), QStringLiteral("128"));

    // A click that brings the focus selects the whole text too, instead of placing the caret.
    before.setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(box.hasFocus());
    QCOMPARE(box.selectedText(), QStringLiteral("128"));

    // A text edit takes mouse input through its viewport, so the click goes there, and the whole
    // tag text must come out selected.
    QTest::mouseClick(tag.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(tag.textCursor().selectedText(), QStringLiteral("<Body>"));
}

// The numbers work at 15 twips to a pixel: (5925 - 90) / 15 = 389 wide and (4080 - 675) / 15 = 227
// high, plus the 20 menu pixels given as the third argument. The outer size reads back in exact
// twips, not rounded through pixels.
void tst_Platform::formSizeKeepsTwipsExactly()
{
    QWidget window;
    TwipsGeometry size(&window);
    size.setSize(5925, 4080, 20);
    QCOMPARE(size.outerWidth(), 5925);
    QCOMPARE(size.outerHeight(), 4080);
    // The client area is 90 twips narrower and 375 + 300 twips lower; the menu bar adds its own pixels.
    QCOMPARE(window.size(), QSize(389, 227 + 20));

    // With no third argument only 375 twips come off the height: (3510 - 375) / 15 = 209.
    size.setSize(5925, 3510);
    QCOMPARE(size.outerHeight(), 3510);
    QCOMPARE(window.height(), (3510 - 375) / 15);
    // Conversion rounds to the nearest pixel: 7 / 15 ≈ 0.47 gives 0 and 8 / 15 ≈ 0.53 gives 1.
    QCOMPARE(Twips::toPixels(7), 0);
    QCOMPARE(Twips::toPixels(8), 1);
}

// Counts every construction in the static loads, so a test can see when a WindowSlot has made a
// new window.
class SampleForm : public QDialog
{
public:
    SampleForm() { ++loads; }
    static inline int loads = 0;
};

// The slot creates its window through the factory on the first use of operator->, keeps it through
// show and hide, loses it when the window is closed and creates a fresh one on the next use.
void tst_Platform::windowSlotCreatesOnFirstUseAndAfterClose()
{
    // loads is static and shared by every SampleForm, so it starts each run from zero.
    SampleForm::loads = 0;
    auto *form = new WindowSlot<SampleForm>([] { return new SampleForm; });
    QVERIFY(!form->isLoaded());

    WindowSlot<SampleForm> &slot = *form;
    slot->setWindowTitle(QStringLiteral("kept"));
    QVERIFY(slot.isLoaded());
    QVERIFY(!slot->isVisible());
    QCOMPARE(SampleForm::loads, 1);

    // Hiding keeps the window and its state.
    slot->show();
    slot->hide();
    QCOMPARE(slot->windowTitle(), QStringLiteral("kept"));
    QCOMPARE(SampleForm::loads, 1);

    // The close box destroys it; the next use creates it anew.
    slot->show();
    slot->close();
    // The window is not gone as soon as close() returns, so this waits until the slot reports it
    // unloaded.
    QTRY_VERIFY(!slot.isLoaded());
    // This use of the slot creates the second window, with an empty title again.
    QCOMPARE(slot->windowTitle(), QString());
    QCOMPARE(SampleForm::loads, 2);

    // The owner's end takes the window with it.
    QPointer<SampleForm> window = &*slot;
    // Deleting the slot destroys the window it holds, which the QPointer sees as null.
    delete form;
    QVERIFY(window.isNull());
}

// Each answer is queued before showMessage, which does not return until the box is closed; the
// button clicked decides the answer returned.
void tst_Platform::messageBoxAnswers()
{
    ModalAnswerer::clickNext(QStringLiteral("No"));
    QCOMPARE(showMessage(QStringLiteral("Are you sure?"), MessageButtons::YesNo), MessageAnswer::No);
    ModalAnswerer::clickNext(QStringLiteral("Yes"));
    QCOMPARE(showMessage(QStringLiteral("Are you sure?"), MessageButtons::YesNo), MessageAnswer::Yes);

    QString title;
    // answerNext gets the dialog itself, so the title can be read before OK is clicked.
    ModalAnswerer::answerNext([&title](QWidget *dialog) {
        title = dialog->windowTitle();
        ModalAnswerer::clickButton(dialog, QStringLiteral("OK"));
    });
    QCOMPARE(showMessage(QStringLiteral("Done")), MessageAnswer::Ok);
    QCOMPARE(title, QStringLiteral("Chromaset"));
}

// chooseColor opens the dialog on the colour it is given and returns the chosen colour when
// accepted, or nullopt when rejected even if the colour was changed first.
void tst_Platform::colorDialogConfirmAndCancel()
{
    QColor offered;
    ModalAnswerer::answerNext([&offered](QWidget *window) {
        auto *colors = qobject_cast<QColorDialog *>(window);
        offered = colors->currentColor();
        colors->setCurrentColor(QColor(0x11, 0x22, 0x33));
        colors->accept();
    });
    QCOMPARE(chooseColor(QColor(255, 128, 0), nullptr), std::optional(QColor(0x11, 0x22, 0x33)));
    QCOMPARE(offered, QColor(255, 128, 0));

    ModalAnswerer::answerNext([](QWidget *window) {
        qobject_cast<QColorDialog *>(window)->setCurrentColor(Qt::white);
        qobject_cast<QColorDialog *>(window)->reject();
    });
    QCOMPARE(chooseColor(QColor(0x11, 0x22, 0x33), nullptr), std::nullopt);
}

// Filters come as "description|patterns" pairs joined by "|", with patterns split by ";"; each
// pair becomes one Qt filter "description (patterns)", and a description with no patterns gives
// none.
void tst_Platform::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one pair") << QStringLiteral("Pictures|*.gif;*.jpg")
                              << QStringList{QStringLiteral("Pictures (*.gif *.jpg)")};
    // "*.*" is every file, as on Windows, also one without a dot in its name.
    QTest::newRow("two pairs") << QStringLiteral("GIF|*.gif|All files|*.*")
                               << QStringList{QStringLiteral("GIF (*.gif)"), QStringLiteral("All files (*)")};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("description without patterns") << QStringLiteral("Pictures") << QStringList{};
}

void tst_Platform::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(qtNameFilters(filter), expected);
}

// filterIndex counts the pairs of the filter from 1, so 1 is All Files and 2 is All Picture Files;
// the names are sorted, as the dialog's list is sorted before it is compared.
void tst_Platform::openDialogListsWhatItsFilterMatches_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QStringList>("listed");

    // The filter of the picture commands.
    QTest::newRow("All Files, also without an extension")
        << 1
        << QStringList{QStringLiteral("README"), QStringLiteral("clip.gif"), QStringLiteral("notes.txt"),
                       QStringLiteral("photo.GIF"), QStringLiteral("shot.JPG")};
    QTest::newRow("All Picture Files, in either case")
        << 2 << QStringList{QStringLiteral("clip.gif"), QStringLiteral("photo.GIF"), QStringLiteral("shot.JPG")};
}

// The picture patterns are written as *.Gif and *.Jpg, and files in other cases must still match
// them.
void tst_Platform::openDialogListsWhatItsFilterMatches()
{
    QFETCH(int, filterIndex);
    QFETCH(QStringList, listed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Empty files are enough, since only their names are listed.
    for (const char *name : {"README", "clip.gif", "notes.txt", "photo.GIF", "shot.JPG"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QStringList shown;
    ModalAnswerer::answerNext([&shown, &listed](QWidget *window) {
        // If no QListView with this object name is found, view is null and names() stays empty, so
        // the comparison fails rather than crashing.
        const auto *view = window->findChild<QListView *>(QStringLiteral("listView"));
        const auto names = [view] {
            QStringList names;
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
                names << view->model()->index(row, 0, view->rootIndex()).data().toString();
            names.sort();
            return names;
        };
        // The folder is read in the background; what the dialog lists in the end is compared below.
        if (!QTest::qWaitFor([&] { return names() == listed; }, 5000))
            qWarning("The dialog did not come to list the expected files");
        // Whatever the wait ended with, this is what the dialog lists when the callback returns.
        shown = names();
        // Rejecting the dialog makes chooseFileToOpen return an empty path.
        qobject_cast<QDialog *>(window)->reject();
    });
    QCOMPARE(chooseFileToOpen(QString(), folder.path(),
                              QStringLiteral("All Files|*.*|All Picture Files|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico"),
                              filterIndex, nullptr),
             QString());
    QCOMPARE(shown, listed);
}

// The warm-ups load on threads of their own what the window's thread uses next: a font, and a
// picture format that only a plugin reads.
void tst_Platform::startUpWarmUpLeavesFontsAndPicturesUsable()
{
    // Both warm-ups are started before either is finished, so their threads run side by side.
    beginFontWarmUp();
    beginPictureFormatWarmUp();
    finishFontWarmUp();
    finishPictureFormatWarmUp();
    finishPictureFormatWarmUp(); // nothing left to wait for

    QFont bold;
    bold.setBold(true);
    QVERIFY(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Green")) > 0);
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30));
    QBuffer bytes;
    QVERIFY(bytes.open(QIODevice::ReadWrite));
    QVERIFY(picture.save(&bytes, "ICO"));
    // An ICO round trip uses the plugin format after the warm-up; pixel (2, 1) is the bottom-right
    // corner of the 3 by 2 picture.
    QCOMPARE(QImage::fromData(bytes.data(), "ICO").pixelColor(2, 1), QColor(10, 20, 30));
}

QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
