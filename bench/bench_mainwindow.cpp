#include "app/mainwindow.h"
#include "app/stylesheetcommands.h"
#include "contrast/picturelevels.h"

#include "core/datafiles.h"
#include "core/paletteimport.h"
#include "core/recordfile.h"
#include "core/schemereader.h"
#include "document/authorstylesheet.h"
#include "pictures/pictureloader.h"
#include "presets/paletteimportdialog.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>

// How long one step of colour editing takes on the main window, refresh included: a scroll bar
// that moves (one refresh) and an element selection (three refreshes); a repaint of the preview
// with a 1 by 1 pixel background picture tiled over it; one move of the mouse over a large picture
// in the sampler, which gives the colour under it to the selected element. With the contrast
// window open: the scroll bar again, the contrast range over a large photograph, and a change of
// the colour-vision simulation with a large picture tiled on the preview. How many refreshes one
// colour taken from the Colors list runs (the refresh rebuilds the tags and the contrast window's
// audit: one is the goal; also a scheme from the Schemes list and a pasted scheme), and an undo and a redo of Paste
// Scheme with the contrast window open. Opening a style sheet of 1 MiB (reading, finding the page colours, giving them
// to the page) and saving it after one colour changed, and a scroll bar step while it is open.
namespace {

// A picture like a photograph: smooth shading with grain, so that most of its pixels differ.
QImage photograph(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    uint32_t grain = 12345;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 28) - 8;
            line[x] = qRgb(std::clamp(40 + x * 180 / width + noise, 0, 255),
                           std::clamp(60 + y * 150 / height - noise, 0, 255),
                           std::clamp(200 - (x + y) * 150 / (width + height) + noise / 2, 0, 255));
        }
    }
    return picture;
}

// colors.crs and schemes.crs in directory, each of count(record length) records of one colour or
// scheme.
bool writeRecordFiles(const QString &directory, const std::function<qsizetype(qsizetype)> &count)
{
    const auto fill = [&](const QString &name, const QByteArray &record) {
        QFile file(QDir(directory).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(record.repeated(count(record.size()))) >= 0;
    };
    return fill(QStringLiteral("colors.crs"), QByteArray("Sea green           2E8B57")) &&
           fill(QStringLiteral("schemes.crs"),
                QByteArray("Harbour at dusk").leftJustified(40) + "FFFFFF000000" + "0000FF800080FF0000");
}

} // namespace

class bench_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollBarChange_data();
    void scrollBarChange();
    void elementSelection();
    void tiledSpacerRepaint_data();
    void tiledSpacerRepaint();
    void samplerMoveOnALargePicture();
    void pictureRangeOnALargePhotograph_data();
    void pictureRangeOnALargePhotograph();
    void visionModeChangeOnALargePicture_data();
    void visionModeChangeOnALargePicture();
    void startUpWithManyRecords_data();
    void startUpWithManyRecords();
    void refreshesPerPickedColor_data();
    void refreshesPerPickedColor();
    void undoRedoOfPasteScheme();
    void openAndSaveALargeStyleSheet();
    void scrollBarChangeWithAStyleSheetOpen();
    void auditOfStyleSheets();
    void responsiveness_data();
    void responsiveness();

private:
    QString largeStyleSheet();

    QTemporaryDir dataDir;
};

void bench_MainWindow::initTestCase()
{
    qputenv("CHROMASET_PICTURE_DECODER", CHROMASET_PICTURE_DECODER_PROGRAM);
    setDataDirectory(dataDir.path());
    QVERIFY(writeStartFiles(dataDir.path()));
}

// The contrast window, open, follows every change too.
void bench_MainWindow::scrollBarChange_data()
{
    QTest::addColumn<bool>("contrastOpen");
    QTest::newRow("main window alone") << false;
    QTest::newRow("contrast window open") << true;
}

void bench_MainWindow::scrollBarChange()
{
    QFETCH(bool, contrastOpen);
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (contrastOpen) {
        child<QAction>(form, "mnuContrast")->trigger();
        QWidget *contrast = topLevel(QStringLiteral("frmContrast"));
        QVERIFY(contrast && QTest::qWaitForWindowExposed(contrast));
    }
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    QScrollBar *green = child<QScrollBar>(form, "hsbRGB(1)");
    int value = 0;
    QBENCHMARK
    {
        value = (value + 1) % 256;
        green->setValue(value);
    }
    QCOMPARE(pageScheme(form).link.color.green, value);
}

void bench_MainWindow::elementSelection()
{
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Text (000000) and BG (FFFFFF) differ in all three components.
    QRadioButton *textOption = child<QRadioButton>(form, "OptText");
    QRadioButton *backgroundOption = child<QRadioButton>(form, "OptBG");
    bool text = false;
    QBENCHMARK
    {
        text = !text;
        (text ? textOption : backgroundOption)->setChecked(true);
    }
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), text ? QStringLiteral("000000") : QStringLiteral("FFFFFF"));
}

void bench_MainWindow::tiledSpacerRepaint_data()
{
    QTest::addColumn<bool>("tiled");
    QTest::newRow("no picture, for comparison") << false;
    QTest::newRow("1 by 1 spacer tiled") << true;
}

void bench_MainWindow::tiledSpacerRepaint()
{
    QFETCH(bool, tiled);
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QImage spacer(1, 1, QImage::Format_RGB32);
    spacer.fill(Qt::cyan);
    const QString file = dataDir.filePath(QStringLiteral("spacer.png"));
    QVERIFY(spacer.save(file));
    if (tiled)
        dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(file)});
    QCOMPARE(pictureShown(form), tiled);
    QWidget *page = child<QWidget>(form, "PicBG");
    QBENCHMARK
    {
        page->repaint();
    }
}

void bench_MainWindow::samplerMoveOnALargePicture()
{
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // 4000 by 3000 pixels, a different colour in every column and row.
    QImage picture(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, (x / 256 + y / 256) % 256);
    }
    // Opened as a user opens it, from a file; a bitmap saves and loads fastest.
    const QString file = dataDir.filePath(QStringLiteral("large.bmp"));
    QVERIFY(picture.save(file, "BMP"));
    ModalAnswerer::answerOpen(file);
    child<QAction>(form, "MnuGetColorPicture")->trigger();
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    QWidget *box = windowChild<QWidget>("FrmGetColorPic", "Picture1");
    int step = 0;
    QBENCHMARK
    {
        step = (step + 37) % 2999;
        const QPoint at(step, step);
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
    }
    QCOMPARE(pageScheme(form).link.color.red, step % 256);
}

// From a new picture to its range being ready on the worker thread; and how long of that the
// window's event loop is held (starting the work).
void bench_MainWindow::pictureRangeOnALargePhotograph_data()
{
    QTest::addColumn<bool>("wholeRead");
    QTest::newRow("4000 by 3000, read to the end") << true;
    QTest::newRow("4000 by 3000, event loop held") << false;
}

void bench_MainWindow::pictureRangeOnALargePhotograph()
{
    QFETCH(bool, wholeRead);
    const QImage picture = photograph(4000, 3000);
    PictureLevels levels;
    QSignalSpy ready(&levels, &PictureLevels::ready);
    if (wholeRead) {
        QBENCHMARK
        {
            levels.setPicture(picture, VisionMode::Normal);
            QVERIFY(ready.wait(10000));
        }
    } else {
        // The start alone, timed by hand: each read must end before the next starts.
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            levels.setPicture(picture, VisionMode::Normal);
            fastest = std::min(fastest, timer.nsecsElapsed());
            QVERIFY(ready.wait(10000));
        }
        QTest::setBenchmarkResult(qreal(fastest), QTest::WalltimeNanoseconds);
    }
    QVERIFY(!levels.levels().isEmpty());
}

void bench_MainWindow::visionModeChangeOnALargePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1600 by 1200") << QSize(1600, 1200);
    QTest::newRow("4000 by 3000") << QSize(4000, 3000);
}

// The picture is transformed once per change; the repaints after it cost what they cost without.
void bench_MainWindow::visionModeChangeOnALargePicture()
{
    QFETCH(QSize, size);
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.document().setPicture(dataDir.filePath(QStringLiteral("photograph.bmp")),
                               photograph(size.width(), size.height()));
    QAction *protanopiaItem = child<QAction>(form, "mnuVisionProtanopia");
    QAction *deuteranopiaItem = child<QAction>(form, "mnuVisionDeuteranopia");
    bool protanopia = false;
    QBENCHMARK
    {
        protanopia = !protanopia;
        (protanopia ? protanopiaItem : deuteranopiaItem)->trigger();
    }
    QVERIFY(
        form.windowTitle().endsWith(protanopia ? QStringLiteral("[Protanopia]") : QStringLiteral("[Deuteranopia]")));
}

void bench_MainWindow::startUpWithManyRecords_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("no records") << 0;
    QTest::newRow("1 MB of colours and of schemes") << 1000 * 1000;
}

// The main window's construction, menus of named colours and schemes included, with colors.crs
// and schemes.crs of the size given.
void bench_MainWindow::startUpWithManyRecords()
{
    QFETCH(int, bytes);
    QTemporaryDir records;
    QVERIFY(writeStartFiles(records.path()));
    QVERIFY(writeRecordFiles(records.path(), [bytes](qsizetype recordLength) { return bytes / recordLength; }));
    QBENCHMARK
    {
        MainWindow form(records.path());
    }
}

void bench_MainWindow::refreshesPerPickedColor_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a colour from the Colors list") << QStringLiteral("color");
    QTest::newRow("a scheme from the Schemes list") << QStringLiteral("scheme");
    QTest::newRow("a pasted scheme") << QStringLiteral("paste");
}

void bench_MainWindow::refreshesPerPickedColor()
{
    QFETCH(QString, how);
    QFile colors(QDir(dataDir.path()).filePath(QStringLiteral("colors.crs")));
    QVERIFY(colors.open(QIODevice::WriteOnly) && colors.write("Sky                 87CEEB") == 26);
    colors.close();
    QFile schemes(QDir(dataDir.path()).filePath(QStringLiteral("schemes.crs")));
    QVERIFY(schemes.open(QIODevice::WriteOnly) &&
            schemes.write(QByteArray("Dusk").leftJustified(40, ' ') + "202040F0F0F080C0FFC080FFFF8080") == 70);
    schemes.close();
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("body { background: #fafafa; color: #222 } a { color: #06c }"));
    QSignalSpy refreshed(&form.document(), &PageDocument::refreshed);
    if (how == QLatin1String("color")) {
        child<QMenu>(form, "mnuColors")->actions().first()->trigger();
        QCOMPARE(pageScheme(form).link.tag, QStringLiteral("#87CEEB"));
    } else if (how == QLatin1String("scheme")) {
        child<QMenu>(form, "MnuSchemes")->actions().first()->trigger();
        QCOMPARE(pageScheme(form).bg.tag, QStringLiteral("#202040"));
    } else {
        child<QAction>(form, "mnuPasteScheme")->trigger();
        QCOMPARE(pageScheme(form).bg.tag, QStringLiteral("#FAFAFA"));
    }
    QTest::setBenchmarkResult(qreal(refreshed.count()), QTest::Events);
    QVERIFY(colors.remove() && schemes.remove());
}

void bench_MainWindow::undoRedoOfPasteScheme()
{
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    child<QAction>(form, "mnuContrast")->trigger();
    QWidget *contrast = topLevel(QStringLiteral("frmContrast"));
    QVERIFY(contrast && QTest::qWaitForWindowExposed(contrast));
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "body { background: #fdf6e3; color: #586e75 } a { color: #268bd2 } a:visited { color: #6c71c4 }\n"
        "a:active { color: #dc322f } a:hover { color: #cb4b16; background-color: #eee8d5; font-weight: bold }"));
    child<QAction>(form, "mnuPasteScheme")->trigger();
    QUndoStack &stack = form.history().stack();
    QCOMPARE(stack.count(), 1);
    QBENCHMARK
    {
        stack.undo();
        stack.redo();
    }
    QCOMPARE(pageScheme(form).bg.tag, QStringLiteral("#FDF6E3"));
}

// A framework-sized sheet of a little over 1 MiB: many component rules around the page's own,
// with a dark scheme.
QString bench_MainWindow::largeStyleSheet()
{
    QByteArray text = ":root { --link: #0d6efd; --text: #212529; }\nbody { color: var(--text); background: #fff }\n"
                      "a { color: var(--link) }\na:hover { color: #0a58ca }\n"
                      "@media (prefers-color-scheme: dark) { :root { --link: #6ea8fe; --text: #dee2e6; } "
                      "body { background: #212529 } }\n";
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += QStringLiteral(".c%1 { color: rgb(%2 %3 %4); margin: 0 %1px; border: 1px solid #%5; }\n")
                    .arg(i)
                    .arg(i % 256)
                    .arg(i * 7 % 256)
                    .arg(i * 13 % 256)
                    .arg(i % 4096, 3, 16, QLatin1Char('0'))
                    .toUtf8();
    const QString path = dataDir.filePath(QStringLiteral("large.css"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

namespace {

// The longest time the GUI thread went without running its event loop, pinged every millisecond.
class GuiThreadWatch
{
public:
    GuiThreadWatch()
    {
        m_ping.setInterval(1);
        QObject::connect(&m_ping, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_sinceLast.restart()); });
        m_sinceLast.start();
        m_ping.start();
    }
    qint64 longestMilliseconds() const { return std::max(m_longest, m_sinceLast.elapsed()); }

private:
    QTimer m_ping;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
};

// Runs the event loop until done() holds or timeout ms have passed, true when done: QTest::qWait
// sleeps between its rounds, which the watch would take for the window's stall.
bool runEventsUntil(const std::function<bool()> &done, int timeout = 5000)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1);
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

} // namespace

// Times of their own, the median of five: a benchmark loop would open the sheet again and again.
// The sheet is read and written on a worker thread: besides the time until it is done, the
// longest the window went without answering.
void bench_MainWindow::openAndSaveALargeStyleSheet()
{
    const QString path = largeStyleSheet();
    QVERIFY(!path.isEmpty());
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<qint64> opening, saving, openBlocked, saveBlocked;
    QElapsedTimer clock;
    for (int round = 0; round < 5; ++round) {
        form.styleSheet().close();
        {
            QSignalSpy opened(&form.styleSheetCommands(), &StyleSheetCommands::openFinished);
            GuiThreadWatch watch;
            clock.start();
            QVERIFY(form.styleSheetCommands().openStyleSheet(path));
            QVERIFY(opened.wait(5000));
            opening.append(clock.nsecsElapsed());
            openBlocked.append(watch.longestMilliseconds());
        }
        QCOMPARE(pageScheme(form).text.color, Rgb::fromHex(round % 2 ? 0x333333 : 0x212529));
        setElementColor(&form, QStringLiteral("OptText"),
                        round % 2 ? QStringLiteral("212529") : QStringLiteral("333333"));
        QSignalSpy saved(&form.styleSheet(), &AuthorStyleSheet::saveFinished);
        GuiThreadWatch watch;
        clock.start();
        form.styleSheetCommands().save();
        QVERIFY(saved.wait(5000));
        saving.append(clock.nsecsElapsed());
        saveBlocked.append(watch.longestMilliseconds());
        QVERIFY(!form.styleSheet().isModified());
    }
    for (QList<qint64> *times : {&opening, &saving, &openBlocked, &saveBlocked})
        std::sort(times->begin(), times->end());
    qInfo("opening a 1 MiB style sheet: %.1f ms, the window answering within %lld ms; saving it after one colour "
          "changed: %.1f ms, within %lld ms",
          opening[2] / 1e6, openBlocked[2], saving[2] / 1e6, saveBlocked[2]);
}

void bench_MainWindow::scrollBarChangeWithAStyleSheetOpen()
{
    MainWindow form(testDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy opened(&form.styleSheetCommands(), &StyleSheetCommands::openFinished);
    QVERIFY(form.styleSheetCommands().openStyleSheet(largeStyleSheet()));
    QVERIFY(opened.wait(5000));
    // With the window that shows where each colour stands: the page's change repaints its swatches.
    child<QAction>(form, "mnuStyleSheetColours")->trigger();
    QScrollBar *red = child<QScrollBar>(form, "hsbRGB(0)");
    int value = 0;
    QBENCHMARK
    {
        value = (value + 1) % 256;
        red->setValue(value);
    }
    form.styleSheet().close();
}

// The command-line check as a CI job runs it, start-up included: one framework-sized sheet, and a
// hundred small ones in one run. Median of five.
void bench_MainWindow::auditOfStyleSheets()
{
    const QString large = largeStyleSheet();
    QVERIFY(!large.isEmpty());
    QStringList small;
    for (int i = 0; i < 100; ++i) {
        const QString path = dataDir.filePath(QStringLiteral("small%1.css").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("body { color: #%1; background: #fff }\na { color: #00e; text-decoration: none }\n"
                                  "@media (prefers-color-scheme: dark) { body { color: #eee; background: #111 } }\n")
                       .arg(i * 40503 % 4096, 3, 16, QLatin1Char('0'))
                       .toUtf8());
        small.append(path);
    }
    const auto timed = [](const QStringList &files) {
        QList<qint64> times;
        for (int round = 0; round < 5; ++round) {
            QProcess process;
            QElapsedTimer clock;
            clock.start();
            process.start(QStringLiteral(CHROMASET_PROGRAM), QStringList{QStringLiteral("audit")} + files);
            if (!process.waitForFinished(30000) || process.exitCode() == 2)
                return -1.0;
            times.append(clock.nsecsElapsed());
        }
        std::sort(times.begin(), times.end());
        return times[2] / 1e6;
    };
    const double oneLarge = timed({large});
    const double hundredSmall = timed(small);
    QVERIFY(oneLarge > 0 && hundredSmall > 0);
    qInfo("chromaset audit of a 1 MiB style sheet: %.1f ms; of a hundred small ones: %.1f ms (start-up included)",
          oneLarge, hundredSmall);
}

QTEST_MAIN(bench_MainWindow)
void bench_MainWindow::responsiveness_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("a picture of 8192 by 8192 given to the page") << QStringLiteral("picture");
    QTest::newRow("a colour-vision switch with it") << QStringLiteral("vision");
    QTest::newRow("a picture file of 8192 by 8192 loaded") << QStringLiteral("load");
    QTest::newRow("a picture of 8192 by 8192 given in place of another") << QStringLiteral("replace");
    QTest::newRow("the picture dialog opened") << QStringLiteral("dialog");
    QTest::newRow("the sampler on a picture file of 8192 by 8192") << QStringLiteral("sampler");
    QTest::newRow("the contrast window with a picture of 8192 by 8192") << QStringLiteral("contrast");
    QTest::newRow("Paste Scheme of 1 MiB of text") << QStringLiteral("paste");
    QTest::newRow("the import preview of 100,000 colours") << QStringLiteral("preview");
    QTest::newRow("Organize Colors with colors.crs full") << QStringLiteral("organize");
    QTest::newRow("the Colors submenu with colors.crs full") << QStringLiteral("colors");
    QTest::newRow("the Schemes submenu with schemes.crs full") << QStringLiteral("schemes");
    QTest::newRow("a submenu of the Colors submenu (a hundred submenus)") << QStringLiteral("colorsGroup");
}

// Each action at the size the program accepts at most, with a watch on the window: the result is
// the longest the window went without answering (the goal: one frame, 16.7 ms).
void bench_MainWindow::responsiveness()
{
    QFETCH(QString, action);
    // colors.crs and schemes.crs as large as the program reads them.
    QTemporaryDir records;
    QVERIFY(writeStartFiles(records.path()));
    QVERIFY(writeRecordFiles(records.path(), RecordFile::capacity));
    MainWindow form(records.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage huge = action == QLatin1String("picture") || action == QLatin1String("vision") ||
                                action == QLatin1String("replace") || action == QLatin1String("contrast")
                            ? photograph(8192, 8192)
                            : QImage();
    if (action == QLatin1String("vision") || action == QLatin1String("contrast"))
        form.document().setPicture(dataDir.filePath(QStringLiteral("huge.bmp")), huge);
    if (action == QLatin1String("replace")) // the page holds the only copy of the picture it had
        form.document().setPicture(dataDir.filePath(QStringLiteral("other.bmp")), huge.copy());
    QString pasted;
    if (action == QLatin1String("paste")) {
        pasted = QStringLiteral("body { background: #123456; color: #eeeeee }\n");
        pasted += QStringLiteral("/* %1 */").arg(QString(MaxSchemeTextLength - pasted.size() - 6, u'x'));
        QGuiApplication::clipboard()->setText(pasted);
    }
    // The names are made with the reading, on the worker; the window shows them.
    QList<NamedColor> colors;
    if (action == QLatin1String("preview")) {
        for (int i = 0; i < 100000; ++i)
            colors.append({QStringLiteral("Colour %1").arg(i), Rgb::fromHex(uint32_t(i) * 2654435761u & 0xFFFFFF)});
    }
    const QStringList names = storedPaletteNames(colors);

    const QString hugeFile = dataDir.filePath(QStringLiteral("huge.png"));
    if ((action == QLatin1String("load") || action == QLatin1String("sampler")) && !QFile::exists(hugeFile)) {
        QImage flat(8192, 8192, QImage::Format_RGB32);
        flat.fill(QColor(0x33, 0x66, 0x99));
        QVERIFY(flat.save(hugeFile, "PNG", 0));
    }

    QCoreApplication::processEvents();
    QImage loaded; // dropped after the watch: freeing 256 MiB is not part of the loading
    GuiThreadWatch watch;
    if (action == QLatin1String("load")) {
        loaded = PictureLoad(hugeFile).wait();
        QCOMPARE(loaded.width(), 8192);
    } else if (action == QLatin1String("dialog")) {
        bool asked = false;
        ModalAnswerer::answerNext([&asked](QWidget *dialog) {
            asked = true;
            QMetaObject::invokeMethod(dialog, "reject");
        });
        child<QAction>(form, "MnuGetColorPicture")->trigger();
        QVERIFY(runEventsUntil([&] { return asked; }));
    } else if (action == QLatin1String("sampler")) {
        ModalAnswerer::answerOpen(hugeFile);
        child<QAction>(form, "MnuGetColorPicture")->trigger();
        QVERIFY(runEventsUntil(
            [] {
                const QWidget *sampler = QApplication::activeWindow();
                return sampler && sampler->objectName() == QLatin1String("FrmGetColorPic");
            },
            15000));
    } else if (action == QLatin1String("contrast")) {
        child<QAction>(form, "mnuContrast")->trigger();
    } else if (action == QLatin1String("picture")) {
        form.document().setPicture(dataDir.filePath(QStringLiteral("huge.bmp")), huge);
    } else if (action == QLatin1String("vision")) {
        child<QAction>(form, "mnuVisionProtanopia")->trigger();
    } else if (action == QLatin1String("paste")) {
        child<QAction>(form, "mnuPasteScheme")->trigger();
        QVERIFY(runEventsUntil([&] { return pageScheme(form).bg.tag == QLatin1String("#123456"); }));
    } else if (action == QLatin1String("preview")) {
        ModalAnswerer::answerNext(
            [](QWidget *preview) { ModalAnswerer::clickButton(preview, QStringLiteral("Cancel")); });
        QVERIFY(!PaletteImportDialog::confirm(QStringLiteral("many.gpl"), colors, names, {}, &form));
    } else if (action == QLatin1String("organize")) {
        ModalAnswerer::answerNext(
            [](QWidget *organize) { ModalAnswerer::clickButton(organize, QStringLiteral("Cancel")); });
        child<QAction>(form, "mnuColorsOrganize")->trigger();
    } else {
        auto *submenu = child<QMenu>(form, action == QLatin1String("schemes") ? "MnuSchemes" : "mnuColors");
        if (action == QLatin1String("colorsGroup"))
            submenu = submenu->findChildren<QMenu *>().first();
        submenu->popup(form.geometry().center());
        QVERIFY(runEventsUntil([&] { return submenu->isVisible(); }));
        submenu->hide();
    }
    QElapsedTimer settling;
    settling.start();
    runEventsUntil([&] { return settling.elapsed() >= 20; });
    QTest::setBenchmarkResult(qreal(watch.longestMilliseconds()), QTest::WalltimeMilliseconds);
}

#include "bench_mainwindow.moc"
