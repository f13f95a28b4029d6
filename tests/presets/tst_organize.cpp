/*
 * Drives the windows that organize named colours and schemes, end to end, against real files in a
 * temporary data directory. Each test writes colors.crs and schemes.crs, builds the main window,
 * opens an organize window through a WindowSlot without its modal loop, and then clicks, types and
 * answers dialogs through ModalAnswerer. Expected file contents are built from ColorPreset and
 * SchemePreset records, so what Save Changes writes can be compared byte for byte. The slots'
 * factories connect each window's listChanged to the main window's menu reload, so a save is also
 * checked through the menu captions. Each dialog's answer is set up before the click that opens
 * it.
 */
#include "app/mainwindow.h"
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "platform/previewlabel.h"
#include "platform/windowslot.h"
#include "presets/organizecolorswindow.h"
#include "presets/organizeschemeswindow.h"
#include "support/mainwindowprobe.h"

#include "core/datafiles.h"
#include "core/palettefile.h"
#include "platform/textbox.h"
#include "support/filesizelimit.h"
#include "support/find.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Encodes one colour the way colors.crs stores it, so that expected file contents are built from
// the same encoder the window uses rather than from hand-written bytes.
QByteArray colorRecord(const QString &name, const QString &hex)
{
    ColorPreset preset;
    preset.setName(name);
    preset.setColor(hex);
    return preset.encode();
}

// Four fixed records; FourColors is their concatenation in this order, so row 0 is Amber, row 1
// Blush, row 2 Cobalt and row 3 Denim in every test that starts from it.
const QByteArray Amber = colorRecord(QStringLiteral("Amber"), QStringLiteral("FFBF00"));
const QByteArray Blush = colorRecord(QStringLiteral("Blush"), QStringLiteral("DE5D83"));
const QByteArray Cobalt = colorRecord(QStringLiteral("Cobalt"), QStringLiteral("0047AB"));
const QByteArray Denim = colorRecord(QStringLiteral("Denim"), QStringLiteral("1560BD"));
const QByteArray FourColors = Amber + Blush + Cobalt + Denim;

// Builds a scheme record from the encoded name field alone (its first NameWidth bytes) followed by
// the five colours as raw hex text. With the tests' own numbers, a 40-byte name field plus 30 hex
// digits makes the 70-byte record that schemesWindow slices TwoSchemes by.
QByteArray schemeRecord(const QString &name, const char *colors)
{
    SchemePreset scheme;
    scheme.setName(name);
    return scheme.encode().first(SchemePreset::NameWidth) + colors;
}

// BG, text, link, visited link, active link.
const QByteArray TwoSchemes = schemeRecord(QStringLiteral("Dusk"), "202040F0F0F080C0FFC080FFFF8080") +
                              schemeRecord(QStringLiteral("Paper"), "FFFFF01010100000C0600060C00000");

// Column 0 is the only column the organize lists are read through here.
QModelIndex lineOf(const QAbstractItemView *list, int row)
{
    return list->model()->index(row, 0);
}

// Moves the current index only; it does not click, so no double-click or editor handling runs.
void setCurrentRow(QAbstractItemView *list, int row)
{
    list->setCurrentIndex(lineOf(list, row));
}

// Reads the display text of every row of the list's model, in row order.
QStringList listLines(const QAbstractItemView *list)
{
    QStringList lines;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        lines << list->model()->index(i, 0).data().toString();
    return lines;
}

// Captions of the visible, non-separator items, so a hidden item or separator never shifts the
// positions the tests index with value().
QStringList menuItems(const QMenu *menu)
{
    QStringList items;
    for (const QAction *item : menu->actions()) {
        if (item->isVisible() && !item->isSeparator())
            items << item->text();
    }
    return items;
}

// What an import showed: the preview's lines and its summary, or a message box's text.
struct ImportSeen
{
    // Set only when the preview window frmImportColors appeared; false means a message box came
    // instead, or nothing did.
    bool previewed = false;
    QStringList names;
    QString summary;
    QString message;
};

// Clicks a button of an organize window that opens a file dialog, and answers it with file (and,
// for a save dialog, the file type whose caption begins with type); then answers the preview of
// an import with previewButton, or a message box with OK, and tells what it showed.
ImportSeen useFileButton(QWidget &window, const char *button, const QString &file, const QString &type = {},
                         const QString &previewButton = QStringLiteral("OK"))
{
    ImportSeen seen;
    // Only Import is followed by a second dialog (the preview or an error box); Export and other
    // buttons end with the file dialog.
    bool previewOrMessage = QLatin1String(button) == QLatin1String("cmdImport");
    // The handler is registered before the click below, since the click opens a modal file dialog
    // and does not return until that dialog is answered.
    ModalAnswerer::answerNext([&seen, file, type, previewButton, previewOrMessage](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        if (previewOrMessage) {
            // Registered from inside the file dialog's handler, before accept(), so it waits for
            // the dialog that accepting the file opens next: the preview, or a message box when
            // the file is refused.
            ModalAnswerer::answerNext([&seen, previewButton](QWidget *next) {
                if (next->objectName() == QLatin1String("frmImportColors")) {
                    seen.previewed = true;
                    seen.names = listLines(child<QAbstractItemView>(next, QStringLiteral("lstImport")));
                    seen.summary = child<QLabel>(next, QStringLiteral("lblImport"))->text();
                    ModalAnswerer::clickButton(next, previewButton);
                } else {
                    // Any other dialog is closed with OK; its text is kept only when it is a
                    // QMessageBox.
                    if (auto *box = qobject_cast<QMessageBox *>(next))
                        seen.message = box->text();
                    ModalAnswerer::clickButton(next, QStringLiteral("OK"));
                }
            });
        }
        // Every name filter whose caption starts with type is selected in turn, so with several
        // matches the last one wins; an empty type leaves the dialog's default filter.
        for (const QString &filter : dialog->nameFilters()) {
            if (!type.isEmpty() && filter.startsWith(type))
                dialog->selectNameFilter(filter);
        }
        dialog->selectFile(file);
        // Accepted through the slot rather than a button, so the dialog's own OK button layout
        // does not matter.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The click returns once the dialogs opened by it have been answered, and seen then holds what
    // the handlers recorded.
    QTest::mouseClick(child<QPushButton>(window, QLatin1String(button)), Qt::LeftButton);
    return seen;
}

// Names of the whole records only; a trailing piece shorter than ColorPreset::Size is skipped by
// the loop bound, as in the window's own reading of a cut-off file.
QStringList recordNames(const QByteArray &records)
{
    QStringList names;
    for (qsizetype at = 0; at + ColorPreset::Size <= records.size(); at += ColorPreset::Size)
        names << ColorPreset::decode(records.mid(at, ColorPreset::Size)).name();
    return names;
}

// A control of an organize window, found by its name.
template <class T> T *control(const QWidget &window, const char *name)
{
    // Looks a control up by object name under the given window, so a renamed control fails the
    // lookup.
    return child<T>(window, QLatin1String(name));
}

} // namespace

// The windows that rename and remove named colours and schemes.
class tst_Organize : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a fresh data directory, so no file written by one test is read by the next.
    void init();
    void cleanup();

    void displayShowsTheFile();
    void openedModallyFromTheMenu();
    void renameWithEnter_data();
    void renameWithEnter();
    void doubleClickEditsTheName();
    void escapeKeepsTheName();
    void leavingTheEditorIsRefused_data();
    void leavingTheEditorIsRefused();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void removeTwoAndSave();
    void removeAllAndSave();
    void fileChangedByAnotherCopy_data();
    void fileChangedByAnotherCopy();
    void nothingSelectedChangesNothing();
    void cancelDropsEveryChange_data();
    void cancelDropsEveryChange();
    void failedSaveKeepsTheFileAndTheChanges();
    void unreadableFileOpensNoWindow();
    void schemesWindow();
    void paletteRoundTrip_data();
    void paletteRoundTrip();
    void importFixture_data();
    void importFixture();
    void importRefusesBadFiles_data();
    void importRefusesBadFiles();
    void importIsAChangeOfTheWindow_data();
    void importIsAChangeOfTheWindow();
    void importTakesWhatTheListHasRoomFor_data();
    void importTakesWhatTheListHasRoomFor();
    void aLargePaletteIsReadBesideTheWindow();
    void aLongListIsReadBesideTheWindow();
    void exportSchemes_data();
    void exportSchemes();

private:
    // Writes the given colours and TwoSchemes as the data files, then builds and shows the main
    // window, which reads them.
    void start(const QByteArray &colors);
    OrganizeColorsWindow &display();
    template <class Window> Window &display(WindowSlot<Window> &slot);
    void startEditing(int row);
    // Path of the colours file the organize window reads and saves, inside the per-test directory.
    QString colorsPath() const { return dataDir->filePath(QStringLiteral("colors.crs")); }

    // Holds colors.crs and schemes.crs; the slots' factories pass its path to the windows they
    // build.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
    // Builds the colours window on first use; its listChanged signal rebuilds the main window's
    // colours menu, the same way the main window wires it, which is why menu captions reflect each
    // save.
    WindowSlot<OrganizeColorsWindow> organizeColors{[this] {
        auto *window = new OrganizeColorsWindow(dataDir->path());
        connect(window, &OrganizeWindow::listChanged, this, [this] { reloadColorsMenu(*form); });
        return window;
    }};
    // Same as organizeColors, for schemes.csr's window and the schemes menu.
    WindowSlot<OrganizeSchemesWindow> organizeSchemes{[this] {
        auto *window = new OrganizeSchemesWindow(dataDir->path());
        connect(window, &OrganizeWindow::listChanged, this, [this] { reloadSchemesMenu(*form); });
        return window;
    }};
};

void tst_Organize::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_Organize::cleanup()
{
    // The organize windows go first: their listChanged handlers reach into form, and they were
    // built on dataDir's path.
    organizeColors.destroy();
    organizeSchemes.destroy();
    form.reset();
    dataDir.reset();
}

void tst_Organize::start(const QByteArray &colors)
{
    // Both data files are written before the main window is built, so its first reading of them
    // sees this test's contents.
    writeFile(colorsPath(), colors);
    writeFile(dataDir->filePath(QStringLiteral("schemes.crs")), TwoSchemes);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// The window without its modal loop, so that the test can drive it step by step.
OrganizeColorsWindow &tst_Organize::display()
{
    return display(organizeColors);
}

// The window without its modal loop, so that the test can drive it step by step; it is built
// as the main window builds it, its saved list rebuilding the main window's menu.
template <class Window> Window &tst_Organize::display(WindowSlot<Window> &slot)
{
    // Dereferencing the slot builds the window through the factory when it is not built yet.
    Window &window = *slot;
    // Opened without the modal loop, with the main window as parent, so the test keeps control
    // between steps.
    window.display(false, form.get());
    // A long list opens the window when it has been read.
    [&window] { QTRY_VERIFY(window.isVisible()); }();
    // Activation is requested explicitly so the key clicks that follow reach this window rather
    // than the main window.
    window.activateWindow();
    [&window] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
    return window;
}

void tst_Organize::startEditing(int row)
{
    // Always the colours window; the schemes window is edited directly in schemesWindow.
    const QWidget &window = *organizeColors;
    setCurrentRow(control<QListView>(window, "lstColors"), row);
    // Goes through the Edit Name button, so the editor must open with keyboard focus in it for the
    // typing that follows.
    QTest::mouseClick(control<QPushButton>(window, "cmdEditName"), Qt::LeftButton);
    QVERIFY(control<TextBox>(window, "txtPreview")->isVisible());
    QVERIFY(control<TextBox>(window, "txtPreview")->hasFocus());
}

// Checks what the window shows from the file when it opens, and how the preview follows the
// current line.
void tst_Organize::displayShowsTheFile()
{
    // A cut-off last record is not an entry.
    start(FourColors + "Half");
    OrganizeColorsWindow &window = display();

    QCOMPARE(window.windowTitle(), QStringLiteral("Organize Colors"));
    QCOMPARE(listLines(control<QListView>(window, "lstColors")),
             (QStringList{QStringLiteral("Amber"), QStringLiteral("Blush"), QStringLiteral("Cobalt"),
                          QStringLiteral("Denim")}));
    // lastIndex is the index of the last entry, count minus one: 4 entries give 3.
    QCOMPARE(window.lastIndex(), 3);
    QCOMPARE(control<QListView>(window, "lstColors")->currentIndex().row(), 0);
    QCOMPARE(control<QLabel>(window, "lblPreview")->text(), QStringLiteral("Amber"));
    QCOMPARE(control<PreviewBox>(window, "picPreview")->backColor(), QColor(0xFF, 0xBF, 0x00));
    QVERIFY(!control<TextBox>(window, "txtPreview")->isVisible());
    // The editor lies exactly over the name.
    QCOMPARE(control<TextBox>(window, "txtPreview")->geometry(), control<QLabel>(window, "lblPreview")->geometry());

    // Two Down keys from row 0 land on row 2, Cobalt, whose colour 0047AB is checked next.
    QTest::keyClick(control<QListView>(window, "lstColors"), Qt::Key_Down);
    QTest::keyClick(control<QListView>(window, "lstColors"), Qt::Key_Down);
    QCOMPARE(control<QLabel>(window, "lblPreview")->text(), QStringLiteral("Cobalt"));
    QCOMPARE(control<PreviewBox>(window, "picPreview")->backColor(), QColor(0x00, 0x47, 0xAB));

    // The swatch shows its code, in white on a dark colour, black on a light one, and is named by
    // it; every line of the list has a swatch of its colour.
    const auto *code = control<QLabel>(window, "lblColorCode");
    QCOMPARE(code->text(), QStringLiteral("#0047AB"));
    QCOMPARE(code->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(control<PreviewBox>(window, "picPreview")->accessibleName(), QStringLiteral("Colour #0047AB"));
    // Home returns to row 0, Amber, a light colour, so the code label turns black.
    QTest::keyClick(control<QListView>(window, "lstColors"), Qt::Key_Home);
    QCOMPARE(code->text(), QStringLiteral("#FFBF00"));
    QCOMPARE(code->palette().color(QPalette::WindowText), QColor(Qt::black));
    const auto *list = control<QListView>(window, "lstColors");
    QCOMPARE(lineOf(list, 0).data(Qt::DecorationRole).value<QColor>(), QColor(0xFF, 0xBF, 0x00));
    QCOMPARE(lineOf(list, 2).data(Qt::DecorationRole).value<QColor>(), QColor(0x00, 0x47, 0xAB));
}

// Opening from the menu runs the window modally; the answerer receives the window itself as the
// modal dialog.
void tst_Organize::openedModallyFromTheMenu()
{
    start(FourColors);
    QWidget *shown = nullptr;
    ModalAnswerer::answerNext([&shown](QWidget *dialog) {
        shown = dialog;
        QVERIFY(dialog->isModal());
        ModalAnswerer::clickButton(dialog, QStringLiteral("Cancel"));
    });
    child<QAction>(form, QStringLiteral("mnuColorsOrganize"))->trigger();
    QCOMPARE(shown, topLevel(QStringLiteral("frmOrganizeColors")));
    // Cancel hides the window but keeps it as a top-level widget, found again by name.
    QVERIFY(!shown->isVisible());

    ModalAnswerer::answerNext([&shown](QWidget *dialog) {
        shown = dialog;
        ModalAnswerer::clickButton(dialog, QStringLiteral("Cancel"));
    });
    child<QAction>(form, QStringLiteral("mnuSchemesOrganize"))->trigger();
    QCOMPARE(shown, topLevel(QStringLiteral("frmOrganizeSchemes")));

    // What the window opened from the menu saves rebuilds the menu.
    ModalAnswerer::answerNext([](QWidget *dialog) {
        ModalAnswerer::clickNext(QStringLiteral("Yes"));
        child<QPushButton>(dialog, QStringLiteral("cmdRemoveColor"))->click();
        child<QPushButton>(dialog, QStringLiteral("cmdSaveChanges"))->click();
    });
    child<QAction>(form, QStringLiteral("mnuColorsOrganize"))->trigger();
    QCOMPARE(readFile(colorsPath()), Blush + Cobalt + Denim);
    // The menu is rebuilt from the saved list, so its first item now numbers Blush as 01.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors"))).value(0), QStringLiteral("01 - Blush"));
}

// Each row types a name over Blush (row 1) and gives the saved bytes and the menu caption of the
// second colour item.
void tst_Organize::renameWithEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QString>("caption");

    QTest::newRow("new name") << QStringLiteral("Rose")
                              << Amber + colorRecord(QStringLiteral("Rose"), "DE5D83") + Cobalt + Denim
                              << QStringLiteral("02 - Rose");
    // The list keeps the 25 typed characters, but the record stores only the first 20, so the
    // saved record reads "A rather long colour" followed by the hex code, and the menu built from
    // the file shows the same 20.
    QTest::newRow("25 characters are shown, 20 are stored")
        << QStringLiteral("A rather long colour name")
        << Amber + QByteArray("A rather long colourDE5D83") + Cobalt + Denim
        << QStringLiteral("02 - A rather long colour");
    // An empty or blank name removes the entry on save, so Cobalt moves up to be the second menu
    // item.
    QTest::newRow("an emptied name drops the entry")
        << QString() << Amber + Cobalt + Denim << QStringLiteral("02 - Cobalt");
    QTest::newRow("spaces only drop it too")
        << QStringLiteral("   ") << Amber + Cobalt + Denim << QStringLiteral("02 - Cobalt");
}

void tst_Organize::renameWithEnter()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    QFETCH(QString, caption);
    start(FourColors);
    OrganizeColorsWindow &window = display();
    startEditing(1);
    QCOMPARE(control<TextBox>(window, "txtPreview")->text(), QStringLiteral("Blush"));
    // The list is disabled while the editor is open, so the current row cannot change under an
    // unfinished name.
    QVERIFY(!control<QListView>(window, "lstColors")->isEnabled());

    // The editor's text is all selected: typing replaces it.
    if (typed.isEmpty())
        QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Delete);
    QTest::keyClicks(control<TextBox>(window, "txtPreview"), typed);
    QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Return);

    QVERIFY(!control<TextBox>(window, "txtPreview")->isVisible());
    QVERIFY(control<QListView>(window, "lstColors")->isEnabled());
    QVERIFY(control<QListView>(window, "lstColors")->hasFocus());
    QVERIFY(window.isVisible()); // Enter is not the window's default button
    QCOMPARE(lineOf(control<QListView>(window, "lstColors"), 1).data().toString(), typed);
    QCOMPARE(control<QLabel>(window, "lblPreview")->text(), typed);
    QCOMPARE(readFile(colorsPath()), FourColors); // nothing is written before Save Changes

    // Save Changes writes the file, closes the window, and through listChanged rebuilds the menu.
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(readFile(colorsPath()), saved);
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors"))).value(1), caption);
    // One menu item per stored record: 104 bytes make 4, 78 make 3.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(),
             saved.size() / ColorPreset::Size);
}

// A double click on a line opens the name editor on that line.
void tst_Organize::doubleClickEditsTheName()
{
    start(FourColors);
    OrganizeColorsWindow &window = display();
    const QRect line =
        control<QListView>(window, "lstColors")->visualRect(lineOf(control<QListView>(window, "lstColors"), 2));
    // A first single click makes row 2 current before the double click, as a real user's double
    // click would.
    QTest::mouseClick(control<QListView>(window, "lstColors")->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(control<QListView>(window, "lstColors")->viewport(), Qt::LeftButton, {}, line.center());
    QVERIFY(control<TextBox>(window, "txtPreview")->isVisible());
    QCOMPARE(control<TextBox>(window, "txtPreview")->text(), QStringLiteral("Cobalt"));
}

void tst_Organize::escapeKeepsTheName()
{
    start(FourColors);
    OrganizeColorsWindow &window = display();
    startEditing(1);
    // Typed text replaces the selected name; Escape must then discard it.
    QTest::keyClicks(control<TextBox>(window, "txtPreview"), QStringLiteral("Other"));
    QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Escape);

    QVERIFY(window.isVisible()); // the key is the editor's, not the window's
    QVERIFY(!control<TextBox>(window, "txtPreview")->isVisible());
    QVERIFY(control<QListView>(window, "lstColors")->isEnabled());
    QCOMPARE(lineOf(control<QListView>(window, "lstColors"), 1).data().toString(), QStringLiteral("Blush"));
    QCOMPARE(control<QLabel>(window, "lblPreview")->text(), QStringLiteral("Blush"));
    // The stored entry itself is unchanged, not only what the list and label show.
    QCOMPARE(window.entries()[1].encode(), Blush);

    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    // Nothing was changed, so saving writes back the same four records.
    QCOMPARE(readFile(colorsPath()), FourColors);
}

// Each row is a way of leaving the open editor other than Enter or Escape.
void tst_Organize::leavingTheEditorIsRefused_data()
{
    QTest::addColumn<std::function<void(OrganizeColorsWindow &)>>("leave");

    QTest::newRow("Tab") << std::function(
        [](OrganizeColorsWindow &w) { QTest::keyClick(control<TextBox>(w, "txtPreview"), Qt::Key_Tab); });
    QTest::newRow("Shift+Tab") << std::function([](OrganizeColorsWindow &w) {
        QTest::keyClick(control<TextBox>(w, "txtPreview"), Qt::Key_Backtab, Qt::ShiftModifier);
    });
    QTest::newRow("click on Save Changes") << std::function(
        [](OrganizeColorsWindow &w) { QTest::mouseClick(control<QPushButton>(w, "cmdSaveChanges"), Qt::LeftButton); });
    QTest::newRow("click on Cancel") << std::function(
        [](OrganizeColorsWindow &w) { QTest::mouseClick(control<QPushButton>(w, "cmdCancel"), Qt::LeftButton); });
    // Alt+R is the access key of the Remove button, pressed while focus is in the editor.
    QTest::newRow("Remove by its access key") << std::function([](OrganizeColorsWindow &w) {
        QTest::keyClick(control<TextBox>(w, "txtPreview"), Qt::Key_R, Qt::AltModifier);
    });
    // Focus moved programmatically with a mouse reason, as when another control is clicked.
    QTest::newRow("focus taken by another control") << std::function(
        [](OrganizeColorsWindow &w) { control<QPushButton>(w, "cmdEditName")->setFocus(Qt::MouseFocusReason); });
}

void tst_Organize::leavingTheEditorIsRefused()
{
    QFETCH(std::function<void(OrganizeColorsWindow &)>, leave);
    start(FourColors);
    OrganizeColorsWindow &window = display();
    startEditing(1);
    QTest::keyClicks(control<TextBox>(window, "txtPreview"), QStringLiteral("New"));

    // answerMessage records the text of the next message box and closes it.
    QString message;
    ModalAnswerer::answerMessage(message);
    leave(window);
    // QTRY_COMPARE because some ways out, such as focus changes, show the message after the event
    // that caused them.
    QTRY_COMPARE(message, QStringLiteral("Push either <Enter> or <Escape>"));

    QVERIFY(window.isVisible());
    QVERIFY(control<TextBox>(window, "txtPreview")->isVisible());
    // Focus is returned to the editor after the message, with its typed text kept.
    QCOMPARE(window.focusWidget(), control<TextBox>(window, "txtPreview"));
    QCOMPARE(control<TextBox>(window, "txtPreview")->text(), QStringLiteral("New"));
    // Neither Remove nor Save nor Cancel acted: four rows, and the file untouched.
    QCOMPARE(control<QListView>(window, "lstColors")->model()->rowCount(), 4);
    QCOMPARE(readFile(colorsPath()), FourColors);

    // Enter still takes the name.
    QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Return);
    QCOMPARE(lineOf(control<QListView>(window, "lstColors"), 1).data().toString(), QStringLiteral("New"));
}

// The answer given to the removal question, and the lines the list must show after it.
void tst_Organize::removeAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("No") << QStringLiteral("No")
                        << QStringList{QStringLiteral("Amber"), QStringLiteral("Blush"), QStringLiteral("Cobalt"),
                                       QStringLiteral("Denim")};
    QTest::newRow("Yes") << QStringLiteral("Yes")
                         << QStringList{QStringLiteral("Amber"), QStringLiteral("Cobalt"), QStringLiteral("Denim")};
}

void tst_Organize::removeAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, lines);
    start(FourColors);
    OrganizeColorsWindow &window = display();
    // Row 1, Blush, is the entry offered for removal.
    setCurrentRow(control<QListView>(window, "lstColors"), 1);

    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalAnswerer::answerNext([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        question = box->text();
        icon = box->icon();
        ModalAnswerer::clickButton(dialog, answer);
    });
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);

    QCOMPARE(question, QStringLiteral("Are you sure?"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(listLines(control<QListView>(window, "lstColors")), lines);
    // lastIndex follows the count: 3 lines after Yes give 2, 4 after No give 3.
    QCOMPARE(window.lastIndex(), lines.size() - 1);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(window.entries()[i].name(), lines[i]);
    // After a removal nothing is current, and the buttons that need a current line are disabled
    // until one is chosen.
    if (answer == QStringLiteral("Yes")) {
        // No line is selected; the preview still shows the removed entry.
        QCOMPARE(control<QListView>(window, "lstColors")->currentIndex().row(), -1);
        QVERIFY(control<QListView>(window, "lstColors")->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!control<QPushButton>(window, "cmdRemoveColor")->isEnabled());
        QVERIFY(!control<QPushButton>(window, "cmdEditName")->isEnabled());
    } else {
        QCOMPARE(control<QListView>(window, "lstColors")->currentIndex().row(), 1);
    }
    // In both cases the preview still shows Blush and its colour.
    QCOMPARE(control<QLabel>(window, "lblPreview")->text(), QStringLiteral("Blush"));
    QCOMPARE(control<PreviewBox>(window, "picPreview")->backColor(), QColor(0xDE, 0x5D, 0x83));
}

// Removing row 1 twice first takes Blush, leaving Amber, Cobalt, Denim, then takes Cobalt, which
// moved up to row 1.
void tst_Organize::removeTwoAndSave()
{
    start(FourColors);
    OrganizeColorsWindow &window = display();
    for (int i = 0; i < 2; ++i) {
        setCurrentRow(control<QListView>(window, "lstColors"), 1);
        ModalAnswerer::clickNext(QStringLiteral("Yes"));
        QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);
    }
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);

    QCOMPARE(readFile(colorsPath()), Amber + Denim);
    // The rebuilt menu numbers the two remaining colours, followed by its Organize item.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors"))),
             (QStringList{QStringLiteral("01 - Amber"), QStringLiteral("02 - Denim"), QStringLiteral("&Organi&ze")}));
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 2);
}

// The answer to the "changed by another program" question, and the bytes the other copy writes
// meanwhile.
void tst_Organize::fileChangedByAnotherCopy_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("otherSaves");

    // Another copy of the program adds a colour while this window is open: the same size is a
    // change too (caught by the hash, whatever the time stamp).
    QTest::newRow("No reloads the file") << "No" << FourColors + Amber;
    QTest::newRow("Yes saves over it") << "Yes" << FourColors + Amber;
    // Same four records in another order: the size is unchanged, so only the content tells the
    // change apart.
    QTest::newRow("No, a change of the same size") << "No" << Denim + Cobalt + Blush + Amber;
}

// The window used to write back the list it had read, dropping what another copy of the program
// saved meanwhile.
void tst_Organize::fileChangedByAnotherCopy()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, otherSaves);

    // GIVEN the window open on four colours, one removed here
    start(FourColors);
    OrganizeColorsWindow &window = display();
    // Row 0, Amber, is removed here, so Yes must write Blush, Cobalt and Denim.
    setCurrentRow(control<QListView>(window, "lstColors"), 0);
    ModalAnswerer::clickNext(QStringLiteral("Yes"));
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);
    // AND another copy saving the file meanwhile
    writeFile(colorsPath(), otherSaves);

    // WHEN the changes are saved, THEN the user is asked
    QString question;
    ModalAnswerer::answerNext([&question, answer](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            question = box->text();
        ModalAnswerer::clickButton(dialog, answer);
    });
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    QVERIFY2(question.contains(QStringLiteral("changed by another program")), qPrintable(question));

    // Yes writes this window's list over the other copy's file and closes the window.
    if (answer == u"Yes") {
        QCOMPARE(readFile(colorsPath()), Blush + Cobalt + Denim);
        QVERIFY(!window.isVisible());
    } else {
        // The other copy's file stays, and the window shows it
        QCOMPARE(readFile(colorsPath()), otherSaves);
        QVERIFY(window.isVisible());
        // The reloaded list holds one row per 26-byte record of the other copy's file: 130 bytes
        // give 5 rows, 104 give 4.
        QCOMPARE(control<QListView>(window, "lstColors")->model()->rowCount(), int(otherSaves.size() / 26));
        // AND saving now writes without asking again
        QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // The reloaded list no longer has the removal, so the second save writes the other copy's
        // bytes unchanged.
        QCOMPARE(readFile(colorsPath()), otherSaves);
    }
}

void tst_Organize::removeAllAndSave()
{
    start(FourColors);
    OrganizeColorsWindow &window = display();
    // Row 0 is removed until the list is empty, each removal confirmed with Yes.
    while (control<QListView>(window, "lstColors")->model()->rowCount() > 0) {
        setCurrentRow(control<QListView>(window, "lstColors"), 0);
        ModalAnswerer::clickNext(QStringLiteral("Yes"));
        QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);
    }
    // An empty list has lastIndex -1, one below the first index.
    QCOMPARE(window.lastIndex(), -1);
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);

    QCOMPARE(readFile(colorsPath()), QByteArray());
    // With no colours saved, the colours menu itself is disabled.
    QVERIFY(!child<QMenu>(form, QStringLiteral("mnuColors"))->menuAction()->isEnabled());
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 1);
}

void tst_Organize::nothingSelectedChangesNothing()
{
    start(FourColors);
    OrganizeColorsWindow &window = display();
    // Removing row 0 leaves no current line, which is the state the rest of the test needs.
    setCurrentRow(control<QListView>(window, "lstColors"), 0);
    ModalAnswerer::clickNext(QStringLiteral("Yes"));
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);
    QCOMPARE(control<QListView>(window, "lstColors")->currentIndex().row(), -1);

    // Any question here would be a fault: it is answered Yes, and noted.
    bool asked = false;
    // The timer belongs to scope, so it is dropped when the test ends and cannot fire into a later
    // test.
    QObject scope;
    // A handler that opened a modal dialog would run that dialog's event loop, letting this timer
    // fire and close it with Yes.
    QTimer::singleShot(200, &scope, [&asked] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            asked = true;
            ModalAnswerer::clickButton(dialog, QStringLiteral("Yes"));
        }
    });
    // The handlers themselves, past the disabled buttons and the hidden editor.
    QMetaObject::invokeMethod(&window, "removeSelected");
    QMetaObject::invokeMethod(&window, "editName");
    // Enter sent to the hidden editor must not rename anything.
    QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Return);

    QVERIFY(!asked);
    QVERIFY(!control<TextBox>(window, "txtPreview")->isVisible());
    QCOMPARE(listLines(control<QListView>(window, "lstColors")),
             (QStringList{QStringLiteral("Blush"), QStringLiteral("Cobalt"), QStringLiteral("Denim")}));
    // Only the removal before the timer took effect: three entries, saved as Blush, Cobalt, Denim.
    QCOMPARE(window.entries().size(), 3);
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    QCOMPARE(readFile(colorsPath()), Blush + Cobalt + Denim);
}

// Each row is a way of closing the window without saving.
void tst_Organize::cancelDropsEveryChange_data()
{
    QTest::addColumn<std::function<void(OrganizeColorsWindow &)>>("cancel");

    QTest::newRow("Cancel") << std::function(
        [](OrganizeColorsWindow &w) { QTest::mouseClick(control<QPushButton>(w, "cmdCancel"), Qt::LeftButton); });
    QTest::newRow("Escape") << std::function(
        [](OrganizeColorsWindow &w) { QTest::keyClick(control<QListView>(w, "lstColors"), Qt::Key_Escape); });
    QTest::newRow("close box") << std::function([](OrganizeColorsWindow &w) { w.close(); });
}

void tst_Organize::cancelDropsEveryChange()
{
    QFETCH(std::function<void(OrganizeColorsWindow &)>, cancel);
    start(FourColors);
    // Menu captions before any change, compared after the cancel.
    const QStringList menuBefore = menuItems(child<QMenu>(form, QStringLiteral("mnuColors")));
    OrganizeColorsWindow &window = display();
    // A rename of row 0 and a removal of row 2 are both pending when the window is cancelled.
    startEditing(0);
    QTest::keyClicks(control<TextBox>(window, "txtPreview"), QStringLiteral("Renamed"));
    QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Return);
    setCurrentRow(control<QListView>(window, "lstColors"), 2);
    ModalAnswerer::clickNext(QStringLiteral("Yes"));
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);

    cancel(window);

    // Runs pending deleteLater calls, so a window deleted by the close box is gone before the slot
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the close box's end
    // Either the slot no longer holds a built window or the window is hidden; both mean it was
    // dismissed.
    QVERIFY(!organizeColors.isLoaded() || !organizeColors->isVisible());
    QCOMPARE(readFile(colorsPath()), FourColors);
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors"))), menuBefore);
    // The next opening reads the file again.
    QCOMPARE(listLines(control<QListView>(display(), "lstColors")),
             (QStringList{QStringLiteral("Amber"), QStringLiteral("Blush"), QStringLiteral("Cobalt"),
                          QStringLiteral("Denim")}));
}

void tst_Organize::failedSaveKeepsTheFileAndTheChanges()
{
    start(FourColors);
    OrganizeColorsWindow &window = display();
    // Row 3, Denim, is removed before the failing save.
    setCurrentRow(control<QListView>(window, "lstColors"), 3);
    ModalAnswerer::clickNext(QStringLiteral("Yes"));
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);

    // The disk fills up half way through the new file.
    QString message;
    ModalAnswerer::answerMessage(message);
    {
        // The limit holds only inside this block, so the second save below writes normally.
        FileSizeLimit limit(40);
        QVERIFY(limit.isActive());
        // Three records need 78 bytes, more than the 40 allowed, so writing stops partway through.
        QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    }
    QVERIFY2(message.contains(QStringLiteral("not saved")), qPrintable(message));
    // The old file is intact, and the window stays open with its three-row list.
    QCOMPARE(readFile(colorsPath()), FourColors);
    QVERIFY(window.isVisible());
    QCOMPARE(control<QListView>(window, "lstColors")->model()->rowCount(), 3);

    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    // Without the limit the same changes save: the file loses Denim.
    QCOMPARE(readFile(colorsPath()), Amber + Blush + Cobalt);
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 3);
}

void tst_Organize::unreadableFileOpensNoWindow()
{
    start(FourColors);
    // A directory named colors.crs takes the file's place, so opening it for reading fails.
    QVERIFY(QFile::remove(colorsPath()));
    QVERIFY(QDir(dataDir->path()).mkdir(QStringLiteral("colors.crs")));

    QString message;
    ModalAnswerer::answerMessage(message);
    child<QAction>(form, QStringLiteral("mnuColorsOrganize"))->trigger();
    // The message names the path of the file that could not be read.
    QVERIFY2(message.contains(colorsPath()), qPrintable(message));
    const QWidget *organizer = topLevel(QStringLiteral("frmOrganizeColors"));
    QVERIFY(organizer);
    // The window object exists but is never shown.
    QVERIFY(!organizer->isVisible());
}

void tst_Organize::schemesWindow()
{
    start(FourColors);
    // Schemes are displayed through the same helper, with the schemes slot.
    OrganizeSchemesWindow &window = display(organizeSchemes);

    QCOMPARE(window.windowTitle(), QStringLiteral("Organize Schemes"));
    QCOMPARE(listLines(control<QListView>(window, "lstSchemes")),
             (QStringList{QStringLiteral("Dusk"), QStringLiteral("Paper")}));
    // The preview shows Dusk, the first scheme: background 202040, text F0F0F0, and the three link
    // colours that follow it in the record.
    QCOMPARE(control<PreviewBox>(window, "PicPreview")->backColor(), QColor(0x20, 0x20, 0x40));
    QCOMPARE(control<PreviewLabel>(window, "LblText")->foreColor(), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(control<PreviewLabel>(window, "LblLink")->foreColor(), QColor(0x80, 0xC0, 0xFF));
    QCOMPARE(control<PreviewLabel>(window, "LblVlink")->foreColor(), QColor(0xC0, 0x80, 0xFF));
    QCOMPARE(control<PreviewLabel>(window, "LblALink")->foreColor(), QColor(0xFF, 0x80, 0x80));
    // Link labels are underlined, the text label is not.
    QVERIFY(control<PreviewLabel>(window, "LblLink")->fontUnderline());
    QVERIFY(!control<PreviewLabel>(window, "LblText")->fontUnderline());

    // A double click selects, and edits nothing.
    const QRect line =
        control<QListView>(window, "lstSchemes")->visualRect(lineOf(control<QListView>(window, "lstSchemes"), 1));
    QTest::mouseClick(control<QListView>(window, "lstSchemes")->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(control<QListView>(window, "lstSchemes")->viewport(), Qt::LeftButton, {}, line.center());
    QVERIFY(!control<TextBox>(window, "txtPreview")->isVisible());
    // The double click made Paper current, whose background FFFFF0 the preview now shows, and
    // opened no editor.
    QCOMPARE(control<PreviewBox>(window, "PicPreview")->backColor(), QColor(0xFF, 0xFF, 0xF0));

    // A name of 45 characters is shown whole and stored as 40.
    const QString name = QStringLiteral("Paper with a name that is far too long for it");
    // The name's length is checked so that a change to the literal cannot make the truncation test
    // pass by accident.
    QCOMPARE(name.size(), 45);
    QTest::mouseClick(control<QPushButton>(window, "cmdEditName"), Qt::LeftButton);
    QTest::keyClicks(control<TextBox>(window, "txtPreview"), name);
    QTest::keyClick(control<TextBox>(window, "txtPreview"), Qt::Key_Return);
    QCOMPARE(control<QLabel>(window, "lblPreview")->text(), name);
    // No keeps the scheme, so the removal question is asked and the list stays whole.
    ModalAnswerer::clickNext(QStringLiteral("No"));
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveScheme"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);

    // The first 70 bytes (Dusk's record) are unchanged, Paper's 40-byte name field from 70 to 110
    // holds the first 40 characters, and Paper's colours follow from byte 110.
    QCOMPARE(readFile(dataDir->filePath(QStringLiteral("schemes.crs"))),
             TwoSchemes.first(70) + name.left(40).toLatin1() + TwoSchemes.sliced(110));
    // The menu is built from the saved name, so it too shows 40 characters.
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("MnuSchemes"))).value(1),
             QStringLiteral("02 - ") + name.left(40));
}

// A name of 20 characters with letters of Windows-1252 beyond ASCII, and colours with 00 and FF.
const QByteArray Creme =
    colorRecord(QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e \u00e0 point"), QStringLiteral("F7E7CE"));

// type picks the save dialog's file filter; typed is the name entered and written the file
// expected on disk; format is what the written file must be detected as; imported is what reading
// it back must add.
void tst_Organize::paletteRoundTrip_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");   // the name typed in the save dialog
    QTest::addColumn<QString>("written"); // the file's name as written
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QByteArray>("imported");

    const QByteArray same = Creme + FourColors;
    QTest::newRow("GIMP") << QStringLiteral("GIMP") << QStringLiteral("out.gpl") << QStringLiteral("out.gpl")
                          << PaletteFormat::Gimp << same;
    // The GIMP filter adds its extension to a name typed without one; the KDE filter writes the
    // name as typed.
    QTest::newRow("GIMP, extension added")
        << QStringLiteral("GIMP") << QStringLiteral("out") << QStringLiteral("out.gpl") << PaletteFormat::Gimp << same;
    QTest::newRow("KDE, no extension") << QStringLiteral("KDE") << QStringLiteral("out") << QStringLiteral("out")
                                       << PaletteFormat::Kde << same;
    QTest::newRow("ASE") << QStringLiteral("Adobe") << QStringLiteral("out") << QStringLiteral("out.ase")
                         << PaletteFormat::Ase << same;
    // Custom properties are named in lower case with hyphens.
    QTest::newRow("CSS") << QStringLiteral("CSS") << QStringLiteral("out.css") << QStringLiteral("out.css")
                         << PaletteFormat::Css
                         << colorRecord(QStringLiteral("cr\u00e8me-br\u00fbl\u00e9e-\u00e0-point"), "F7E7CE") +
                                colorRecord(QStringLiteral("amber"), "FFBF00") +
                                colorRecord(QStringLiteral("blush"), "DE5D83") +
                                colorRecord(QStringLiteral("cobalt"), "0047AB") +
                                colorRecord(QStringLiteral("denim"), "1560BD");
}

// The list goes out through Export and comes back through Import, added after itself.
void tst_Organize::paletteRoundTrip()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(PaletteFormat, format);
    QFETCH(QByteArray, imported);
    // Creme comes first, so the exported file starts with the 20-character name.
    start(Creme + FourColors);
    OrganizeColorsWindow &window = display();
    const QString folder = dataDir->filePath(QStringLiteral("palettes"));
    QVERIFY(QDir().mkpath(folder));

    // Export goes through a save dialog answered with the typed name and the filter whose caption
    // starts with type.
    useFileButton(window, "cmdExport", folder + u'/' + typed, type);
    const QString path = folder + u'/' + written;
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(detectPaletteFormat(readFile(path)), format);
    QCOMPARE(readFile(colorsPath()), Creme + FourColors); // exporting changes no list

    // Importing the exported file shows the preview, and OK appends its five colours.
    const ImportSeen seen = useFileButton(window, "cmdImport", path);
    QVERIFY(seen.previewed);
    QCOMPARE(seen.names, recordNames(imported));
    QVERIFY2(seen.summary.contains(QStringLiteral("to be added to the list: 5")), qPrintable(seen.summary));
    // Five colours were there and five are added, giving 10 rows, with the first added (row 5)
    // made current.
    QCOMPARE(control<QListView>(window, "lstColors")->model()->rowCount(), 10);
    QCOMPARE(control<QListView>(window, "lstColors")->currentIndex().row(), 5); // the first one added

    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    // The file holds the original five followed by the imported five.
    QCOMPARE(readFile(colorsPath()), Creme + FourColors + imported);
    QCOMPARE(menuItems(child<QMenu>(form, QStringLiteral("mnuColors")), QStringLiteral("mnuColor")).size(), 10);
}

// fixture names a palette under the test data folder; added is what OK must append; leftOut is a
// text the preview's summary must contain, or empty when it must not mention anything left out.
void tst_Organize::importFixture_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QString>("leftOut"); // what the preview says of colours the file held in CMYK or LAB

    // One name twice in different case, letters beyond ASCII (Windows-1252 lacks the omega: "?"),
    // a colour without a name, named by its code so that saving keeps it.
    const QByteArray harbour =
        colorRecord(QStringLiteral("Black"), "000000") + colorRecord(QStringLiteral("White"), "FFFFFF") +
        colorRecord(QStringLiteral("Sea Blue"), "1E90FF") + colorRecord(QStringLiteral("sea blue"), "006994") +
        colorRecord(QStringLiteral("Caf\u00e9 cr\u00e8me"), "C8AA82") +
        colorRecord(QStringLiteral("#123456"), "123456") + colorRecord(QStringLiteral("? & Co."), "010203");
    QTest::newRow("GIMP") << QStringLiteral("harbour.gpl") << harbour << QString();
    QTest::newRow("KDE") << QStringLiteral("harbour.kde") << harbour << QString();
    QTest::newRow("ASE") << QStringLiteral("harbour.ase") << harbour << QString();
    // CSS names become lower case with hyphens; the duplicate in other case gets "-2", and the
    // colour without a name gets a name from its position, "color-6".
    QTest::newRow("CSS") << QStringLiteral("harbour.css")
                         << colorRecord(QStringLiteral("black"), "000000") +
                                colorRecord(QStringLiteral("white"), "FFFFFF") +
                                colorRecord(QStringLiteral("sea-blue"), "1E90FF") +
                                colorRecord(QStringLiteral("sea-blue-2"), "006994") +
                                colorRecord(QStringLiteral("caf\u00e9-cr\u00e8me"), "C8AA82") +
                                colorRecord(QStringLiteral("color-6"), "123456") +
                                colorRecord(QStringLiteral("?-co"), "010203")
                         << QString();
    // Six colours are kept from this file and two are left out, as the summary must say.
    QTest::newRow("ASE with CMYK and LAB colours, a Cyrillic name")
        << QStringLiteral("handmade.ase")
        << colorRecord(QStringLiteral("Sea Blue"), "1E90FF") + colorRecord(QStringLiteral("Mist"), "808080") +
               colorRecord(QStringLiteral("??????"), "FFD700") + colorRecord(QStringLiteral("Over"), "FF007F") +
               colorRecord(QStringLiteral("Extra"), "336699") + colorRecord(QStringLiteral("Deep"), "000080")
        << QStringLiteral("Left out: 2 in CMYK or LAB");
}

// The preview shows the names as the list stores them; OK adds the colours after the list.
void tst_Organize::importFixture()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, added);
    QFETCH(QString, leftOut);
    start(FourColors);
    OrganizeColorsWindow &window = display();

    const ImportSeen seen =
        useFileButton(window, "cmdImport", QFINDTESTDATA(QStringLiteral("../data/palettes/") + fixture));
    QVERIFY(seen.previewed);
    QCOMPARE(seen.names, recordNames(added));
    // The summary names the fixture file.
    QVERIFY2(seen.summary.contains(fixture), qPrintable(seen.summary));
    // "Left out" appears exactly when the row expects it.
    QCOMPARE(seen.summary.contains(QStringLiteral("Left out")), !leftOut.isEmpty());
    if (!leftOut.isEmpty())
        QVERIFY2(seen.summary.contains(leftOut), qPrintable(seen.summary));

    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    // The added colours follow the four already there.
    QCOMPARE(readFile(colorsPath()), FourColors + added);
}

// fileName and bytes make the file; size, when not 0, grows it sparsely to that size; reason is a
// text the error must contain.
void tst_Organize::importRefusesBadFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size"); // grown to this size, sparse, when not 0
    QTest::addColumn<QString>("reason");

    // The bad line's number is what the message must name.
    QTest::newRow("damaged GIMP palette, with its line")
        << QStringLiteral("damaged.gpl") << QByteArray("GIMP Palette\n0 0 0 Black\n300 0 0 Too red\n") << qint64(0)
        << QStringLiteral("line 3");
    QTest::newRow("damaged KDE palette") << QStringLiteral("damaged") << QByteArray("KDE RGB Palette\n1 2\n")
                                         << qint64(0) << QStringLiteral("line 2");
    QTest::newRow("CSS comment left open")
        << QStringLiteral("open.css") << QByteArray(":root {\n  --a: #fff;\n/* never closed\n}\n") << qint64(0)
        << QStringLiteral("line 3");
    // An empty reason is contained in any message, so only the path is checked for this row.
    QTest::newRow("ASE cut short") << QStringLiteral("short.ase")
                                   << QByteArray("ASEF\x00\x01\x00\x00\x00\x00\x00\x02\x00\x01", 14) << qint64(0)
                                   << QString();
    QTest::newRow("unknown") << QStringLiteral("notes.txt") << QByteArray("Colours to try: sky, sand\n") << qint64(0)
                             << QStringLiteral("not a palette");
    // The file holds only a header but is grown to one byte over MaxPaletteFileSize, so it is
    // refused by size, not by content.
    QTest::newRow("over 16 MiB") << QStringLiteral("huge.gpl") << QByteArray("GIMP Palette\n") << MaxPaletteFileSize + 1
                                 << QStringLiteral("16 MiB");
}

// A message names the file and what is wrong with it; nothing is added.
void tst_Organize::importRefusesBadFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    start(FourColors);
    const QString path = dataDir->filePath(fileName);
    writeFile(path, bytes);
    if (size > 0) {
        QFile file(path);
        // resize grows the file sparsely, so the large size costs no disk.
        QVERIFY(file.resize(size));
    }
    OrganizeColorsWindow &window = display();

    const ImportSeen seen = useFileButton(window, "cmdImport", path);
    QVERIFY(!seen.previewed);
    // The path is checked in native separators, as the message shows it.
    QVERIFY2(seen.message.contains(QDir::toNativeSeparators(path)), qPrintable(seen.message));
    QVERIFY2(seen.message.contains(reason), qPrintable(seen.message));
    // Refused files add no rows, and saving writes the four colours unchanged.
    QCOMPARE(control<QListView>(window, "lstColors")->model()->rowCount(), 4);
    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    QCOMPARE(readFile(colorsPath()), FourColors);
}

// previewButton answers the preview; closeButton then closes the window; saved is what the file
// must hold.
void tst_Organize::importIsAChangeOfTheWindow_data()
{
    QTest::addColumn<QString>("previewButton");
    QTest::addColumn<QString>("closeButton");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray sea = colorRecord(QStringLiteral("Sea Blue"), "1E90FF");
    // A removal and an import wait together for Save Changes.
    QTest::newRow("OK, then Save Changes")
        << QStringLiteral("OK") << QStringLiteral("cmdSaveChanges") << Amber + Cobalt + Denim + sea;
    QTest::newRow("OK, then Cancel drops the import")
        << QStringLiteral("OK") << QStringLiteral("cmdCancel") << FourColors;
    // Cancel in the preview adds nothing, but the earlier removal of Blush is still saved.
    QTest::newRow("Cancel in the preview adds nothing")
        << QStringLiteral("Cancel") << QStringLiteral("cmdSaveChanges") << Amber + Cobalt + Denim;
}

void tst_Organize::importIsAChangeOfTheWindow()
{
    QFETCH(QString, previewButton);
    QFETCH(QString, closeButton);
    QFETCH(QByteArray, saved);
    start(FourColors);
    const QString path = dataDir->filePath(QStringLiteral("sea.gpl"));
    // One colour, 30 144 255, is 1E90FF in hex, the colour of the sea record.
    writeFile(path, "GIMP Palette\n30 144 255 Sea Blue\n");
    OrganizeColorsWindow &window = display();
    // Blush (row 1) is removed before the import so that both changes wait together.
    setCurrentRow(control<QListView>(window, "lstColors"), 1);
    ModalAnswerer::clickNext(QStringLiteral("Yes"));
    QTest::mouseClick(control<QPushButton>(window, "cmdRemoveColor"), Qt::LeftButton);

    const ImportSeen seen = useFileButton(window, "cmdImport", path, {}, previewButton);
    QVERIFY(seen.previewed);
    // The import alone writes nothing to the file.
    QCOMPARE(readFile(colorsPath()), FourColors); // nothing is written before Save Changes
    QTest::mouseClick(child<QPushButton>(window, closeButton), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(readFile(colorsPath()), saved);
}

// stored is how many colours the file holds before the import; previewed is what the preview must
// list from a five-colour palette.
void tst_Organize::importTakesWhatTheListHasRoomFor_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("previewed");

    // capacity is the most records of ColorPreset::Size that RecordFile lets colors.crs hold.
    const int capacity = int(RecordFile::capacity(ColorPreset::Size));
    // Two places free, five offered: A and B fit, the last three are left out.
    QTest::newRow("room for two of five") << capacity - 2 << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    // No room: no preview, only a message.
    QTest::newRow("no room") << capacity << QStringList();
}

// colors.crs is never saved larger than it can be read again: the preview says before OK how many
// colours fit and takes only those.
void tst_Organize::importTakesWhatTheListHasRoomFor()
{
    QFETCH(int, stored);
    QFETCH(QStringList, previewed);
    // The same record repeated stored times fills the list up to the row's count.
    const QByteArray list = colorRecord(QStringLiteral("Sky"), "87CEEB").repeated(stored);
    start(list);
    const QString path = dataDir->filePath(QStringLiteral("five.gpl"));
    writeFile(path, "GIMP Palette\n1 1 1 A\n2 2 2 B\n3 3 3 C\n4 4 4 D\n5 5 5 E\n");
    OrganizeColorsWindow &window = display();

    const ImportSeen seen = useFileButton(window, "cmdImport", path);
    const QString capacity = QString::number(RecordFile::capacity(ColorPreset::Size));
    QCOMPARE(seen.previewed, !previewed.isEmpty());
    QCOMPARE(seen.names, previewed);
    // With a preview, its summary tells what was left out and the capacity; without one, the
    // message tells how many colours are stored.
    const QString told = seen.previewed ? seen.summary : seen.message;
    QVERIFY2(told.contains(seen.previewed ? QStringLiteral("Left out: the last 3") : QString::number(stored)),
             qPrintable(told));
    QVERIFY2(!seen.previewed || told.contains(capacity), qPrintable(told));

    QTest::mouseClick(control<QPushButton>(window, "cmdSaveChanges"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    const QByteArray saved = readFile(colorsPath());
    // Either way the saved file is exactly at capacity: stored plus the colours that fit.
    QCOMPARE(saved.size(), RecordFile::capacity(ColorPreset::Size) * ColorPreset::Size);
    // The records after the original list carry the previewed names, none when the list was full.
    QCOMPARE(recordNames(saved.sliced(list.size())), previewed);
}

// A palette too large to read within a frame is read on a worker: the window answers meanwhile,
// the preview comes when it has been read, and a window closed meanwhile is left alone.
void tst_Organize::aLargePaletteIsReadBesideTheWindow()
{
    start(FourColors);
    QByteArray gpl = "GIMP Palette\n";
    // 2000 lines, each with red i % 256 and green i / 256; the last, i = 1999, is "207 7 7 Shade
    // 1999".
    for (int i = 0; i < 2000; ++i)
        gpl += QByteArray::number(i % 256) + ' ' + QByteArray::number(i / 256) + " 7 Shade " + QByteArray::number(i) +
               '\n';
    const QString path = dataDir->filePath(QStringLiteral("many.gpl"));
    writeFile(path, gpl);
    OrganizeColorsWindow &window = display();

    int previewed = -1;
    // answerOpen and answerWindow answer the open dialog and the preview window whenever each
    // appears, not only during the click.
    ModalAnswerer::answerOpen(path);
    ModalAnswerer::answerWindow(QStringLiteral("frmImportColors"), [&previewed](QWidget *preview) {
        previewed = int(listLines(child<QAbstractItemView>(preview, QStringLiteral("lstImport"))).size());
        ModalAnswerer::clickButton(preview, QStringLiteral("OK"));
    });
    QTest::mouseClick(control<QPushButton>(window, "cmdImport"), Qt::LeftButton);
    // The click has returned before the preview appears, so the window answered while reading.
    QCOMPARE(previewed, -1); // still being read
    QTRY_COMPARE(previewed, 2000);
    // OK appended all 2000 colours after the four already there.
    QCOMPARE(window.entries().size(), 4 + 2000);
    QCOMPARE(window.entries().last().name(), QStringLiteral("Shade 1999"));

    // Closed before the reading is done: nothing is previewed or added.
    ModalAnswerer::answerOpen(path);
    QTimer *waiting = ModalAnswerer::answerWindow(QStringLiteral("frmImportColors"), [&previewed](QWidget *preview) {
        previewed = 0;
        ModalAnswerer::clickButton(preview, QStringLiteral("OK"));
    });
    QTest::mouseClick(control<QPushButton>(window, "cmdImport"), Qt::LeftButton);
    // The window is cancelled while the second reading runs.
    QTest::mouseClick(control<QPushButton>(window, "cmdCancel"), Qt::LeftButton);
    QTest::qWait(300);
    // previewed keeps its value from the first import: the handler that would set it to 0 never
    // ran.
    QCOMPARE(previewed, 2000);
    // That answer was never used, so the timer returned for it is deleted here.
    delete waiting;
}

// 4000 colours: the list is read on a worker, the window opening with it; of two requests only
// the newer one opens the window.
void tst_Organize::aLongListIsReadBesideTheWindow()
{
    QByteArray colors;
    // Each colour's code is i in six hex digits with leading zeros: 3999 gives "000f9f".
    for (int i = 0; i < 4000; ++i)
        colors += colorRecord(QStringLiteral("Shade %1").arg(i), QStringLiteral("%1").arg(i, 6, 16, QChar(u'0')));
    start(colors);
    OrganizeColorsWindow &window = *organizeColors;
    // Called directly rather than through display(), which waits until the window is visible.
    window.display(false, form.get());
    // The window is not shown yet: reading runs on a worker, the event loop free.
    QVERIFY(!window.isVisible()); // still being read, the event loop free
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(window.entries().size(), 4000);
    QCOMPARE(lineOf(control<QListView>(window, "lstColors"), 3999).data().toString(), QStringLiteral("Shade 3999"));
    // The window opens with row 0 current, the same as for a short list.
    QCOMPARE(control<QListView>(window, "lstColors")->currentIndex().row(), 0);

    // Two requests: the first reading is dropped, the window filled once, from the file as the
    // second found it.
    window.hide();
    // First request; the file is then rewritten, and a second request follows.
    window.display(false, form.get());
    writeFile(colorsPath(), colors + colorRecord(QStringLiteral("Newest"), QStringLiteral("123456")));
    // The spy is set up after the first request, before either reading has been delivered.
    QSignalSpy filled(control<QListView>(window, "lstColors")->model(), &QAbstractItemModel::modelReset);
    window.display(false, form.get());
    QTRY_VERIFY(window.isVisible());
    // A short wait gives the dropped first reading time to arrive, if it were to fill the list.
    QTest::qWait(100);
    // Only one reset: the list was filled once, from the second reading.
    QCOMPARE(filled.count(), 1);
    QCOMPARE(window.entries().last().name(), QStringLiteral("Newest"));
}

// selected is the rows selected before Export; css is the whole expected file.
void tst_Organize::exportSchemes_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("css");

    // Each scheme's block: a comment with its name, then a :root rule with five custom properties
    // in record order, the hex in lower case.
    const QString dusk = QStringLiteral("/* Dusk */\n:root {\n  --page-bg: #202040;\n  --page-text: #f0f0f0;\n"
                                        "  --page-link: #80c0ff;\n  --page-visited: #c080ff;\n"
                                        "  --page-active: #ff8080;\n}\n");
    const QString paper = QStringLiteral("/* Paper */\n:root {\n  --page-bg: #fffff0;\n  --page-text: #101010;\n"
                                         "  --page-link: #0000c0;\n  --page-visited: #600060;\n"
                                         "  --page-active: #c00000;\n}\n");
    // Several blocks are joined by one blank line; with nothing selected every scheme is exported.
    QTest::newRow("the selected one") << QList<int>{1} << paper;
    QTest::newRow("both selected") << QList<int>{0, 1} << dusk + u'\n' + paper;
    QTest::newRow("none selected gives all") << QList<int>{} << dusk + u'\n' + paper;
}

void tst_Organize::exportSchemes()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, css);
    start(FourColors);
    OrganizeSchemesWindow &window = display(organizeSchemes);
    auto *list = control<QListView>(window, "lstSchemes");
    // The selection is cleared first, so only the row's rows are selected.
    list->clearSelection();
    for (int row : selected)
        list->selectionModel()->select(lineOf(list, row), QItemSelectionModel::Select);

    // The file type's extension is added to a name typed without one.
    useFileButton(window, "cmdExport", dataDir->filePath(QStringLiteral("schemes-out")));
    QCOMPARE(QString::fromUtf8(readFile(dataDir->filePath(QStringLiteral("schemes-out.css")))), css);
    // Exporting does not close the window.
    QVERIFY(window.isVisible());
}

QTEST_MAIN(tst_Organize)
#include "tst_organize.moc"
