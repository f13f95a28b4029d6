#include "app/mainwindow.h"

#include "core/colorvision.h"
#include "core/datafiles.h"
#include "document/qtcolor.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString RealTitle = QStringLiteral("Chromaset V2.1.684 -- By (Tovan Maretto)");

QColor colorOf(int32_t number)
{
    const Rgb color = numberRgb(number);
    return QColor(color.red, color.green, color.blue);
}

} // namespace

// Options > Simulate Colour Vision: the preview is drawn as a reader with a colour-vision
// deficiency sees it, while everything the author reads or copies keeps the real colours.
class tst_VisionSimulation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionNamesTheSimulation_data();
    void captionNamesTheSimulation();
    void previewShowsWhatTheReaderSees_data();
    void previewShowsWhatTheReaderSees();
    void fieldsBodyTagAndCopiesKeepTheRealColours();
    void aboutWindowTakesTheRealTitle();
    void pictureIsSimulatedToo();
    void aLargePictureShowsWhereThePageReaches();
    void choiceIsNotKept();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;

    void choose(const char *item) { child<QAction>(form, QLatin1String(item))->trigger(); }
    QList<QColor> labelColors() const
    {
        QList<QColor> colors;
        for (const char *name : {"LblText", "LblLink", "LblVlink", "LblALink", "lblHover"})
            colors << colorOf(foreColor(child<QWidget>(form, QLatin1String(name))));
        return colors;
    }
};

void tst_VisionSimulation::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void tst_VisionSimulation::cleanup()
{
    form.reset();
    dataDir.reset();
}

void tst_VisionSimulation::captionNamesTheSimulation_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");

    QTest::newRow("protanopia") << QStringLiteral("mnuVisionProtanopia") << RealTitle + QStringLiteral(" [Protanopia]");
    QTest::newRow("deuteranopia") << QStringLiteral("mnuVisionDeuteranopia")
                                  << RealTitle + QStringLiteral(" [Deuteranopia]");
    QTest::newRow("tritanopia") << QStringLiteral("mnuVisionTritanopia") << RealTitle + QStringLiteral(" [Tritanopia]");
    QTest::newRow("achromatopsia") << QStringLiteral("mnuVisionAchromatopsia")
                                   << RealTitle + QStringLiteral(" [Achromatopsia]");
    QTest::newRow("normal vision") << QStringLiteral("mnuVisionNormal") << RealTitle;
}

void tst_VisionSimulation::captionNamesTheSimulation()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);

    // From another simulation, so that each row changes the caption.
    choose(item == QLatin1String("mnuVisionTritanopia") ? "mnuVisionProtanopia" : "mnuVisionTritanopia");
    child<QAction>(form, item)->trigger();
    QCOMPARE(form->windowTitle(), caption);
    // One item is checked: the one chosen.
    int checked = 0;
    for (QAction *entry : child<QMenu>(form, "mnuVision")->actions())
        checked += entry->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
    QVERIFY(child<QAction>(form, item)->isChecked());
    // Choosing it again changes nothing.
    child<QAction>(form, item)->trigger();
    QCOMPARE(form->windowTitle(), caption);
    QVERIFY(child<QAction>(form, item)->isChecked());
}

void tst_VisionSimulation::previewShowsWhatTheReaderSees_data()
{
    QTest::addColumn<QString>("item");
    // Whether red and green come out equal (the two dichromacies of red and green see every
    // colour on the blue-yellow plane), or all three (no colour at all).
    QTest::addColumn<bool>("redIsGreen");
    QTest::addColumn<bool>("grey");

    QTest::newRow("protanopia") << QStringLiteral("mnuVisionProtanopia") << true << false;
    QTest::newRow("deuteranopia") << QStringLiteral("mnuVisionDeuteranopia") << true << false;
    QTest::newRow("achromatopsia") << QStringLiteral("mnuVisionAchromatopsia") << true << true;
    QTest::newRow("tritanopia") << QStringLiteral("mnuVisionTritanopia") << false << false;
}

void tst_VisionSimulation::previewShowsWhatTheReaderSees()
{
    QFETCH(QString, item);
    QFETCH(bool, redIsGreen);
    QFETCH(bool, grey);

    // Coloured page: a green background and an orange hover background.
    setElementColor(form.get(), QStringLiteral("OptBG"), QStringLiteral("20A040"));
    setHoverStyle(*form, {false, true, true, Rgb{255, 160, 0}});
    const QList<QColor> real = labelColors();

    child<QAction>(form, item)->trigger();
    QList<QColor> shown = labelColors();
    shown << colorOf(backColor(child<QWidget>(form, "PicBG"))) << colorOf(backColor(child<QWidget>(form, "lblHover")));
    // Black text stays black.
    QCOMPARE(shown[0], QColor(Qt::black));
    for (int i = 1; i < shown.size(); ++i) {
        const QColor &color = shown[i];
        if (redIsGreen)
            QVERIFY2(qAbs(color.red() - color.green()) <= 1, qPrintable(color.name()));
        if (grey)
            QVERIFY2(qAbs(color.green() - color.blue()) <= 1, qPrintable(color.name()));
    }
    // The red active link looks different from what others see.
    QVERIFY(shown[3] != real[3]);

    // Back to normal vision, the real colours return.
    choose("mnuVisionNormal");
    QCOMPARE(labelColors(), real);
    QCOMPARE(colorOf(backColor(child<QWidget>(form, "PicBG"))), QColor(0x20, 0xA0, 0x40));
    QCOMPARE(colorOf(backColor(child<QWidget>(form, "lblHover"))), QColor(255, 160, 0));
}

void tst_VisionSimulation::fieldsBodyTagAndCopiesKeepTheRealColours()
{
    const QString realBody = bodyTag(form.get());
    choose("mnuVisionDeuteranopia");
    // White stays white.
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0xFFFFFF);

    child<QRadioButton>(form, "OptALink")->setChecked(true);
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FF0000"));
    QCOMPARE(child<QLineEdit>(form, "txtRed")->text(), QStringLiteral("255"));
    QCOMPARE(bodyTag(form.get()), realBody);
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FF0000"));
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), realBody);

    // An edit while the simulation is on: the field takes the real colour, the preview the seen one.
    setElementColor(form.get(), QStringLiteral("OptLink"), QStringLiteral("00C000"));
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("00C000"));
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral("link=\"#00C000\"")));
    const QColor seenLink = colorOf(foreColor(child<QWidget>(form, "LblLink")));
    QVERIFY(seenLink != QColor(0, 0xC0, 0));
    QVERIFY(qAbs(seenLink.red() - seenLink.green()) <= 1);
}

void tst_VisionSimulation::aboutWindowTakesTheRealTitle()
{
    choose("mnuVisionProtanopia");
    QString about;
    ModalAnswerer::answerNext([&about](QWidget *dialog) {
        about = dialog->windowTitle();
        dialog->close();
    });
    child<QAction>(form, "mnuHelpAbout")->trigger();
    QTRY_COMPARE(about, QStringLiteral("About ") + RealTitle);
}

// A red picture tiled over the page: the preview draws it as the reader sees it.
void tst_VisionSimulation::pictureIsSimulatedToo()
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    const QString file = dataDir->filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(file));
    dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(file)});
    QVERIFY(pictureShown(*form));
    QWidget *page = child<QWidget>(form, "PicBG");
    const QPoint inside(page->width() / 3, page->height() - 6);
    QCOMPARE(page->grab().toImage().pixelColor(inside), QColor(255, 0, 0));

    choose("mnuVisionProtanopia");
    const QColor seen = page->grab().toImage().pixelColor(inside);
    QVERIFY2(seen != QColor(255, 0, 0) && qAbs(seen.red() - seen.green()) <= 1, qPrintable(seen.name()));
    // The document keeps the picture as it is.
    QCOMPARE(picture(*form).pixelColor(0, 0), QColor(255, 0, 0));

    choose("mnuVisionNormal");
    QCOMPARE(page->grab().toImage().pixelColor(inside), QColor(255, 0, 0));
}

// A picture much larger than the page: what the page shows of it (its top-left part, as far as
// the page reaches) is the picture, real or simulated, also after the page has grown.
void tst_VisionSimulation::aLargePictureShowsWhereThePageReaches()
{
    QImage large(1600, 900, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            large.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 30));
    }
    const QString file = dataDir->filePath(QStringLiteral("large.png"));
    QVERIFY(large.save(file));
    // The mini layout's page is the smallest.
    switchToMini(*form);
    auto *page = child<QFrame>(form, "PicBG");
    const int miniWidth = page->width();
    dropFiles(page, {QUrl::fromLocalFile(file)});
    QVERIFY(pictureShown(*form));
    // Points of the page clear of its lines and of the background strip at its right edge.
    const auto checkPoints = [&](VisionMode mode) {
        const QImage shown = page->grab().toImage();
        const QRect inside = page->contentsRect();
        for (const QPoint at :
             {QPoint(inside.left() + 3, inside.bottom() - 3), QPoint(inside.center().x(), inside.bottom() - 2)}) {
            const Rgb real = toRgb(large.pixelColor(at - inside.topLeft()));
            QCOMPARE(shown.pixelColor(at), toQColor(simulateVision(real, mode)));
        }
    };
    checkPoints(VisionMode::Normal);
    choose("mnuVisionDeuteranopia");
    checkPoints(VisionMode::Deuteranopia);

    // Back in the full layout the page is larger: the picture reaches further, simulated or not.
    switchToFull(*form);
    QVERIFY(page->width() / 2 > miniWidth);
    checkPoints(VisionMode::Deuteranopia);
    choose("mnuVisionNormal");
    checkPoints(VisionMode::Normal);
}

void tst_VisionSimulation::choiceIsNotKept()
{
    choose("mnuVisionAchromatopsia");
    child<QAction>(form, "MnuSaveDefaultSetting")->trigger();
    form.reset();
    form = std::make_unique<MainWindow>(testDataDirectory());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(child<QAction>(form, "mnuVisionNormal")->isChecked());
    QCOMPARE(form->windowTitle(), RealTitle);
    QCOMPARE(foreColor(child<QWidget>(form, "LblALink")), 0x0000FF); // red, as a colour number
}

QTEST_MAIN(tst_VisionSimulation)
#include "tst_visionsimulation.moc"
