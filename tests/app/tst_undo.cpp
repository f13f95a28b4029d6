/*
 * Tests undo and redo on a real MainWindow built over a temporary data directory that holds one
 * colour preset and one scheme preset. init() sets a link colour and clears the history, so each
 * test starts with no steps. perform() turns an action name into the input a user would give.
 * actionIsOneStep runs every data row through perform() and then checks the step count, the Undo
 * menu text, and that Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z restore the saved pages. The other tests
 * check the undo shortcut inside a line edit and jumping through the history window.
 */
#include "app/mainwindow.h"
#include "core/presetrecords.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

// Undo and redo of every change to the page, driven through the real window.
class tst_Undo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionIsOneStep_data();
    void actionIsOneStep();
    void undoAndRedoWorkInAField();
    void historyWindowJumps();

private:
    // Reports an unknown name with QFAIL. QFAIL and QVERIFY only return from perform() itself, so
    // callers must check QTest::currentTestFailed() afterwards.
    void perform(const QString &action);
    QString undoText() const { return child<QAction>(form, "mnuUndo")->text(); }
    // Counts the entries on the history stack. An undone entry stays on the stack so that it can
    // be redone, which keeps the count at 1 after Ctrl+Z.
    int steps() { return form->history().stack().count(); }

    std::unique_ptr<QTemporaryDir> dataDir;
    // The window is built on dataDir's path, so cleanup() destroys it before the directory.
    std::unique_ptr<MainWindow> form;
};

namespace {

// Field by field, so that a failure names what differs.
void comparePage(const MainWindow &form, const PageDocument::Page &expected)
{
    const PageDocument::Page page = form.document().page();
    for (Element element : AllElements) {
        QCOMPARE(page.scheme[element].tag, expected.scheme[element].tag);
        QCOMPARE(page.scheme[element].color.red, expected.scheme[element].color.red);
        QCOMPARE(page.scheme[element].color.green, expected.scheme[element].color.green);
        QCOMPARE(page.scheme[element].color.blue, expected.scheme[element].color.blue);
    }
    QCOMPARE(page.bodyTag, expected.bodyTag);
    QCOMPARE(bodyTag(&form), expected.bodyTag);
    // An empty optional becomes Element(-1), so "no selection" differs from every real element and
    // failure output can still print it.
    QCOMPARE(int(page.selected.value_or(Element(-1))), int(expected.selected.value_or(Element(-1))));
    QCOMPARE(page.edited, expected.edited);
    QVERIFY(page.hover == expected.hover);
    QCOMPARE(page.textBold, expected.textBold);
    QCOMPARE(page.picturePath, expected.picturePath);
    // Qt gives equal cache keys only to the same shared image data. Undo must therefore hand back
    // the very picture it saved, not an image with equal pixels.
    QCOMPARE(page.picture.cacheKey(), expected.picture.cacheKey());
    // The whole-page comparison catches any field that the checks above do not name.
    QVERIFY(page == expected);
}

QByteArray colorRecord(const QString &name, const QString &hex)
{
    ColorPreset preset;
    preset.setName(name);
    preset.setColor(hex);
    return preset.encode();
}

// Only the background, text and link colours vary between calls; the visited and active link
// colours are fixed.
QByteArray schemeRecord(const QString &name, const char *bg, const char *text, const char *link)
{
    SchemePreset preset;
    preset.setName(name);
    preset.bg = bg;
    preset.text = text;
    preset.link = link;
    preset.vlink = "660066";
    preset.alink = "CC0000";
    return preset.encode();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns false if the file fails to open or on a short write.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_Undo::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    // The named-colour row triggers the first entry of mnuColors, which is this Sky preset; its
    // undo text is "&Undo Sky".
    QVERIFY(writeFile(dataDir->filePath(QStringLiteral("colors.crs")), colorRecord(QStringLiteral("Sky"), "87CEEB")));
    QVERIFY(writeFile(dataDir->filePath(QStringLiteral("schemes.crs")),
                      schemeRecord(QStringLiteral("Dusk"), "202040", "F0F0F0", "80C0FF")));
    // The window reads the preset files from this directory, so they must be written before it is
    // constructed.
    form = std::make_unique<MainWindow>(dataDir->path());
    form->move(20, 20);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // A link colour that no palette holds, and nothing to undo yet.
    setElementColor(form.get(), QStringLiteral("OptLink"), QStringLiteral("123457"));
    form->history().clear();
}

void tst_Undo::cleanup()
{
    // Resetting form first keeps its files in dataDir valid until the window is gone.
    form.reset();
    dataDir.reset();
}

void tst_Undo::perform(const QString &action)
{
    QScrollBar *red = child<QScrollBar>(form, "hsbRGB(0)");
    if (action == u"scroll-bar drag") {
        // The three value changes happen between one press and one release, and the data row
        // expects them to form a single step.
        QTest::mousePress(red, Qt::LeftButton, {}, QPoint(red->width() / 2, red->height() / 2));
        for (int value : {40, 80, 120})
            red->setValue(value);
        QTest::mouseRelease(red, Qt::LeftButton, {}, QPoint(red->width() / 2, red->height() / 2));
    } else if (action == u"arrow key held on a bar") {
        red->setFocus();
        QTest::keyPress(red, Qt::Key_Left);
        for (int i = 0; i < 4; ++i) {
            // The last argument marks the event as auto-repeat. Four repeats between one press and
            // one release imitate a held key.
            QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(red, &repeated);
        }
        QTest::keyRelease(red, Qt::Key_Left);
    } else if (action == u"digits typed into a field") {
        auto *field = child<QLineEdit>(form, "txtGreen");
        field->setFocus();
        // Selecting everything first makes the typed digits replace the field instead of adding to
        // it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("200"));
    } else if (action == u"hexadecimal code entered") {
        auto *field = child<QLineEdit>(form, "HTMLTAG");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("ABCDEF"));
        // The hex field takes its value on Return; the keystrokes alone are not followed by a
        // commit.
        QTest::keyClick(field, Qt::Key_Return);
    } else if (action == u"named colour") {
        child<QMenu>(form, "mnuColors")->actions().first()->trigger();
    } else if (action == u"scheme") {
        child<QMenu>(form, "MnuSchemes")->actions().first()->trigger();
    } else if (action == u"Reset") {
        QTest::keyClick(form.get(), Qt::Key_F2);
    } else if (action == u"safe colour") {
        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    } else if (action == u"whole scheme safe") {
        child<QAction>(form, "mnuMakeSchemeSafe")->trigger();
    } else if (action == u"Paste Scheme") {
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "<body bgcolor=\"#FFFFEE\" text=\"#111111\">\na:hover { color: #00AA00; font-weight: bold }"));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (action == u"hover style") {
        QTest::mouseDClick(child(form, "lblHover"), Qt::LeftButton);
        QWidget *hover = topLevel(QStringLiteral("frmHover"));
        QVERIFY(hover && QTest::qWaitForWindowExposed(hover));
        auto *bold = child<QCheckBox>(hover, "chkBold");
        // The click at x=6 lands on the check box indicator at its left edge.
        QTest::mouseClick(bold, Qt::LeftButton, {}, QPoint(6, bold->height() / 2));
        QTest::mouseClick(child<QPushButton>(hover, "cmdOK"), Qt::LeftButton);
    } else if (action == u"picture dropped") {
        dropFiles(child<QWidget>(form, "PicBG"),
                  {QUrl::fromLocalFile(QFINDTESTDATA("../data/contrast/twocolours.png"))});
    } else if (action == u"colour dialog") {
        // The colour dialog is modal, so its answer must be registered before the click that opens
        // it. The handler sets 0x336699 and accepts.
        ModalAnswerer::answerNext([](QWidget *widget) {
            auto *dialog = qobject_cast<QColorDialog *>(widget);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(0x33, 0x66, 0x99));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(child<QPushButton>(form, "cmdPickColor"), Qt::LeftButton);
    } else if (action == u"drag between elements") {
        QWidget *from = child<QWidget>(form, "LblLink"), *to = child<QWidget>(form, "LblALink");
        const QPoint start = from->rect().center();
        // Mouse events all go to the source label, so the target's centre is mapped into the
        // source label's coordinates.
        const QPoint end = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
        QTest::mousePress(from, Qt::MiddleButton, {}, start);
        QTest::mouseMove(from, end);
        QTest::mouseRelease(from, Qt::MiddleButton, {}, end);
    } else if (action == u"Cancel Picture") {
        child<QAction>(form, "MnuCancelPicture")->trigger();
    } else if (action == u"Fix in the contrast window") {
        // The contrast window is not opened here. actionIsOneStep opens it with F6 before this
        // action runs.
        QWidget *contrast = topLevel(QStringLiteral("frmContrast"));
        QTest::mouseClick(child<QPushButton>(contrast, "cmdFixTextOnBackground"), Qt::LeftButton);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such action: ") + action));
    }
}

void tst_Undo::actionIsOneStep_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("undo"); // what Edit > Undo says afterwards

    QTest::newRow("scroll-bar drag") << QStringLiteral("scroll-bar drag") << QStringLiteral("&Undo Link Color");
    QTest::newRow("arrow key held on a bar")
        << QStringLiteral("arrow key held on a bar") << QStringLiteral("&Undo Link Color");
    QTest::newRow("digits typed into a field")
        << QStringLiteral("digits typed into a field") << QStringLiteral("&Undo Link Color");
    QTest::newRow("hexadecimal code entered")
        << QStringLiteral("hexadecimal code entered") << QStringLiteral("&Undo Link Color");
    QTest::newRow("named colour") << QStringLiteral("named colour") << QStringLiteral("&Undo Sky");
    QTest::newRow("scheme") << QStringLiteral("scheme") << QStringLiteral("&Undo Dusk");
    QTest::newRow("Reset") << QStringLiteral("Reset") << QStringLiteral("&Undo Reset");
    QTest::newRow("safe colour") << QStringLiteral("safe colour") << QStringLiteral("&Undo Make Color a Safe Color");
    QTest::newRow("whole scheme safe") << QStringLiteral("whole scheme safe")
                                       << QStringLiteral("&Undo Convert everything to Safe Colors");
    QTest::newRow("Paste Scheme") << QStringLiteral("Paste Scheme") << QStringLiteral("&Undo Paste Scheme");
    QTest::newRow("hover style") << QStringLiteral("hover style") << QStringLiteral("&Undo Hover Style");
    QTest::newRow("colour dialog") << QStringLiteral("colour dialog") << QStringLiteral("&Undo Link Color");
    QTest::newRow("drag between elements")
        << QStringLiteral("drag between elements") << QStringLiteral("&Undo Active Link Color");
    QTest::newRow("Cancel Picture") << QStringLiteral("Cancel Picture") << QStringLiteral("&Undo Cancel Picture");
    QTest::newRow("picture dropped") << QStringLiteral("picture dropped") << QStringLiteral("&Undo Background Picture");
    QTest::newRow("Fix in the contrast window")
        << QStringLiteral("Fix in the contrast window") << QStringLiteral("&Undo Text Color");
}

// Each action is one step; undo gives back the page as it was, tags, body tag and selection
// included, and redo the page it made.
void tst_Undo::actionIsOneStep()
{
    QFETCH(QString, action);
    QFETCH(QString, undo);
    // Confirms that init() left nothing to undo: the bare caption and a disabled action.
    QCOMPARE(undoText(), QStringLiteral("&Undo"));
    QVERIFY(!child<QAction>(form, "mnuUndo")->isEnabled());
    // Cancel Picture needs a picture first. Clearing the history afterwards keeps the drop out of
    // the count.
    if (action == u"Cancel Picture") {
        dropFiles(child<QWidget>(form, "PicBG"),
                  {QUrl::fromLocalFile(QFINDTESTDATA("../data/contrast/twocolours.png"))});
        QVERIFY(pictureShown(*form));
        form->history().clear();
    }
    if (action == u"Fix in the contrast window") {
        // Light grey text fails on the white page.
        setElementColor(form.get(), QStringLiteral("OptText"), QStringLiteral("AAAAAA"));
        QTest::keyClick(form.get(), Qt::Key_F6);
        QWidget *contrast = topLevel(QStringLiteral("frmContrast"));
        QVERIFY(contrast && QTest::qWaitForWindowExposed(contrast));
        QCoreApplication::processEvents();
        // The text colour change and the opening of the window must not count as steps of the
        // action under test.
        form->history().clear();
    }

    const PageDocument::Page before = form->document().page();
    perform(action);
    // perform() may have failed through QFAIL or QVERIFY, which only left perform() itself.
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents(); // a change made outside an action becomes a step here
    const PageDocument::Page after = form->document().page();
    QVERIFY2(!after.samePageAs(before), "the action changed nothing");
    QCOMPARE(steps(), 1);
    QCOMPARE(undoText(), undo);

    // The shortcuts belong to the main window: it is the active one again.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // A single Ctrl+Z must bring back the whole page, including tags, body tag and selection, and
    // the step stays on the stack.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    comparePage(*form, before);
    QCOMPARE(steps(), 1);
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    comparePage(*form, after);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second redo shortcut: after undo it must give the same page as Ctrl+Y.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    comparePage(*form, after);
    QCOMPARE(steps(), 1);
}

// The menu's shortcut wins over the field's own undo of its text.
void tst_Undo::undoAndRedoWorkInAField()
{
    const PageDocument::Page before = form->document().page();
    auto *field = child<QLineEdit>(form, "txtBlue");
    field->setFocus();
    field->selectAll();
    // One digit typed into txtBlue is one step, and the field's own undo history also holds that
    // edit.
    QTest::keyClicks(field, QStringLiteral("9"));
    QCOMPARE(steps(), 1);
    // The key goes to the field itself. The check below shows that the window's undo handled it,
    // not the QLineEdit.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    comparePage(*form, before);
    // Index 2 of edited is the value that txtBlue shows. The field text must follow the undone
    // page.
    QCOMPARE(field->text(), QString::number(before.edited[2]));
}

void tst_Undo::historyWindowJumps()
{
    // A selection is no step: undo comes back to the page as it stood when the step began.
    child<QAbstractButton>(form, "OptBG")->setChecked(true);
    QCoreApplication::processEvents();
    const PageDocument::Page start = form->document().page();
    setElementColor(form.get(), QStringLiteral("OptBG"), QStringLiteral("FFEECC"));
    QCoreApplication::processEvents();
    const PageDocument::Page middle = form->document().page();
    QTest::keyClick(form.get(), Qt::Key_F2);
    // The colour change and the F2 Reset are the only two steps.
    QCOMPARE(steps(), 2);

    child<QAction>(form, "mnuHistory")->trigger();
    QWidget *history = topLevel(QStringLiteral("frmHistory"));
    QVERIFY(history && QTest::qWaitForWindowExposed(history));
    auto *list = child<QAbstractItemView>(history, "lstHistory");
    // Three rows: the starting state, then one row per step, with the newest (Reset) last and
    // current.
    QCOMPARE(list->model()->rowCount(), 3);
    QCOMPARE(list->model()->index(2, 0).data().toString(), QStringLiteral("Reset"));
    // Row 1, the colour step, carries an icon.
    QVERIFY(!list->model()->index(1, 0).data(Qt::DecorationRole).isNull());
    QCOMPARE(list->currentIndex().row(), 2);

    // Choosing an earlier row undoes every later step. Row 1 gives the page after the colour
    // change, and row 0 gives the start.
    list->setCurrentIndex(list->model()->index(1, 0));
    comparePage(*form, middle);
    list->setCurrentIndex(list->model()->index(0, 0));
    comparePage(*form, start);
    // After jumping back, the undone steps are still there to redo.
    QVERIFY(child<QAction>(form, "mnuRedo")->isEnabled());
}

QTEST_MAIN(tst_Undo)
#include "tst_undo.moc"
