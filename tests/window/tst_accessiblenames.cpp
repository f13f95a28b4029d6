#include "app/mainwindow.h"
#include "platform/menuitemaccessible.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// An access-key marker: "&" before a character that is not a space. A literal "&" (written "&&"
// in a caption) shows as itself, followed by a space, as in "Release Notes & Version History".
bool hasAccessKeyMarker(const QString &name)
{
    static const QRegularExpression marker(QStringLiteral("&\\S"));
    return name.contains(marker);
}

QString describe(const QAccessibleInterface *accessible)
{
    const QObject *object = accessible->object();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::number(accessible->role(), 16), accessible->text(QAccessible::Name),
             object ? QString::fromLatin1(object->metaObject()->className()) + u' ' + object->objectName()
                    : QStringLiteral("no object"));
}

// Every name in the accessible tree under accessible, the menus' items included.
void walk(QAccessibleInterface *accessible, QStringList &problems, int depth = 0)
{
    if (!accessible || depth > 40)
        return;
    if (hasAccessKeyMarker(accessible->text(QAccessible::Name)))
        problems << QStringLiteral("access-key marker in the name of ") + describe(accessible);
    for (int i = 0; i < accessible->childCount(); ++i)
        walk(accessible->child(i), problems, depth + 1);
}

// What is wrong with the names of a window and the controls the keyboard reaches with Tab.
QStringList namingProblems(QWidget *window)
{
    QStringList problems;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    if (!accessible)
        return {QStringLiteral("the window has no accessible interface")};
    if (accessible->text(QAccessible::Name).trimmed().isEmpty())
        problems << QStringLiteral("the window has no name");
    walk(accessible, problems);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window || !(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) ||
            !control->isEnabled())
            continue;
        QAccessibleInterface *named = QAccessible::queryAccessibleInterface(control);
        if (!named || named->text(QAccessible::Name).trimmed().isEmpty())
            problems
                << QStringLiteral("no name for %1 %2").arg(control->metaObject()->className(), control->objectName());
    }
    return problems;
}

} // namespace

// What assistive technology reads out: the names of the controls and menu items of every window.
class tst_AccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menuItemNameWithoutMarkers_data();
    void menuItemNameWithoutMarkers();
    void everyWindowNamesItsControls_data();
    void everyWindowNamesItsControls();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_AccessibleNames::initTestCase()
{
    dataDir = NewDataDirectory();
    QVERIFY(dataDir);
    // A named colour and a named scheme, so that the lists and their menus hold an entry.
    QFile colors(dataDir->filePath(QStringLiteral("colors.crs")));
    QVERIFY(colors.open(QIODevice::WriteOnly));
    colors.write("Sky                 87CEEB");
    colors.close();
    QFile schemes(dataDir->filePath(QStringLiteral("schemes.crs")));
    QVERIFY(schemes.open(QIODevice::WriteOnly));
    schemes.write(QByteArray("Night").leftJustified(40, ' ') + "000000FFFFFF00FFFFFF00FFFF0000");
    schemes.close();
}

void tst_AccessibleNames::cleanup()
{
    form.reset();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QTextBrowser *>(window))
            delete window;
    }
}

void tst_AccessibleNames::menuItemNameWithoutMarkers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    // Qt leaves a second marker in the name; this item's caption has two.
    QTest::newRow("two markers") << QStringLiteral("mnuColorsOrganize") << QStringLiteral("&Organi&ze")
                                 << QStringLiteral("Organize");
    QTest::newRow("one marker") << QStringLiteral("mnuSchemesOrganize") << QStringLiteral("Organi&ze")
                                << QStringLiteral("Organize");
    QTest::newRow("marker inside a word")
        << QStringLiteral("mnuContrast") << QStringLiteral("Check C&ontrast") << QStringLiteral("Check Contrast");
    QTest::newRow("simulation item") << QStringLiteral("mnuVisionProtanopia") << QStringLiteral("&Protanopia")
                                     << QStringLiteral("Protanopia");
    QTest::newRow("marker inside a word, File menu")
        << QStringLiteral("mnuPickFromScreen") << QStringLiteral("Pick Color from Scree&n")
        << QStringLiteral("Pick Color from Screen");
    QTest::newRow("a literal &") << QStringLiteral("mnuHelpReleaseNotes")
                                 << QStringLiteral("&Release Notes && Version History")
                                 << QStringLiteral("Release Notes & Version History");
}

// The caption stays as it is; only the name for assistive technology loses the markers.
void tst_AccessibleNames::menuItemNameWithoutMarkers()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    form = showMainWindow();
    QVERIFY(form);
    auto *action = child<QAction>(form, item);
    QCOMPARE(action->text(), caption);
    QCOMPARE(MenuItemAccessible::withoutMarkers(caption), name);

    // Reached as a screen reader reaches it: through its menu's accessible children.
    QMenu *menu = nullptr;
    for (QObject *shownIn : action->associatedObjects()) {
        if (!menu)
            menu = qobject_cast<QMenu *>(shownIn);
    }
    QVERIFY(menu);
    QAccessibleInterface *accessibleMenu = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(accessibleMenu);
    QAccessibleInterface *accessible = accessibleMenu->child(int(menu->actions().indexOf(action)));
    QVERIFY(accessible);
    QCOMPARE(accessible->object(), action);
    QCOMPARE(accessible->role(), QAccessible::MenuItem);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->parent()->object(), menu);
}

void tst_AccessibleNames::everyWindowNamesItsControls_data()
{
    // The menu item that opens the window, or the control a double click on which opens it; empty
    // for the main window.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("window"); // the objectName of a window that is not modal

    QTest::newRow("main") << QString() << false << QString();
    QTest::newRow("main, mini") << QStringLiteral("mini") << false << QString();
    QTest::newRow("preferences") << QStringLiteral("mnuSettings") << true << QString();
    QTest::newRow("fonts") << QStringLiteral("mnuSelectFonts") << true << QString();
    QTest::newRow("hover") << QStringLiteral("lblHover") << false << QStringLiteral("frmHover");
    QTest::newRow("organize colours") << QStringLiteral("mnuColorsOrganize") << true << QString();
    QTest::newRow("organize schemes") << QStringLiteral("mnuSchemesOrganize") << true << QString();
    QTest::newRow("information") << QStringLiteral("mnuHelpReleaseNotes") << true << QString();
    QTest::newRow("about") << QStringLiteral("mnuHelpAbout") << true << QString();
    QTest::newRow("colour from picture") << QStringLiteral("mnuFilePickSafeColor") << false
                                         << QStringLiteral("FrmGetColorPic");
    QTest::newRow("help") << QStringLiteral("mnuHelpHelp") << false << QString();
    QTest::newRow("contrast") << QStringLiteral("mnuContrast") << false << QStringLiteral("frmContrast");
}

void tst_AccessibleNames::everyWindowNamesItsControls()
{
    QFETCH(QString, command);
    QFETCH(bool, modal);
    QFETCH(QString, window);
    form = showMainWindow();
    QVERIFY(form);

    QStringList problems;
    QWidget *shown = nullptr;
    if (command.isEmpty() || command == QLatin1String("mini")) {
        if (!command.isEmpty())
            switchToMini(*form);
        shown = form.get();
    } else if (modal) {
        // A modal window is looked at while it is open, then closed.
        ModalAnswerer::answerNext([&](QWidget *dialog) {
            shown = dialog;
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            problems = namingProblems(dialog);
            dialog->close();
        });
        child<QAction>(form, command)->trigger();
        QVERIFY(shown);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    } else {
        if (auto *action = form->findChild<QAction *>(command))
            action->trigger();
        else
            QTest::mouseDClick(child(form, command), Qt::LeftButton);
        if (!window.isEmpty())
            shown = topLevel(window);
        for (QWidget *browser : QApplication::topLevelWidgets()) {
            if (!shown && qobject_cast<QTextBrowser *>(browser) && browser->isVisible())
                shown = browser;
        }
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    problems = namingProblems(shown);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    if (shown != form.get())
        shown->close();
}

QTEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
