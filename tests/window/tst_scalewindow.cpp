/*
 * Drives the Generate Scale window of the main window through its own widgets. Each test opens it
 * with openScale, edits the input fields and waits in madeTable until the copy button is enabled,
 * then checks the table, the clipboard, colors.crs or a written palette file. init gives every
 * test a fresh data directory and a shown main window, and cleanup destroys that window, so
 * colours added by one test are not counted by the next.
 */
#include "app/mainwindow.h"
#include "core/presetrecords.h"
#include "core/recordfile.h"

#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"
#include "support/wcagratio.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Options > Generate Scale: a scale made to target ratios, shown with its ratios and taken out.
class tst_ScaleWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aScaleOfTheSelectedColour();
    void badInputIsTold();
    void theScaleGoesOut();

private:
    // Triggers the menu action, then returns frmScale only if it is visible, so callers can
    // QVERIFY the result instead of working on a hidden or absent window.
    QWidget *openScale();
    // The table once the worker has made the scale for the input as it stands.
    QTableWidget *madeTable(QWidget *window);

    // A new data directory per test; theScaleGoesOut counts the records of colors.crs inside it
    // before and after adding the scale.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_ScaleWindow::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void tst_ScaleWindow::cleanup()
{
    form.reset();
}

QWidget *tst_ScaleWindow::openScale()
{
    child<QAction>(form, "mnuGenerateScale")->trigger();
    QWidget *window = topLevel(QStringLiteral("frmScale"));
    return window && window->isVisible() ? window : nullptr;
}

QTableWidget *tst_ScaleWindow::madeTable(QWidget *window)
{
    // The copy button is enabled only once a scale is made. This waits up to ten seconds for it
    // and returns null on timeout, so the caller's QVERIFY fails rather than reading the table
    // before the scale is in it.
    auto *copy = child<QPushButton>(window, "cmdCopyScaleCss");
    if (!QTest::qWaitFor([copy] { return copy->isEnabled(); }, 10000))
        return nullptr;
    return child<QTableWidget>(window, "tblScale");
}

// The key starts as the selected colour, the background as the page's; each row's figures are
// the WCAG ratio of the colour shown on its background, at or above the target.
void tst_ScaleWindow::aScaleOfTheSelectedColour()
{
    setElementColor(form.get(), QStringLiteral("OptLink"), QStringLiteral("3B82F6"));
    QWidget *window = openScale();
    QVERIFY(window);
    QCOMPARE(child<QLineEdit>(window, "txtScaleKey")->text(), QStringLiteral("#3B82F6"));
    const QString background = child<QLineEdit>(window, "txtScaleBackground")->text();
    // The background field starts as a '#' followed by the hex digits of the page scheme's
    // background colour.
    QCOMPARE(background, u'#' + hexDigits(pageScheme(*form).bg.color));

    child<QComboBox>(window, "cboScaleSteps")->setCurrentIndex(1); // Tailwind
    child<QLineEdit>(window, "txtScaleDarkBackground")->setText(QStringLiteral("#111827"));
    QTableWidget *table = madeTable(window);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 11);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("50"));
    // Typing a dark background shows column 4, the colours on the dark background; the second part
    // of the test clears the field and checks that the column is hidden again.
    QVERIFY(!table->isColumnHidden(4));
    for (int row = 0; row < table->rowCount(); ++row) {
        // chopped(2) drops the last two characters, the ":1" that the figures also end in, so a
        // text such as "4.5:1" gives 4.5.
        const double target = table->item(row, 1)->text().chopped(2).toDouble();
        for (const auto &[colour, figure, under] :
             {std::tuple{2, 3, background}, std::tuple{4, 5, QStringLiteral("#111827")}}) {
            const double ratio = wcagRatio(table->item(row, colour)->text(), under);
            QVERIFY(ratio >= target);
            // The figure must be the measured ratio to two decimals, so a ratio of 4.5678 must
            // read "4.57:1".
            QCOMPARE(table->item(row, figure)->text(), QStringLiteral("%1:1").arg(ratio, 0, 'f', 2));
        }
    }
    // Typed ratios, without a dark background.
    child<QComboBox>(window, "cboScaleSteps")->setCurrentIndex(2);
    child<QLineEdit>(window, "txtScaleDarkBackground")->clear();
    // Index 2 takes the ratios typed into the field, so two typed ratios give two rows.
    child<QLineEdit>(window, "txtScaleRatios")->setText(QStringLiteral("3, 4.5"));
    table = madeTable(window);
    QCOMPARE(table->rowCount(), 2);
    QVERIFY(table->isColumnHidden(4));
}

void tst_ScaleWindow::badInputIsTold()
{
    QWidget *window = openScale();
    QVERIFY(window);
    // A first scale is waited for, so that the copy button's later disabling can only come from
    // the bad key.
    QVERIFY(madeTable(window));
    child<QLineEdit>(window, "txtScaleKey")->setText(QStringLiteral("bluish"));
    // Read straight after setText, with no wait.
    QVERIFY(child<QLabel>(window, "lblScaleMessage")->text().startsWith(u"The key colour is no colour"));
    QVERIFY(!child<QPushButton>(window, "cmdCopyScaleCss")->isEnabled());
    child<QLineEdit>(window, "txtScaleKey")->setText(QStringLiteral("teal"));
    child<QComboBox>(window, "cboScaleSteps")->setCurrentIndex(2);
    // Ratios that fall are refused, and the message names both ratios.
    child<QLineEdit>(window, "txtScaleRatios")->setText(QStringLiteral("7, 3"));
    QCOMPARE(child<QLabel>(window, "lblScaleMessage")->text(),
             QStringLiteral("The ratios must rise: 3 comes after 7."));
}

void tst_ScaleWindow::theScaleGoesOut()
{
    QWidget *window = openScale();
    QVERIFY(window);
    child<QLineEdit>(window, "txtScaleName")->setText(QStringLiteral("brand"));
    QTableWidget *table = madeTable(window);
    QVERIFY(table);
    QTest::mouseClick(child<QPushButton>(window, "cmdCopyScaleCss"), Qt::LeftButton);
    const QString css = QGuiApplication::clipboard()->text();
    QVERIFY(css.startsWith(QStringLiteral(":root {\n  --brand-1: #")));
    // Row 11 is the twelfth and last step. Its colour, in column 2, appears in the CSS in lower
    // case.
    QVERIFY(css.contains(QStringLiteral("--brand-12: ") + table->item(11, 2)->text().toLower()));
    QTest::mouseClick(child<QPushButton>(window, "cmdCopyScaleTokens"), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\"$type\": \"color\"")));

    // The named colours join the Colors list at its end.
    const QString colors = dataDir->filePath(QStringLiteral("colors.crs"));
    // Counted first, so the check after adding depends only on what the button adds.
    const qsizetype before = RecordFile::read(colors, ColorPreset::Size).records.size();
    QTest::mouseClick(child<QPushButton>(window, "cmdAddScaleColors"), Qt::LeftButton);
    const QList<QByteArray> records = RecordFile::read(colors, ColorPreset::Size).records;
    // One record is added per step, twelve in all, at the end of the list.
    QCOMPARE(records.size(), before + 12);
    const ColorPreset last = ColorPreset::decode(records.last());
    QCOMPARE(last.name(), QStringLiteral("brand-12"));
    QCOMPARE(u'#' + last.color(), table->item(11, 2)->text());
    // The Colors menu is checked as well: its last mnuColor item must end with the new name.
    QVERIFY(
        menuItems(child<QMenu>(form, "mnuColors"), QStringLiteral("mnuColor")).last()->text().endsWith(u"brand-12"));

    // And to a palette file, in the type the dialog chose.
    const QString palette = dataDir->filePath(QStringLiteral("brand.gpl"));
    // Armed before the click, because the save dialog opens inside the click's handler.
    ModalAnswerer::answerSave(palette); // the first type: GIMP
    QTest::mouseClick(child<QPushButton>(window, "cmdSaveScalePalette"), Qt::LeftButton);
    QFile written(palette);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray gimp = written.readAll();
    QVERIFY(gimp.startsWith("GIMP Palette"));
    QVERIFY(gimp.contains("brand-12"));
}

QTEST_MAIN(tst_ScaleWindow)
#include "tst_scalewindow.moc"
