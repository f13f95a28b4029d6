#include "app/mainwindow.h"

#include "core/datafiles.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"
#include "support/wmffixture.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

// The background picture: chosen or dropped, tiled over the preview with the background colour
// beside it, named in the body tag, and removed again.
class tst_BackgroundPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openDialogAndTiling();
    void pictureLargerThanThePreviewIsPaintedOnce();
    void backgroundColourBesideThePicture();
    void openCancelledOrNotAPicture();
    void doubleClickOnThePreviewOpensThePicture();
    void dropTakesTheFirstFile();
    void dropOfWhatIsNotAPicture_data();
    void dropOfWhatIsNotAPicture();
    void metafileTiles();

private:
    // A picture of the size given, green but for a red top-left pixel.
    QString markedPicture(const QString &name, QSize size);
    // The preview as painted, without the element labels and the colour strip on it.
    QImage preview() const;
    // The positions of the red pixels inside the preview's frame.
    QList<QPoint> redPixels() const;
    void drop(const QList<QUrl> &urls);
    QString bodyTag() const { return ::bodyTag(form.get()); }

    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_BackgroundPicture::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = showMainWindow();
    QVERIFY(form);
}

void tst_BackgroundPicture::cleanup()
{
    form.reset();
}

QString tst_BackgroundPicture::markedPicture(const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QString path = dataDir->filePath(name);
    return image.save(path, "PNG") ? path : QString();
}

QImage tst_BackgroundPicture::preview() const
{
    QImage image(child<QWidget>(form, "PicBG")->size(), QImage::Format_RGB32);
    child<QWidget>(form, "PicBG")->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

QList<QPoint> tst_BackgroundPicture::redPixels() const
{
    const QImage image = preview();
    const QRect inside = child<QWidget>(form, "PicBG")->contentsRect();
    QList<QPoint> found;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                found << QPoint(x, y) - inside.topLeft();
        }
    }
    return found;
}

void tst_BackgroundPicture::drop(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    const QPoint at = child<QWidget>(form, "PicBG")->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(child<QWidget>(form, "PicBG"), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(child<QWidget>(form, "PicBG"), &dropped);
    QVERIFY(dropped.isAccepted());
    QCoreApplication::processEvents(); // the drop is taken once the other program is done with it
    delete data;
}

void tst_BackgroundPicture::openDialogAndTiling()
{
    // GIVEN a web site root holding a picture of 20 by 20 pixels (300 by 300 twips)
    const QString root = dataDir->path() + u'/';
    changePreferences(*form, [&root](SettingsRecord &record) { record.rootDirectory = root; });
    QVERIFY(QDir(root).mkdir(QStringLiteral("images")));
    const QString file = markedPicture(QStringLiteral("images/tile.png"), QSize(20, 20));

    // WHEN it is chosen as the background picture
    ModalAnswerer::OpenDialogSeen seen;
    ModalAnswerer::answerOpen(file, &seen);
    child<QAction>(form, "MnuOpenPicture")->trigger();

    // THEN the dialog opened in the root, on every picture file the program reads (a PNG too)
    QCOMPARE(seen.title, QStringLiteral("Open Picture File"));
    QCOMPARE(seen.filter, QStringLiteral("All Supported Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.ico *.cur *.webp "
                                         "*.svg *.svgz *.wmf)"));
    QCOMPARE(QDir(seen.directory), QDir(root));

    // AND on the preview of 3975 by 1485 twips it is tiled in 5 rows of 14 from the top-left
    // corner inside the frame, the last row and column cut
    QCOMPARE(child<QWidget>(form, "PicBG")->size(), QSize(265, 99));
    QList<QPoint> expected;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 13; ++j)
            expected << QPoint(j * 20, i * 20);
    }
    QCOMPARE(redPixels(), expected);
    QVERIFY(pictureShown(*form));
    QVERIFY(child<QWidget>(form, "picPreviewBGColor")->isVisible());
    QVERIFY(bodyTag().endsWith(QStringLiteral(" BackGround=\"images/tile.png\">")));
    QCOMPARE(picturePath(*form), file);
    // The background stays selected, its code in the colour field.
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("FFFFFF"));
}

void tst_BackgroundPicture::pictureLargerThanThePreviewIsPaintedOnce()
{
    dropFiles(child<QWidget>(form, "PicBG"),
              {QUrl::fromLocalFile(markedPicture(QStringLiteral("big.png"), QSize(400, 300)))});
    QCOMPARE(redPixels(), QList<QPoint>{QPoint(0, 0)});
    QCOMPARE(preview().pixel(child<QWidget>(form, "PicBG")->contentsRect().bottomRight()), qRgb(0, 255, 0));
}

void tst_BackgroundPicture::backgroundColourBesideThePicture()
{
    setElementColor(form.get(), "OptBG", QStringLiteral("336699"));
    dropFiles(child<QWidget>(form, "PicBG"),
              {QUrl::fromLocalFile(markedPicture(QStringLiteral("tile.png"), QSize(20, 20)))});
    QCOMPARE(backgroundColorBox(*form), child<QWidget>(form, "picPreviewBGColor"));
    QCOMPARE(backColor(child<QWidget>(form, "picPreviewBGColor")), 0x996633);
    // The strip lies inside the frame, along its right edge, 135 twips wide.
    const QRect inside = child<QWidget>(form, "PicBG")->contentsRect();
    QCOMPARE(child<QWidget>(form, "picPreviewBGColor")->geometry(),
             QRect(inside.right() - 8, inside.top(), 9, inside.height()));

    // While the picture shows, the background colour goes to the strip and the body tag.
    child<QScrollBar>(form, "hsbRGB(0)")->setValue(0);
    QCOMPARE(backColor(child<QWidget>(form, "picPreviewBGColor")), 0x996600);
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0x996633); // behind the picture, as before
    QVERIFY(bodyTag().startsWith(QStringLiteral("<Body bgcolor=\"#006699\"")));
    QVERIFY(bodyTag().contains(QStringLiteral("BackGround=")));

    // Removing the picture with another element selected: the attribute goes at once, and the
    // preview shows the background colour the page now has.
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    child<QAction>(form, "MnuCancelPicture")->trigger();
    QVERIFY(!bodyTag().contains(QStringLiteral("BackGround")));
    QVERIFY(!pictureShown(*form));
    QVERIFY(!child<QWidget>(form, "picPreviewBGColor")->isVisible());
    QVERIFY(picture(*form).isNull());
    QCOMPARE(picturePath(*form), QString());
    QCOMPARE(backgroundColorBox(*form), child<QWidget>(form, "PicBG"));
    QCOMPARE(backColor(child<QWidget>(form, "PicBG")), 0x996600);
    QVERIFY(redPixels().isEmpty());
    QCOMPARE(pageScheme(*form).link.tag, QStringLiteral("#0000FF"));
}

void tst_BackgroundPicture::openCancelledOrNotAPicture()
{
    const QString tile = markedPicture(QStringLiteral("tile.png"), QSize(20, 20));
    dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(tile)});
    const QString tag = bodyTag();

    ModalAnswerer::answerOpen(QString());
    child<QAction>(form, "MnuOpenPicture")->trigger();
    QCOMPARE(picturePath(*form), tile);

    // A file that is not a picture ends the command without a message; picture and path stay.
    const QString notes = dataDir->filePath(QStringLiteral("notes.gif"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
    file.close();
    ModalAnswerer::answerOpen(notes);
    child<QAction>(form, "MnuOpenPicture")->trigger();
    QCOMPARE(picturePath(*form), tile);
    QCOMPARE(bodyTag(), tag);
    QVERIFY(pictureShown(*form));
    QCOMPARE(redPixels().size(), 70);
}

void tst_BackgroundPicture::doubleClickOnThePreviewOpensThePicture()
{
    const QString tile = markedPicture(QStringLiteral("tile.png"), QSize(20, 20));
    ModalAnswerer::answerOpen(tile);
    QTest::mouseDClick(child<QWidget>(form, "PicBG"), Qt::LeftButton, Qt::NoModifier, QPoint(250, 90));
    QCOMPARE(picturePath(*form), tile);
    QVERIFY(pictureShown(*form));
}

void tst_BackgroundPicture::dropTakesTheFirstFile()
{
    const QString first = markedPicture(QStringLiteral("first.png"), QSize(20, 20));
    const QString second = markedPicture(QStringLiteral("second.png"), QSize(50, 50));
    drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    QCOMPARE(picturePath(*form), first);
    QCOMPARE(picture(*form).size(), QSize(20, 20));
}

void tst_BackgroundPicture::dropOfWhatIsNotAPicture_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a text file") << QStringLiteral("text");
    QTest::newRow("a web address") << QStringLiteral("web");
    QTest::newRow("a file that is gone") << QStringLiteral("gone");
    // Opening a named pipe used to block the program for ever.
    QTest::newRow("a named pipe") << QStringLiteral("pipe");
    // It used to keep libwmf busy for minutes.
    QTest::newRow("a metafile with a huge pen") << QStringLiteral("pen");
}

void tst_BackgroundPicture::dropOfWhatIsNotAPicture()
{
    QFETCH(QString, what);
    const QString tile = markedPicture(QStringLiteral("tile.png"), QSize(20, 20));
    dropFiles(child<QWidget>(form, "PicBG"), {QUrl::fromLocalFile(tile)});

    QUrl url;
    if (what == u"text") {
        QFile file(dataDir->filePath(QStringLiteral("notes.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("words") > 0);
        url = QUrl::fromLocalFile(file.fileName());
    } else if (what == u"web") {
        url = QUrl(QStringLiteral("https://example.org/tile.png"));
    } else if (what == u"pipe") {
        const QString fifo = dataDir->filePath(QStringLiteral("pipe.png"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        url = QUrl::fromLocalFile(fifo);
    } else if (what == u"pen") {
        url = QUrl::fromLocalFile(QFINDTESTDATA("data/hostile/pictures/pen-width.wmf"));
    } else {
        url = QUrl::fromLocalFile(dataDir->filePath(QStringLiteral("gone.png")));
    }
    QString message;
    ModalAnswerer::answerMessage(message);
    drop({url});
    QTRY_COMPARE(message, QStringLiteral("invalid Picture File"));
    // The picture shown and its path stay.
    QCOMPARE(picturePath(*form), tile);
    QVERIFY(pictureShown(*form));
}

void tst_BackgroundPicture::metafileTiles()
{
    const QString path = dataDir->filePath(QStringLiteral("halves.wmf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(twoColourMetafile(40, 20, Qt::red, Qt::blue));
    file.close();

    drop({QUrl::fromLocalFile(path)});
    QCOMPARE(picture(*form).size(), QSize(40, 20));
    const QImage image = preview();
    const QPoint origin = child<QWidget>(form, "PicBG")->contentsRect().topLeft();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 6; ++j) {
            const QPoint tile = origin + QPoint(j * 40, i * 20);
            QCOMPARE(QColor(image.pixel(tile + QPoint(0, 5))), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(tile + QPoint(19, 5))), QColor(Qt::red));
            QCOMPARE(QColor(image.pixel(tile + QPoint(20, 5))), QColor(Qt::blue));
            QCOMPARE(QColor(image.pixel(tile + QPoint(39, 5))), QColor(Qt::blue));
        }
    }
}

QTEST_MAIN(tst_BackgroundPicture)
#include "tst_backgroundpicture.moc"
