#include "app/mainwindow.h"

#include "core/datafiles.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// How long one step of colour editing takes on the main window, refresh included: a scroll bar
// that moves (one refresh) and an element selection (three refreshes); a repaint of the preview
// with a 1 by 1 pixel background picture tiled over it; one move of the mouse over a large picture
// in the sampler, which gives the colour under it to the selected element.
class bench_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollBarChange();
    void elementSelection();
    void tiledSpacerRepaint_data();
    void tiledSpacerRepaint();
    void samplerMoveOnALargePicture();
    void startUpWithManyRecords_data();
    void startUpWithManyRecords();

private:
    QTemporaryDir dataDir;
};

void bench_MainWindow::initTestCase()
{
    qputenv("CHROMASET_PICTURE_DECODER", CHROMASET_PROGRAM);
    SetDataDirectory(dataDir.path());
    QVERIFY(WriteStartFiles(dataDir.path()));
}

void bench_MainWindow::scrollBarChange()
{
    MainWindow form(TestDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    QScrollBar *green = child<QScrollBar>(form, "hsbRGB(1)");
    int value = 0;
    QBENCHMARK
    {
        value = (value + 1) % 256;
        green->setValue(value);
    }
    QCOMPARE(pageScheme(form).Link.Green, value);
}

void bench_MainWindow::elementSelection()
{
    MainWindow form(TestDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Text (000000) and BG (FFFFFF) differ in all three components.
    bool text = false;
    QBENCHMARK
    {
        text = !text;
        (text ? child<QRadioButton>(form, "OptText") : child<QRadioButton>(form, "OptBG"))->setChecked(true);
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
    MainWindow form(TestDataDirectory());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QImage spacer(1, 1, QImage::Format_RGB32);
    spacer.fill(Qt::cyan);
    const QString file = dataDir.filePath(QStringLiteral("spacer.png"));
    QVERIFY(spacer.save(file));
    if (tiled)
        dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(file)});
    QCOMPARE(pictureShown(form), tiled);
    QBENCHMARK
    {
        child<QWidget>(form, "PicBG")->repaint();
    }
}

void bench_MainWindow::samplerMoveOnALargePicture()
{
    MainWindow form(TestDataDirectory());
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
    QCOMPARE(pageScheme(form).Link.Red, step % 256);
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
    QVERIFY(WriteStartFiles(records.path()));
    const auto fill = [&](const QString &name, const QByteArray &record) {
        QFile file(QDir(records.path()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(record.repeated(bytes / record.size())) >= 0;
    };
    QVERIFY(fill(QStringLiteral("colors.crs"), QByteArray("Sea green           2E8B57")));
    QVERIFY(fill(QStringLiteral("schemes.crs"), QByteArray("Harbour at dusk").leftJustified(40) +
                                                    "FFFFFF000000"
                                                    "0000FF800080FF0000"));
    QBENCHMARK
    {
        MainWindow form(records.path());
    }
}

QTEST_MAIN(bench_MainWindow)
#include "bench_mainform.moc"
