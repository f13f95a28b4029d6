/*
 * Tests the main window's layouts by starting it from a settings record written into a fresh data
 * directory, then driving it with clicks, keys and menu triggers. Each check reads window sizes in
 * twips and pixels, which controls are hidden, captions, fonts, check marks and the saved
 * preferences. `init` makes the directory before every test function, `start` writes
 * `settings.crs` and shows the window, and `cleanup` destroys the window before the directory.
 * `snapshot` turns the visible state into a string list, so two moments can be compared as a
 * whole. `PopupCloser` and `inkRows` watch menus and painted pixels from outside the window.
 */
#include "app/mainwindow.h"
#include "core/datafiles.h"
#include "platform/commandbutton.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Closes every pop-up menu as soon as it shows, after handing it to a look.
class PopupCloser : public QObject
{
public:
    // The filter goes on the application object, so it sees events for every object, not just one
    // window; the look is moved in and kept for the closer's whole life.
    explicit PopupCloser(std::function<void(QMenu *)> look) : m_look(std::move(look))
    {
        // Qt drops a filter object when it is destroyed, so a closer on the stack stops watching
        // at the end of its scope.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast yields null for every object that is not a menu, so only menus pass the test
        // below.
        auto *menu = qobject_cast<QMenu *>(watched);
        // The look runs first, while the menu is still open and its title and items can be read.
        if (menu && event->type() == QEvent::Show) {
            m_look(menu);
            // A zero-delay timer closes the menu once control returns to the event loop, after the
            // show has finished; with the menu as context, the call is dropped if the menu is
            // deleted first.
            QTimer::singleShot(0, menu, &QMenu::close);
        }
        // Returning false lets the show event go on to the menu, so it opens normally before it is
        // closed.
        return false;
    }

private:
    // Called once for each menu that shows, with that menu.
    std::function<void(QMenu *)> m_look;
};

// The first and the last row, in its parent's coordinates, in which a control paints anything
// on a white ground: a preview label's caption with its underline.
std::pair<int, int> inkRows(QWidget *control)
{
    // The image is exactly the control's size, so row indices are the control's own rows.
    QImage image(control->size(), QImage::Format_RGB32);
    // The white ground makes any painted pixel differ from white.
    image.fill(Qt::white);
    // The flags name only DrawChildren, leaving out DrawWindowBackground, so the control's
    // background is not painted and the white stays wherever it draws nothing.
    control->render(&image, {}, {}, QWidget::DrawChildren);
    // If no row holds ink, both stay -1 and the result is one row above the control's top.
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // Only the first inked row sets `first`; `last` moves down with every inked row.
                first = first < 0 ? y : first;
                last = y;
                // One non-white pixel is enough to count the row, so the rest of the row is
                // skipped.
                break;
            }
        }
    }
    // Adding the control's y moves both rows into its parent's coordinates; ink in rows 3 to 14 of
    // a control at y 40 gives {43, 54}.
    return {control->y() + first, control->y() + last};
}

} // namespace

// The main window's layouts: classic and advanced, the full and the mini family, always on top,
// the context menus, the decoration, and the start-up that the saved preferences lead to.
class tst_Layouts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every case starts from its own empty
    // data directory.
    void init();
    // Runs after each test function, also when a check failed.
    void cleanup();

    void classicAndAdvancedTwiceReturnToTheStart();
    void eitherMenuItemToggles();
    void miniAndBackRestoreEveryPlaceCaptionAndFont();
    void miniFamilyPlaces_data();
    void miniFamilyPlaces();
    void classicWorksInTheMiniFamily();
    void theKeyboardStaysOnTheWindow();
    void alwaysOnTopInEveryLayout();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void rightClickOnTheSurfaceOffersOptions();
    void rightClickOnTheBorderOffersEdit();
    void rightPressOnEachKindOfControl_data();
    void rightPressOnEachKindOfControl();
    void controlsKeepClearOfEachOther_data();
    void controlsKeepClearOfEachOther();
    void decoration_data();
    void decoration();
    void startUp_data();
    void startUp();
    void rememberedPosition_data();
    void rememberedPosition();

private:
    // With the default record, the settings file holds whatever an empty `SettingsRecord` encodes
    // to.
    void start(const SettingsRecord &record = {});
    // Everything the families change, control by control.
    QStringList snapshot() const;
    // The option buttons and their preview labels that the classic layout hides.
    QList<QWidget *> elementControls() const;
    // Each of the four values is converted on its own, so the width is not derived from the
    // converted left and right edges.
    static QRect twips(int left, int top, int width, int height)
    {
        return QRect(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
    }

    // Remade for every test by `init` and removed in `cleanup`.
    std::unique_ptr<QTemporaryDir> dataDir;
    // Null until `start` runs; destroyed in `cleanup`.
    std::unique_ptr<MainWindow> form;
};

void tst_Layouts::init()
{
    // A null result fails the test here, before any window starts.
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_Layouts::cleanup()
{
    // The window is destroyed first, while its data directory still exists.
    form.reset();
    dataDir.reset();
}

void tst_Layouts::start(const SettingsRecord &record)
{
    // The file is written before the window is shown, so start-up reads this record; the start-up
    // tests depend on that order.
    QFile file(dataDir->filePath(QStringLiteral("settings.crs")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(record.encode());
    file.close();
    // Replaces any window left by an earlier `start` in the same test.
    form = showMainWindow();
    QVERIFY(form);
}

QStringList tst_Layouts::snapshot() const
{
    QStringList state;
    // The outer size in twips and the client size in pixels, so a change in the frame or the menu
    // bar shows up in one of them.
    state << QStringLiteral("window %1x%2 %3x%4")
                 .arg(twipsGeometry(*form).width())
                 .arg(twipsGeometry(*form).height())
                 .arg(form->width())
                 .arg(form->height());
    // Both layout heights the window keeps, not only the current one.
    state << QStringLiteral("sizes %1 %2").arg(layoutHeights(*form).classic).arg(layoutHeights(*form).advanced);
    // Hidden in the mini family, shown in the full one.
    state << QStringLiteral("menu bar %1").arg(form->menuBar()->isHidden());
    // Five top-level menus, each as its title followed by 1 or 0 for whether its menu bar entry is
    // visible.
    for (QMenu *menu : {child<QMenu>(form, QStringLiteral("mnuFile")), child<QMenu>(form, QStringLiteral("MnuEdit")),
                        child<QMenu>(form, QStringLiteral("mnuOptions")),
                        child<QMenu>(form, QStringLiteral("MnuPreset")), child<QMenu>(form, QStringLiteral("mnuHelp"))})
        state << menu->title() + QString::number(menu->menuAction()->isVisible());
    // The three layout items with their check states.
    for (QAction *item :
         {child<QAction>(form, QStringLiteral("MnuMiniMode")), child<QAction>(form, QStringLiteral("MnuDefaultSize")),
          child<QAction>(form, QStringLiteral("MnuFullSize"))})
        state << item->text() + QString::number(item->isChecked());
    // The controls of the window and of the preview; the inner parts of Qt's controls follow them.
    QList<QWidget *> controls = drawingSurface(*form)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The preview box's own children follow the surface's, so a control moved between the two
    // would change the list.
    controls += child<QWidget>(form, QStringLiteral("PicBG"))->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Each entry holds name, text, pixel geometry in the parent, hidden or shown, and the font
    // string.
    for (QWidget *control : controls) {
        QString text;
        // Labels are tried first, then buttons, then preview labels; any other control gets an
        // empty text.
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = button->text();
        else if (auto *preview = dynamic_cast<PreviewLabel *>(control))
            text = preview->caption();
        const QRect at = control->geometry();
        state << QStringLiteral("%1 %2 [%3,%4 %5x%6] %7 %8")
                     .arg(control->objectName(), text)
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(control->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                          control->font().toString());
    }
    // The order follows `findChildren`, so two snapshots compare equal only if the children also
    // come in the same order.
    return state;
}

QList<QWidget *> tst_Layouts::elementControls() const
{
    // Eleven controls: six option buttons, and labels for all of them except `OptBG`.
    return {
        child<QRadioButton>(form, QStringLiteral("OptLink")),  child<QWidget>(form, QStringLiteral("LblLink")),
        child<QRadioButton>(form, QStringLiteral("OptVlink")), child<QWidget>(form, QStringLiteral("LblVlink")),
        child<QRadioButton>(form, QStringLiteral("OptText")),  child<QWidget>(form, QStringLiteral("LblText")),
        child<QRadioButton>(form, QStringLiteral("OptBG")),    child<QRadioButton>(form, QStringLiteral("OptALink")),
        child<QWidget>(form, QStringLiteral("LblALink")),      child<QRadioButton>(form, QStringLiteral("optHover")),
        child<QWidget>(form, QStringLiteral("lblHover"))};
}

// Advanced to classic and back must give the same snapshot, even when the advanced layout started
// with the body tag hidden.
void tst_Layouts::classicAndAdvancedTwiceReturnToTheStart()
{
    start();
    // The flag is set through the preferences before the snapshot, so `before` is taken with it
    // set.
    changePreferences(*form, [](SettingsRecord &record) { record.hideTagInAdvanced = 1; });
    const QStringList before = snapshot();
    // The window starts advanced, so the button offers the classic layout.
    QCOMPARE(child<QPushButton>(form, QStringLiteral("CmdFull"))->text(), QStringLiteral("<< Classic"));
    QVERIFY(child<QPushButton>(form, QStringLiteral("CmdFull"))->isEnabled());

    // Classic: shorter, the element controls hidden, the check marks and the preferences follow.
    QTest::mouseClick(child<QPushButton>(form, QStringLiteral("CmdFull")), Qt::LeftButton);
    // The classic layout's outer height in twips.
    QCOMPARE(twipsGeometry(*form).height(), 3510);
    // The client height is the outer height less 375 and 300 twips, 3510 - 375 - 300 = 2835 twips,
    // converted to pixels, plus the menu bar's own pixel height.
    QCOMPARE(form->height(), Twips::toPixels(3510 - 375 - 300) + form->menuBar()->sizeHint().height());
    QCOMPARE(child<QPushButton>(form, QStringLiteral("CmdFull"))->text(), QStringLiteral("Advanced >>"));
    // The object name in the message tells which control was still shown.
    for (QWidget *control : elementControls())
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    QVERIFY(child<QAction>(form, QStringLiteral("MnuDefaultSize"))->isChecked());
    QVERIFY(!child<QAction>(form, QStringLiteral("MnuFullSize"))->isChecked());
    // The switch writes the preferences: classic start-up on, the hidden-tag flag cleared.
    QVERIFY(preferences(*form).startupClassic);
    QVERIFY(!preferences(*form).hideTagInAdvanced);

    // Advanced again: as before, but the body tag is no longer hidden.
    QTest::mouseClick(child<QPushButton>(form, QStringLiteral("CmdFull")), Qt::LeftButton);
    // The flag stays cleared after the way back, yet the snapshot below still matches the one
    // taken with it set.
    QVERIFY(!preferences(*form).hideTagInAdvanced);
    QVERIFY(!preferences(*form).startupClassic);
    QCOMPARE(snapshot(), before);
}

void tst_Layouts::eitherMenuItemToggles()
{
    // Both layout items act as one toggle, whatever their text says.
    start();
    // "Advanced Mode" while advanced switches to classic: both items run the same toggle.
    child<QAction>(form, QStringLiteral("MnuFullSize"))->trigger();
    // The advanced item, triggered while advanced, leads to classic.
    QCOMPARE(twipsGeometry(*form).height(), layoutHeights(*form).classic);
    QVERIFY(child<QAction>(form, QStringLiteral("MnuDefaultSize"))->isChecked());
    QVERIFY(!child<QAction>(form, QStringLiteral("MnuFullSize"))->isChecked());
    child<QAction>(form, QStringLiteral("MnuFullSize"))->trigger();
    QCOMPARE(twipsGeometry(*form).height(), layoutHeights(*form).advanced);
    QVERIFY(!child<QAction>(form, QStringLiteral("MnuDefaultSize"))->isChecked());
    QVERIFY(child<QAction>(form, QStringLiteral("MnuFullSize"))->isChecked());
    // The classic item triggered while advanced also switches, hiding the element controls.
    child<QAction>(form, QStringLiteral("MnuDefaultSize"))->trigger();
    QVERIFY(child<QAction>(form, QStringLiteral("MnuDefaultSize"))->isChecked());
    QVERIFY(child<QRadioButton>(form, QStringLiteral("OptText"))->isHidden());
}

void tst_Layouts::miniAndBackRestoreEveryPlaceCaptionAndFont()
{
    // Going to mini and back must restore every place, caption and font, including a control that
    // was moved by hand.
    start();
    // The preview box was moved with the mouse; the switches put it back in its place.
    const QStringList before = snapshot();
    // The preview box is moved 7 by 5 pixels after the snapshot, so the final equality shows the
    // way back puts it in its place.
    child<QWidget>(form, QStringLiteral("PicBG"))
        ->move(child<QWidget>(form, QStringLiteral("PicBG"))->pos() + QPoint(7, 5));

    // Triggering the item switches to mini and checks it.
    child<QAction>(form, QStringLiteral("MnuMiniMode"))->trigger();
    QVERIFY(form->isVisible());
    QVERIFY(child<QAction>(form, QStringLiteral("MnuMiniMode"))->isChecked());
    QVERIFY(form->menuBar()->isHidden());
    // Both heights of the mini family: 1650 twips classic, 2220 advanced.
    QCOMPARE(layoutHeights(*form).classic, 1650);
    QCOMPARE(layoutHeights(*form).advanced, 2220);
    QCOMPARE(twipsGeometry(*form).width(), 3150);
    QCOMPARE(twipsGeometry(*form).height(), 2220);
    // Without the menu bar the client area is the outer size less the frame only.
    QCOMPARE(form->size(), QSize(Twips::toPixels(3150 - 90), Twips::toPixels(2220 - 375)));
    QVERIFY(!child<QPushButton>(form, QStringLiteral("ChkOnTop"))->isHidden());
    QVERIFY(!child<QPushButton>(form, QStringLiteral("cmdSwitchtoFull"))->isHidden());
    QCOMPARE(child<QPushButton>(form, QStringLiteral("cmdSwitchtoFull"))->toolTip(),
             QStringLiteral("Switch to Full Mode"));
    // Nine controls the mini family has no room for; the message carries the name and the class.
    for (QWidget *control : std::initializer_list<QWidget *>{
             child<QLabel>(form, QStringLiteral("Label1")), child<QLabel>(form, QStringLiteral("Label2")),
             child<QLabel>(form, QStringLiteral("Label3")), child<QLabel>(form, QStringLiteral("Label4")),
             child<QLabel>(form, QStringLiteral("Red")), child<QLabel>(form, QStringLiteral("Green")),
             child<QLabel>(form, QStringLiteral("Blue")), child<QWidget>(form, QStringLiteral("lblHover")),
             child<QLineEdit>(form, QStringLiteral("txtRed"))})
        QVERIFY2(control->isHidden(), qPrintable(control->objectName() + control->metaObject()->className()));
    // The colour captions shrink to a single letter with an access key.
    QCOMPARE(child<QLabel>(form, QStringLiteral("lblRed"))->text(), QStringLiteral("&R"));
    QCOMPARE(child<QLabel>(form, QStringLiteral("lblGreen"))->text(), QStringLiteral("&G"));
    QCOMPARE(child<QLabel>(form, QStringLiteral("lblBlue"))->text(), QStringLiteral("&B"));
    QCOMPARE(child<PreviewLabel>(form, QStringLiteral("LblText"))->caption(), QStringLiteral("Text Color"));
    QCOMPARE(child<PreviewLabel>(form, QStringLiteral("LblLink"))->caption(), QStringLiteral("Link Color"));
    QCOMPARE(child<PreviewLabel>(form, QStringLiteral("LblVlink"))->caption(), QStringLiteral("Visited Link"));
    QCOMPARE(child<PreviewLabel>(form, QStringLiteral("LblALink"))->caption(), QStringLiteral("Active Link"));
    // The access keys lead to the scroll bars while the decimal fields are hidden.
    QCOMPARE(child<QLabel>(form, QStringLiteral("lblGreen"))->buddy(), child<QScrollBar>(form, colorBarName(1)));
    // The mini family sets a smaller, plain font on the pick button; the full family restores 8
    // point bold.
    QCOMPARE(child<QPushButton>(form, QStringLiteral("cmdPickColor"))->font().family(), QStringLiteral("MS Serif"));
    QCOMPARE(child<QPushButton>(form, QStringLiteral("cmdPickColor"))->font().pointSize(), 6);
    QVERIFY(!child<QPushButton>(form, QStringLiteral("cmdPickColor"))->font().bold());
    // The switch saved the preferences, as OK of the preferences window does.
    QVERIFY(QFile::exists(dataDir->filePath(QStringLiteral("settings.crs"))));
    // The saved record is 112 bytes long.
    QCOMPARE(QFileInfo(dataDir->filePath(QStringLiteral("settings.crs"))).size(), 112);

    // The mini family's own button leads back to the full one.
    QTest::mouseClick(child<QPushButton>(form, QStringLiteral("cmdSwitchtoFull")), Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(snapshot(), before);
    QCOMPARE(child<QPushButton>(form, QStringLiteral("cmdPickColor"))->font().family(),
             QStringLiteral("MS Sans Serif"));
    QCOMPARE(child<QPushButton>(form, QStringLiteral("cmdPickColor"))->font().pointSize(), 8);
    QVERIFY(child<QPushButton>(form, QStringLiteral("cmdPickColor"))->font().bold());
    // With the decimal fields shown again, the access key leads back to the green field.
    QCOMPARE(child<QLabel>(form, QStringLiteral("lblGreen"))->buddy(),
             child<QLineEdit>(form, QStringLiteral("txtGreen")));
}

// Each row names a control and its place in the mini family, given in twips and converted by
// `twips`.
void tst_Layouts::miniFamilyPlaces_data()
{
    // The control's name as the test resolves it, not always its object name.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");

    QTest::newRow("red scroll bar") << QStringLiteral("hsbRGB0") << twips(195, 105, 1200, 105);
    QTest::newRow("blue scroll bar") << QStringLiteral("hsbRGB2") << twips(195, 570, 1200, 105);
    QTest::newRow("preview") << QStringLiteral("PicBG") << twips(1650, 30, 1425, 975);
    QTest::newRow("background option") << QStringLiteral("OptBG") << twips(1440, 810, 210, 195);
    // The copy button starts 30 twips left of the surface, so its left part lies outside.
    QTest::newRow("copy button beyond the left edge")
        << QStringLiteral("CmdCopytoClipBrd") << twips(-30, 735, 585, 255);
    QTest::newRow("pick button") << QStringLiteral("cmdPickColor") << twips(2580, 1050, 465, 225);
    QTest::newRow("body tag") << QStringLiteral("TxtBodyTag") << twips(0, 1290, 3060, 525);
}

void tst_Layouts::miniFamilyPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    start();
    switchToMini(*form);
    // The two scroll-bar rows are found through `colorBarName` with indices 0 and 2; every other
    // name goes through `findChild`.
    QWidget *widget = control == QLatin1String("hsbRGB0")   ? child<QScrollBar>(form, colorBarName(0))
                      : control == QLatin1String("hsbRGB2") ? child<QScrollBar>(form, colorBarName(2))
                                                            : form->findChild<QWidget *>(control);
    // The copy and pick buttons are looked up again through the typed `child`, replacing the
    // `findChild` result.
    if (control == QLatin1String("CmdCopytoClipBrd"))
        widget = child<QPushButton>(form, QStringLiteral("CmdCopytoClipBrd"));
    else if (control == QLatin1String("cmdPickColor"))
        widget = child<QPushButton>(form, QStringLiteral("cmdPickColor"));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // The visited-link label sits at 30, 375 twips in the mini family.
    QCOMPARE(child<QWidget>(form, QStringLiteral("LblVlink"))->pos(),
             QPoint(Twips::toPixels(30), Twips::toPixels(375)));
}

// In the mini family the classic switch toggles between 1650 and 2220 twips, as in the full family
// between its own heights.
void tst_Layouts::classicWorksInTheMiniFamily()
{
    start();
    switchToMini(*form);
    switchClassicAdvanced(*form);
    QCOMPARE(twipsGeometry(*form).height(), 1650);
    QVERIFY(child<QRadioButton>(form, QStringLiteral("OptLink"))->isHidden());
    switchClassicAdvanced(*form);
    QCOMPARE(twipsGeometry(*form).height(), 2220);
    QVERIFY(!child<QRadioButton>(form, QStringLiteral("OptLink"))->isHidden());
    // The mini family has no room for the hover label.
    QVERIFY(child<QWidget>(form, QStringLiteral("lblHover"))->isHidden());
    switchToFull(*form);
    QVERIFY(!child<QWidget>(form, QStringLiteral("lblHover"))->isHidden());
    // The full family returns in its advanced height, which a start with nothing saved also gives.
    QCOMPARE(twipsGeometry(*form).height(), 4080);
}

// Tab goes round the controls in sight: the mini family leaves the hover option beyond its edge,
// and the keyboard must not go there.
void tst_Layouts::theKeyboardStaysOnTheWindow()
{
    // Each family is checked in turn: mini first, then full.
    start();
    QWidget *surface = drawingSurface(*form);
    QWidget *hover = child<QWidget>(form, QStringLiteral("optHover"));
    for (bool mini : {true, false}) {
        if (mini)
            switchToMini(*form);
        else
            switchToFull(*form);
        // Pending events are processed so the layout switch has settled before the window is
        // activated and focused.
        QCoreApplication::processEvents();
        form->activateWindow();
        // Focus starts on the red bar.
        child<QScrollBar>(form, colorBarName(0))->setFocus();
        // Sixty presses go round the tab order more than once.
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
            QWidget *focused = form->focusWidget();
            QVERIFY(focused);
            // The focused control's rectangle in surface coordinates must overlap the surface, so
            // Tab never lands on a control placed outside it.
            const QRect place(focused->mapTo(surface, QPoint(0, 0)), focused->size());
            QVERIFY2(surface->rect().intersects(place), qPrintable(focused->objectName()));
        }
        // The hover option takes no focus in the mini family and takes it again in the full one.
        QCOMPARE(hover->focusPolicy() == Qt::NoFocus, mini);
    }
}

// F5, the button and the menu item toggle always-on-top in either family; all three must agree
// with the window flag.
void tst_Layouts::alwaysOnTopInEveryLayout()
{
    start();
    // Key clicks go to the window directly, so no focus is needed before the first F5.
    QTest::keyClick(form.get(), Qt::Key_F5);
    QVERIFY(child<QPushButton>(form, QStringLiteral("ChkOnTop"))->isChecked());
    QVERIFY(child<QAction>(form, QStringLiteral("MnuAlwaysOnTop"))->isChecked());
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags change; the window must be shown again afterwards.
    QVERIFY(form->isVisible());
    QTest::keyClick(form.get(), Qt::Key_F5);
    QVERIFY(!child<QPushButton>(form, QStringLiteral("ChkOnTop"))->isChecked());
    QVERIFY(!child<QAction>(form, QStringLiteral("MnuAlwaysOnTop"))->isChecked());
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // In the mini family the button does it, and F5 works without the menu bar.
    switchToMini(*form);
    // The click needs the window active after the mini switch.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(child<QPushButton>(form, QStringLiteral("ChkOnTop")), Qt::LeftButton);
    QVERIFY(child<QAction>(form, QStringLiteral("MnuAlwaysOnTop"))->isChecked());
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The flag change reshows the window, so its activation is awaited again before F5.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F5);
    QVERIFY(!child<QPushButton>(form, QStringLiteral("ChkOnTop"))->isChecked());
    QVERIFY(!child<QAction>(form, QStringLiteral("MnuAlwaysOnTop"))->isChecked());
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Each row is a key and the value it must leave on a bar that starts at 100.
void tst_Layouts::scrollBarKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("value");

    // From 100, with a step of 1 and a large step of 20.
    QTest::newRow("Left lowers") << Qt::Key_Left << 99;
    QTest::newRow("Right raises") << Qt::Key_Right << 101;
    QTest::newRow("Up lowers") << Qt::Key_Up << 99;
    QTest::newRow("Down raises") << Qt::Key_Down << 101;
    QTest::newRow("Page Up lowers by 20") << Qt::Key_PageUp << 80;
    QTest::newRow("Page Down raises by 20") << Qt::Key_PageDown << 120;
    // Home and End reach the ends of the 0 to 255 range.
    QTest::newRow("Home goes to 0") << Qt::Key_Home << 0;
    QTest::newRow("End goes to 255") << Qt::Key_End << 255;
}

// Each bar in each family, with the keyboard on the bar.
void tst_Layouts::scrollBarKeys()
{
    // Each key is checked on all three bars, in the full family first, then in mini.
    QFETCH(Qt::Key, key);
    QFETCH(int, value);
    start();
    for (bool mini : {false, true}) {
        if (mini)
            switchToMini(*form);
        // Key events need the window active, in both families.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        for (int i = 0; i < 3; ++i) {
            auto *bar = child<QScrollBar>(form, colorBarName(i));
            // Reset to 100 before each press, so every bar starts from the same value.
            bar->setValue(100);
            // Tab as the focus reason gives the bar focus the way the keyboard would.
            bar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(bar, key);
            // The message names the bar and the family, and carries the value that was found.
            const QString where = QStringLiteral("bar %1, %2 family").arg(i).arg(mini ? "mini" : "full");
            QVERIFY2(bar->value() == value, qPrintable(where + QStringLiteral(": %1").arg(bar->value())));
        }
    }
}

void tst_Layouts::rightClickOnTheSurfaceOffersOptions()
{
    // A right click on bare surface in the mini family opens the options menu, whose items also
    // answer the right button.
    start();
    switchToMini(*form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Between the red and the green scroll bar lies bare window surface.
    const QPoint bare(Twips::toPixels(700), Twips::toPixels(270));
    // No child at that point, so the click reaches the surface itself.
    QCOMPARE(drawingSurface(*form)->childAt(bare), nullptr);

    QStringList offered;
    QMenu *shown = nullptr;
    // The answerer receives the next popup; it collects the visible, non-separator item texts,
    // then right-clicks the always-on-top item.
    ModalAnswerer::answerNext([&](QWidget *popup) {
        shown = qobject_cast<QMenu *>(popup);
        for (QAction *item : shown->actions()) {
            if (item->isVisible() && !item->isSeparator())
                offered << item->text();
        }
        // Its items answer the right button as well.
        QTest::mouseClick(shown, Qt::RightButton, {},
                          shown->actionGeometry(child<QAction>(form, QStringLiteral("MnuAlwaysOnTop"))).center());
    });
    // The right click on bare surface is what opens the menu.
    QTest::mouseClick(drawingSurface(*form), Qt::RightButton, {}, bare);
    // The popup handed to the answerer is the options menu.
    QCOMPARE(shown, child<QMenu>(form, QStringLiteral("mnuOptions")));
    QVERIFY(offered.contains(QStringLiteral("&Preferences")));
    QVERIFY(offered.contains(QStringLiteral("Always on &top")));
    QVERIFY(offered.contains(QStringLiteral("&Classic Mode")));
    // The always-on-top item takes effect once the menu has closed, so the check is polled until
    // it holds or times out.
    QTRY_VERIFY(child<QPushButton>(form, QStringLiteral("ChkOnTop"))->isChecked());

    // The left button opens nothing.
    QTest::mouseClick(drawingSurface(*form), Qt::LeftButton, {}, bare);
    // With no popup active, the left click opened nothing.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_Layouts::rightClickOnTheBorderOffersEdit()
{
    // The panel's frame label opens the edit menu in both families.
    start();
    for (bool mini : {false, true}) {
        if (mini)
            switchToMini(*form);
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // A spot of the frame that no control covers, in either family.
        const QPoint spot = child<QLabel>(form, QStringLiteral("lblBorder"))
                                ->mapTo(drawingSurface(*form),
                                        QPoint(child<QLabel>(form, QStringLiteral("lblBorder"))->width() - 2, 1));
        // No other control covers that spot, so the press lands on the frame label.
        QCOMPARE(drawingSurface(*form)->childAt(spot), child<QLabel>(form, QStringLiteral("lblBorder")));
        QMenu *shown = nullptr;
        // The popup is noted and closed at once, so the next family starts with no menu open.
        ModalAnswerer::answerNext([&shown](QWidget *popup) {
            shown = qobject_cast<QMenu *>(popup);
            popup->close();
        });
        // The spot is mapped back into the label's own coordinates for the click.
        QTest::mouseClick(child<QLabel>(form, QStringLiteral("lblBorder")), Qt::RightButton, {},
                          child<QLabel>(form, QStringLiteral("lblBorder"))->mapFrom(drawingSurface(*form), spot));
        // The right click on the frame opens the edit menu.
        QCOMPARE(shown, child<QMenu>(form, QStringLiteral("MnuEdit")));
    }
}

void tst_Layouts::rightPressOnEachKindOfControl_data()
{
    // Each row gives the family, the control to press, and the menu expected to open.
    QTest::addColumn<bool>("mini");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("menu"); // the title of the menu that opens, empty for none

    // Titles carry the `&` of their access key, as the menus hold them.
    const QString options = QStringLiteral("&Options"), edit = QStringLiteral("&Edit");
    QTest::newRow("bare surface") << false << QStringLiteral("surface") << options;
    QTest::newRow("bare surface, mini") << true << QStringLiteral("surface") << options;
    QTest::newRow("panel frame") << false << QStringLiteral("lblBorder") << edit;
    QTest::newRow("panel frame, mini") << true << QStringLiteral("lblBorder") << edit;
    // Inside the colour-code panel every label belongs to the panel.
    QTest::newRow("panel caption Green") << false << QStringLiteral("Label2") << edit;
    QTest::newRow("panel value label") << false << QStringLiteral("Green") << edit;
    QTest::newRow("panel # label") << false << QStringLiteral("Label4") << edit;
    // A control lets a right press pass on to the window; the window leaves it alone.
    QTest::newRow("Copy button") << false << QStringLiteral("CmdCopytoClipBrd") << QString();
    QTest::newRow("Copy button, mini") << true << QStringLiteral("CmdCopytoClipBrd") << QString();
    QTest::newRow("PICK button") << false << QStringLiteral("cmdPickColor") << QString();
    QTest::newRow("Classic/Advanced button") << false << QStringLiteral("CmdFull") << QString();
    QTest::newRow("option button") << false << QStringLiteral("OptLink") << QString();
    QTest::newRow("colour caption") << false << QStringLiteral("lblGreen") << QString();
    QTest::newRow("On Top button, mini") << true << QStringLiteral("ChkOnTop") << QString();
    QTest::newRow("switch to full button, mini") << true << QStringLiteral("cmdSwitchtoFull") << QString();
}

// Presses one control with the right button and compares the title of any menu that shows with the
// expected one.
void tst_Layouts::rightPressOnEachKindOfControl()
{
    QFETCH(bool, mini);
    QFETCH(QString, control);
    QFETCH(QString, menu);
    start();
    if (mini)
        switchToMini(*form);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QWidget *surface = drawingSurface(*form);
    // "surface" is not an object name; it stands for the drawing surface itself.
    QWidget *pressed = control == QLatin1String("surface") ? surface : child(form, control);
    QVERIFY(pressed->isVisible());
    // Bare surface lies between the red and the green scroll bar; the frame is bare near its
    // top-right corner.
    QPoint at = pressed->rect().center();
    // Bare surface lies at a different height in each family: 270 twips in mini, 390 in full.
    if (pressed == surface)
        at = QPoint(Twips::toPixels(700), Twips::toPixels(mini ? 270 : 390));
    else if (control == QLatin1String("lblBorder"))
        at = QPoint(pressed->width() - 2, 1);
    // The press point must land on the pressed control itself, or on nothing for the surface, so
    // no other control takes the press.
    const QWidget *under = surface->childAt(pressed->mapTo(surface, at));
    QCOMPARE(under, pressed == surface ? nullptr : pressed);

    // Any menu that opens is noted and closed again.
    QString opened;
    // The closer is installed before the click and lives until the test function returns.
    PopupCloser closer([&opened](QMenu *shown) { opened = shown->title(); });
    QTest::mouseClick(pressed, Qt::RightButton, {}, at);
    // If no menu showed, `opened` stays empty and matches the empty expectation.
    QCOMPARE(opened, menu);
}

void tst_Layouts::controlsKeepClearOfEachOther_data()
{
    // The same checks run in each family.
    QTest::addColumn<bool>("mini");
    QTest::newRow("full") << false;
    QTest::newRow("mini") << true;
}

void tst_Layouts::controlsKeepClearOfEachOther()
{
    QFETCH(bool, mini);
    // Captions must not run into their scroll bars, the classic layout must not cut off its
    // button, and the link labels must be evenly spaced.
    start();
    if (mini)
        switchToMini(*form);

    // Each caption ends at least a pixel before its scroll bar's arrow ("Green" is the widest).
    const char *captions[] = {"lblRed", "lblGreen", "lblBlue"};
    for (int i = 0; i < 3; ++i) {
        const auto *caption = child<QLabel>(form, QLatin1String(captions[i]));
        // The `&` marks an access key and is not drawn, so it is removed before measuring.
        const QString text = QString(caption->text()).remove(u'&');
        // The caption's ink ends at its left edge plus the advance of its text.
        const int end = caption->x() + caption->fontMetrics().horizontalAdvance(text);
        // A strictly smaller value leaves at least one pixel between the caption and the bar.
        QVERIFY2(end < child(form, colorBarName(i))->x(), qPrintable(text));
    }
    // The classic layout shows the whole of its button, the bottom edge too.
    auto *layoutButton = child<QPushButton>(form, "CmdFull");
    QTest::mouseClick(layoutButton, Qt::LeftButton);
    QCOMPARE(twipsGeometry(*form).height(), layoutHeights(*form).classic);
    // `bottom()` is top + height - 1, so the whole button, including its last row, lies inside the
    // surface.
    QVERIFY(layoutButton->geometry().bottom() < drawingSurface(*form)->height());
    // Back to advanced, since classic hides the link labels measured below.
    QTest::mouseClick(layoutButton, Qt::LeftButton);
    // "Active Link" stands as far below the underline of "Visited Link" as that stands below the
    // underline of "Link Color": blank rows apart, never touching.
    const auto blankRowsBetween = [this](const char *upper, const char *lower) {
        return inkRows(child(form, QLatin1String(lower))).first - inkRows(child(form, QLatin1String(upper))).second - 1;
    };
    const int linkToVisited = blankRowsBetween("LblLink", "LblVlink");
    // Zero or fewer blank rows would mean the labels touch or overlap.
    QVERIFY(linkToVisited > 0);
    // "Visited Link" to "Active Link" must have exactly as many blank rows as "Link Color" to
    // "Visited Link".
    QCOMPARE(blankRowsBetween("LblVlink", "LblALink"), linkToVisited);
}

void tst_Layouts::decoration_data()
{
    // Each family is checked with and without the graphical background.
    QTest::addColumn<bool>("mini");
    QTest::addColumn<bool>("graphical");

    QTest::newRow("full, plain") << false << false;
    QTest::newRow("full, graphical") << false << true;
    QTest::newRow("mini, plain") << true << false;
    QTest::newRow("mini, graphical") << true << true;
}

void tst_Layouts::decoration()
{
    QFETCH(bool, mini);
    QFETCH(bool, graphical);
    // Only the graphical flag differs from a default record.
    SettingsRecord record;
    record.graphicalBackground = graphical;
    start(record);
    if (mini)
        switchToMini(*form);
    const Surface *surface = drawingSurface(*form);
    const QColor plain = surface->backColor();
    // Colours come from the surface's own image, not from a screen grab.
    auto pixel = [surface](int x, int y) { return surface->image().pixelColor(x, y); };

    // The fade: white at the left edge, (1, 1, 255) in the middle; else the plain colour.
    const int middle = surface->width() / 2;
    const int row = surface->height() - 2;
    // Without the graphical background, the fade's places show the plain back colour.
    QCOMPARE(pixel(0, row), graphical ? QColor(255, 255, 255) : plain);
    QCOMPARE(pixel(middle, row), graphical ? QColor(1, 1, 255) : plain);

    // Each option button takes the colour of the surface at its corner.
    for (QRadioButton *option :
         {child<QRadioButton>(form, QStringLiteral("OptText")), child<QRadioButton>(form, QStringLiteral("OptBG")),
          child<QRadioButton>(form, QStringLiteral("optHover"))}) {
        // The surface's colour at the option button's top-left corner, in the surface's
        // coordinates.
        const QColor at = pixel(option->x(), option->y());
        // What the button shows at its corner, outside its circle.
        QCOMPARE(option->grab().toImage().pixelColor(0, 0), at);
    }

    // The border round the colour-code panel and the etched line at 1200 and 1216 twips: the
    // full family only.
    const QRect border = child<QLabel>(form, QStringLiteral("lblBorder"))->geometry();
    // The border's grey, the etched line's grey, and the white of both.
    const QColor grey127(127, 127, 127), grey128(128, 128, 128), white(255, 255, 255);
    // In the mini family, the border's grey is absent left of the panel, and the etched line's
    // grey is absent at its row.
    if (mini) {
        QVERIFY(pixel(border.x() - 1, border.center().y()) != grey127);
        QVERIFY(pixel(100, 80) != grey128);
    } else {
        // One pixel left of the panel shows the border's grey; one below it shows white.
        QCOMPARE(pixel(border.x() - 1, border.center().y()), grey127);
        QCOMPARE(pixel(border.center().x(), border.bottom() + 1), white);
        // The etched line gives grey in pixel row 80 and white in the row below.
        QCOMPARE(pixel(100, 80), grey128);
        QCOMPARE(pixel(100, 81), white);
    }
}

void tst_Layouts::startUp_data()
{
    // The three saved preferences, then the expected family, outer height in twips, and layout.
    QTest::addColumn<int>("startupMini");
    QTest::addColumn<int>("startupClassic");
    QTest::addColumn<int>("hideTag");
    QTest::addColumn<bool>("mini");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("classic");

    // A default record starts full and advanced at 4080 twips.
    QTest::newRow("nothing saved: full and advanced") << 0 << 0 << 0 << false << 4080 << false;
    QTest::newRow("classic") << 0 << 1 << 0 << false << 3510 << true;
    // Hiding the body tag in the advanced layout gives the classic height, 3510, while staying
    // advanced.
    QTest::newRow("advanced with the body tag hidden") << 0 << 0 << 1 << false << 3510 << false;
    // In mini, the hidden body tag gives 1650 twips, the same as mini classic.
    QTest::newRow("mini, the body tag hidden") << 1 << 0 << 1 << true << 1650 << false;
    QTest::newRow("mini with the body tag") << 1 << 0 << 0 << true << 2220 << false;
    QTest::newRow("mini and classic") << 1 << 1 << 0 << true << 1650 << true;
}

void tst_Layouts::startUp()
{
    QFETCH(int, startupMini);
    QFETCH(int, startupClassic);
    QFETCH(int, hideTag);
    QFETCH(bool, mini);
    QFETCH(int, height);
    QFETCH(bool, classic);

    // Only the three start-up fields are set; the rest stay at their defaults.
    SettingsRecord record;
    record.startupMini = startupMini;
    record.startupClassic = startupClassic;
    record.hideTagInAdvanced = hideTag;
    start(record);

    // The mini family shows as the checked item and the hidden menu bar.
    QCOMPARE(child<QAction>(form, QStringLiteral("MnuMiniMode"))->isChecked(), mini);
    QCOMPARE(form->menuBar()->isHidden(), mini);
    // The outer width tells the family: 3150 twips for mini, 5925 for full.
    QCOMPARE(twipsGeometry(*form).width(), mini ? 3150 : 5925);
    QCOMPARE(twipsGeometry(*form).height(), height);
    QCOMPARE(child<QAction>(form, QStringLiteral("MnuDefaultSize"))->isChecked(), classic);
    QCOMPARE(child<QAction>(form, QStringLiteral("MnuFullSize"))->isChecked(), !classic);
    // The element controls are hidden exactly in the classic layout.
    QCOMPARE(child<QRadioButton>(form, QStringLiteral("OptText"))->isHidden(), classic);
    QCOMPARE(child<QPushButton>(form, QStringLiteral("CmdFull"))->text(),
             classic ? QStringLiteral("Advanced >>") : QStringLiteral("<< Classic"));
    // The scheme was loaded after the family switch: the background is selected with its colour.
    QVERIFY(child<QRadioButton>(form, QStringLiteral("OptBG"))->isChecked());
    // The background's colour code shows as FFFFFF.
    QCOMPARE(child<QLineEdit>(form, QStringLiteral("HTMLTAG"))->text(), QStringLiteral("FFFFFF"));
}

void tst_Layouts::rememberedPosition_data()
{
    // Whether to remember the position, the saved point in twips, and whether the window must end
    // up there.
    QTest::addColumn<int>("remember");
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<bool>("moved");

    QTest::newRow("remembered") << 1 << QPoint(1500, 1200) << true;
    QTest::newRow("not remembered") << 0 << QPoint(1500, 1200) << false;
    // A point far off every screen is not used, even when remembering is on.
    QTest::newRow("remembered, but off every screen") << 1 << QPoint(-30000, -30000) << false;
}

void tst_Layouts::rememberedPosition()
{
    QFETCH(int, remember);
    QFETCH(QPoint, saved);
    QFETCH(bool, moved);

    SettingsRecord record;
    record.rememberPosition = remember;
    record.startupMini = 1; // the switch saves the preferences during the start
    // The saved point goes into the record as the window's left and top.
    record.setWindowPosition(saved.x(), saved.y());
    start(record);
    // The window stands exactly at the saved point only in the "remembered" row.
    QCOMPARE(QPoint(twipsGeometry(*form).x(), twipsGeometry(*form).y()) == saved, moved);
    // The position saved during the start is the one the window has.
    QCOMPARE(QPoint(preferences(*form).windowLeft, preferences(*form).windowTop) == saved, moved);
}

// `QTEST_MAIN` builds the application object the widgets need and runs every private slot, with
// `init` and `cleanup` around each.
QTEST_MAIN(tst_Layouts)
#include "tst_layouts.moc"
