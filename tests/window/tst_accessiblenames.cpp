#include "app/mainwindow.h"
#include "platform/linklabel.h"
#include "platform/menuitemaccessible.h"
#include "support/everywindow.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <QTableView>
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

// The role assistive technology should hear for a control of a kind, or NoRole where the kind
// decides none (then any role but the ones that say nothing will do).
QAccessible::Role expectedRole(const QWidget *control)
{
    if (qobject_cast<const LinkLabel *>(control))
        return QAccessible::Link;
    if (qobject_cast<const QRadioButton *>(control))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox *>(control))
        return QAccessible::CheckBox;
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    if (qobject_cast<const QComboBox *>(control))
        return QAccessible::ComboBox;
    if (qobject_cast<const QLineEdit *>(control))
        return QAccessible::EditableText;
    if (qobject_cast<const QScrollBar *>(control))
        return QAccessible::ScrollBar;
    if (qobject_cast<const QTableView *>(control))
        return QAccessible::Table;
    if (qobject_cast<const QListView *>(control))
        return QAccessible::List;
    return QAccessible::NoRole;
}

QString labelOf(QAccessibleInterface *accessible)
{
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name);
    }
    return {};
}

// What is wrong with the names and roles of a window and the controls the keyboard reaches with
// Tab. A combo box has a label besides the value it shows.
QStringList namingProblems(QWidget *window)
{
    QStringList problems;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    if (!accessible)
        return {QStringLiteral("the window has no accessible interface")};
    if (accessible->text(QAccessible::Name).trimmed().isEmpty())
        problems << QStringLiteral("the window has no name");
    // A message box is an alert; the help window is the document it shows.
    const QAccessible::Role windowRole = accessible->role();
    if (windowRole != QAccessible::Window && windowRole != QAccessible::Dialog &&
        windowRole != QAccessible::AlertMessage && !qobject_cast<QTextBrowser *>(window))
        problems << QStringLiteral("the window is no window but ") + describe(accessible);
    walk(accessible, problems);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window || !(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window) ||
            !control->isEnabled())
            continue;
        QAccessibleInterface *named = QAccessible::queryAccessibleInterface(control);
        if (!named || named->text(QAccessible::Name).trimmed().isEmpty()) {
            problems
                << QStringLiteral("no name for %1 %2").arg(control->metaObject()->className(), control->objectName());
            continue;
        }
        const QAccessible::Role role = named->role();
        const QAccessible::Role expected = expectedRole(control);
        if (expected != QAccessible::NoRole ? role != expected
                                            : role == QAccessible::Client || role == QAccessible::Pane ||
                                                  role == QAccessible::Grouping || role == QAccessible::NoRole)
            problems << QStringLiteral("wrong role for ") + describe(named);
        // On Linux Qt names a combo box by its value and gives its label as a relation.
        if (qobject_cast<const QComboBox *>(control) && labelOf(named).isEmpty())
            problems << QStringLiteral("no label for ") + describe(named);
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
    void previewNamesRoleAndColour();
    void contrastFiguresAreATable();
    void everyWindowNamesItsControls_data();
    void everyWindowNamesItsControls();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_AccessibleNames::initTestCase()
{
    dataDir = newEveryWindowDataDirectory();
    QVERIFY(dataDir);
    // A named scheme too, so that the scheme list and its menu hold an entry.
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

// The preview's lines and page are heard as their role and colour, which follows the page.
void tst_AccessibleNames::previewNamesRoleAndColour()
{
    form = showMainWindow();
    QVERIFY(form);
    const auto name = [this](const char *control) {
        return QAccessible::queryAccessibleInterface(child(form, QLatin1String(control)))->text(QAccessible::Name);
    };
    QCOMPARE(name("LblLink"), QStringLiteral("Link colour, #0000FF"));
    QCOMPARE(name("LblVlink"), QStringLiteral("Visited link colour, #800080"));
    QCOMPARE(name("PicBG"), QStringLiteral("Background colour, #FFFFFF"));
    form->document().setElementColor(Element::Link, QStringLiteral("336699"));
    QCOMPARE(name("LblLink"), QStringLiteral("Link colour, #336699"));
}

// A screen reader reads the contrast figures as a table: each cell with its column's header.
void tst_AccessibleNames::contrastFiguresAreATable()
{
    form = showMainWindow();
    QVERIFY(form);
    child<QAction>(form, QStringLiteral("mnuContrast"))->trigger();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(
        windowChild(QStringLiteral("frmContrast"), QStringLiteral("tblContrast")));
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    // Row 1 is Text on the background, the first pair after the heading.
    const auto cell = [cells](int row, int column) { return cells->cellAt(row, column)->tableCellInterface(); };
    QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Text on background"));
    QCOMPARE(cells->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("21.00:1"));
    // Qt makes the header's interface anew for each question and leaves it to the asker.
    QAccessibleInterface *header = cell(1, 2)->columnHeaderCells().value(0);
    QVERIFY(header);
    const QString headerName = header->text(QAccessible::Name);
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QCOMPARE(headerName, QStringLiteral("Ratio"));
    QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("#000000 on #FFFFFF"));
    topLevel(QStringLiteral("frmContrast"))->close();
}

void tst_AccessibleNames::everyWindowNamesItsControls_data()
{
    addEveryWindowRows();
}

void tst_AccessibleNames::everyWindowNamesItsControls()
{
    const QStringList problems = checkWindowOfRow(form, namingProblems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
