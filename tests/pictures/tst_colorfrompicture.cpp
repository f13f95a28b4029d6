/*
 * Tests taking colours from a picture in the sampler window, from the palette of safe colours and
 * from the colour dialog of the PICK button, and forcing colours onto the safe palette. Each test
 * gets a fresh data directory and main window in init, and cleanup drops the window. Modal dialogs
 * are answered ahead through ModalAnswerer, because the triggered action blocks until they close.
 * Sampling happens when the mouse moves over the sampler's Picture1 child. Results are read from
 * the page scheme, the body tag, the HTMLTAG field and the three RGB scroll bars.
 */
#include "app/mainwindow.h"

#include "core/datafiles.h"
#include "core/safecolor.h"
#include "document/pagedocument.h"
#include "pictures/colorsamplerwindow.h"
#include "platform/commandbutton.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "support/userinput.h"

#include <QAccessible>
#include <QColorDialog>
#include <QFileDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The sampler shows no title text. An empty title would not do: the window system shows the
// program's name in its place.
bool hasBlankTitle(const QWidget *window)
{
    // The title has to be non-empty yet only whitespace: a single space passes, while an empty
    // title or any visible character fails.
    return !window->windowTitle().isEmpty() && window->windowTitle().trimmed().isEmpty();
}

QString accessibleName(QWidget *window)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window);
    // With no accessible interface this returns an empty string, so the name comparisons fail
    // instead of dereferencing null.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// Taking colours from a picture in the sampler, from the palette of safe colours, and from the
// colour dialog of the PICK button; forcing colours to the safe palette.
class tst_ColorFromPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void samplerStandsBesideTheMainWindow_data();
    void samplerStandsBesideTheMainWindow();
    void samplerServesItsOwnDocumentAndOwner();
    void aPictureLargerThanTheScreenScrolls();
    void samplerDialogCancelledOrNotAPicture();
    void samplingNeedsTheLeftButtonAlone_data();
    void samplingNeedsTheLeftButtonAlone();
    void dragFromRedIntoBlue();
    void transparentPartsGiveWhatTheyShow();
    void escapeHidesTheSampler();
    void pickButton_data();
    void pickButton();
    void makeColorSafe_data();
    void makeColorSafe();
    void convertEverythingToSafeColors();
    void pickASafeColor_data();
    void pickASafeColor();

private:
    // Red on the left half, blue on the right half.
    QString halvesPicture(QSize size);
    void openSampler(const QString &file);
    // A move of the mouse over the sampler's picture, with buttons held.
    void moveOver(QPoint at, Qt::MouseButtons held);
    // Values of the red, green and blue bars, in that order; a grey of #666666 reads as 102 on
    // each, since 0x66 is 102.
    QList<int> bars() const
    {
        return {child<QScrollBar>(form, "hsbRGB(0)")->value(), child<QScrollBar>(form, "hsbRGB(1)")->value(),
                child<QScrollBar>(form, "hsbRGB(2)")->value()};
    }

    // Replaced in every init, so pictures written by one test never reach the next.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_ColorFromPicture::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = showMainWindow();
    QVERIFY(form);
}

void tst_ColorFromPicture::cleanup()
{
    // Only the window is dropped here; the data directory lives until the next init replaces it.
    form.reset();
}

QString tst_ColorFromPicture::halvesPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y) {
        // Columns from width / 2 onward turn blue: for 40 pixels, 0 to 19 stay red and 20 to 39
        // are blue; for an odd width such as 41, the extra column goes to the blue half.
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    const QString path = dataDir->filePath(QStringLiteral("halves.bmp"));
    // An empty path is also what the cancel tests hand to the open dialog, so a failed save shows
    // up as a sampler that never opens.
    return image.save(path, "BMP") ? path : QString();
}

void tst_ColorFromPicture::openSampler(const QString &file)
{
    // The answer has to be queued before the trigger, because the open dialog is modal and the
    // trigger does not return until it closes.
    ModalAnswerer::answerOpen(file);
    child<QAction>(form, "MnuGetColorPicture")->trigger();
    QVERIFY(topLevel("FrmGetColorPic") && topLevel("FrmGetColorPic")->isVisible());
}

void tst_ColorFromPicture::moveOver(QPoint at, Qt::MouseButtons held)
{
    QWidget *picture = windowChild<QWidget>("FrmGetColorPic", "Picture1");
    // The changing button is NoButton and the held buttons ride in the button state, as in a real
    // drag; sending the event directly means the pointer need not really be over the window.
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
}

void tst_ColorFromPicture::samplerStandsBesideTheMainWindow_data()
{
    QTest::addColumn<bool>("mini");
    QTest::newRow("full layout") << false;
    QTest::newRow("mini layout") << true;
}

void tst_ColorFromPicture::samplerStandsBesideTheMainWindow()
{
    QFETCH(bool, mini);
    if (mini)
        switchToMini(*form);
    // 100 by 50 pixels are 1500 by 750 twips: the sampler is 1600 by 1125 twips, its left edge on
    // the main window's right edge.
    ModalAnswerer::OpenDialogSeen seen;
    ModalAnswerer::answerOpen(halvesPicture(QSize(100, 50)), &seen);
    child<QAction>(form, "MnuGetColorPicture")->trigger();
    QCOMPARE(seen.title, QStringLiteral("Get Color from Picture"));
    QVERIFY(seen.filter.startsWith(QStringLiteral("All Supported Pictures (*.png ")));

    QWidget *sampler = topLevel("FrmGetColorPic");
    QVERIFY(sampler && sampler->isVisible());
    // Twips are 15 per pixel here, so the left edge equals the main window's left plus its width:
    // the two windows touch.
    const QRect place = samplerTwipsGeometry();
    QCOMPARE(place.width(), 1600);
    QCOMPARE(place.height(), 1125);
    QCOMPARE(place.left(), twipsGeometry(*form).left() + twipsGeometry(*form).width());
    QCOMPARE(place.top(), twipsGeometry(*form).top());
    // The picture sits at the window's origin at its own pixel size, unscaled.
    QCOMPARE(child<QWidget>(sampler, "Picture1")->geometry(), QRect(0, 0, 100, 50));
    QVERIFY(hasBlankTitle(sampler));
    QCOMPARE(accessibleName(sampler), QStringLiteral("Get Color from Picture"));
    // The main window stays usable.
    QVERIFY(!QApplication::activeModalWidget());
}

// The sampler knows its page and its owner from its construction alone: beside a main window it
// leaves that window's page as it is.
void tst_ColorFromPicture::samplerServesItsOwnDocumentAndOwner()
{
    // A page of its own, apart from the main window's, with a visited-link colour that sampling
    // must overwrite.
    PageDocument document;
    document.setElementColor(Element::Vlink, QStringLiteral("00FF00"));
    QWidget owner;
    owner.setFixedSize(200, 100);
    owner.move(40, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ColorSamplerWindow sampler(document, &owner);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    sampler.showPicture(image, QStringLiteral("Red picture"));

    QVERIFY(sampler.isVisible());
    QCOMPARE(accessibleName(&sampler), QStringLiteral("Red picture"));
    QCOMPARE(sampler.twipsGeometry().topLeft(),
             QPoint(owner.frameGeometry().x() * 15 + 200 * 15 + 90, owner.frameGeometry().y() * 15));
    QWidget *picture = child(sampler, "Picture1");
    QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), picture->mapToGlobal(QPoint(5, 5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QCOMPARE(document.scheme().vlink.tag, QStringLiteral("#FF0000"));
    // The main window's page keeps its default visited-link colour, so the sample reached only the
    // sampler's own document.
    QCOMPARE(pageScheme(*form).vlink.tag, QStringLiteral("#800080"));

    sampler.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sampler));
    QTest::keyClick(&sampler, Qt::Key_Escape);
    QVERIFY(!sampler.isVisible());
    // Escape hides the sampler and hands activation back to the owner it was built with.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
}

// The window no larger than the screen; the picture keeps its size and scrolls, and a colour is
// taken from where it was scrolled to.
void tst_ColorFromPicture::aPictureLargerThanTheScreenScrolls()
{
    PageDocument document;
    document.setElementColor(Element::Vlink, QStringLiteral("00FF00"));
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    owner.setFixedSize(200, 100);
    owner.move(40, 30);
    const QRect available = owner.screen()->availableGeometry();
    const QSize screen = available.size();
    // Twice the screen each way, with one blue pixel in the far corner: only a sample that allows
    // for the scroll offset can read blue.
    QImage image(screen.width() * 2, screen.height() * 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixelColor(image.width() - 1, image.height() - 1, Qt::blue);
    ColorSamplerWindow sampler(document, &owner);
    sampler.showPicture(image, QStringLiteral("Large picture"));
    QVERIFY(QTest::qWaitForWindowExposed(&sampler));

    // Beside its owner, within the screen.
    QVERIFY(sampler.frameGeometry().left() >= owner.frameGeometry().right());
    // One pixel of slack on each side allows for rounding at the screen edge; on failure the frame
    // geometry is printed.
    QVERIFY2(available.adjusted(-1, -1, 1, 1).contains(sampler.frameGeometry()),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(sampler.frameGeometry().x())
                            .arg(sampler.frameGeometry().y())
                            .arg(sampler.frameGeometry().width())
                            .arg(sampler.frameGeometry().height())));
    auto *view = sampler.findChild<QScrollArea *>();
    // The scroll area fills the whole sampler, so the window itself stays screen-sized while the
    // picture keeps its full size.
    QVERIFY(view && view->geometry() == sampler.rect());
    QWidget *picture = child(sampler, "Picture1");
    QCOMPARE(picture->size(), image.size());
    view->ensureVisible(image.width() - 1, image.height() - 1, 1, 1);
    const QPoint corner(image.width() - 1, image.height() - 1);
    // The corner, mapped into the viewport, must be visible after scrolling before the move means
    // anything.
    QVERIFY(view->viewport()->rect().contains(picture->mapTo(view->viewport(), corner)));
    QMouseEvent move(QEvent::MouseMove, corner, picture->mapToGlobal(corner), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    // The colour comes from picture coordinates, not from the visible window position, so the
    // scrolled-to corner gives blue.
    QCOMPARE(document.scheme().vlink.tag, QStringLiteral("#0000FF"));
}

void tst_ColorFromPicture::samplerDialogCancelledOrNotAPicture()
{
    ModalAnswerer::answerOpen(QString());
    child<QAction>(form, "MnuGetColorPicture")->trigger();
    // A cancelled dialog leaves the sampler hidden.
    QVERIFY(!topLevel("FrmGetColorPic")->isVisible());

    const QString notes = dataDir->filePath(QStringLiteral("notes.gif"));
    QFile file(notes);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a picture") > 0);
    file.close();
    ModalAnswerer::answerOpen(notes);
    child<QAction>(form, "MnuGetColorPicture")->trigger();
    QVERIFY(!topLevel("FrmGetColorPic")->isVisible());
    // Neither attempt changed the background, which keeps its default white.
    QCOMPARE(pageScheme(*form).bg.tag, QStringLiteral("#FFFFFF"));
}

void tst_ColorFromPicture::samplingNeedsTheLeftButtonAlone_data()
{
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("sampled");

    QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << false;
    // Left and right together take no colour: the left button has to be the only one held.
    QTest::newRow("left and right") << (Qt::LeftButton | Qt::RightButton) << false;
    QTest::newRow("middle") << Qt::MouseButtons(Qt::MiddleButton) << false;
    QTest::newRow("none") << Qt::MouseButtons(Qt::NoButton) << false;
}

void tst_ColorFromPicture::samplingNeedsTheLeftButtonAlone()
{
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, sampled);

    openSampler(halvesPicture(QSize(40, 20)));
    // The selected option decides which element receives the sampled colour.
    child<QRadioButton>(form, "OptLink")->setChecked(true);
    moveOver(QPoint(5, 5), held);
    // Without a sample the link keeps its default blue.
    QCOMPARE(pageScheme(*form).link.tag, sampled ? QStringLiteral("#FF0000") : QStringLiteral("#0000FF"));
}

void tst_ColorFromPicture::dragFromRedIntoBlue()
{
    openSampler(halvesPicture(QSize(40, 20)));
    setElementColor(form.get(), "OptVlink", QStringLiteral("00FF00"));
    QWidget *picture = windowChild<QWidget>("FrmGetColorPic", "Picture1");
    QCOMPARE(picture->cursor().shape(), Qt::CrossCursor);

    // A press alone takes no colour.
    QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pageScheme(*form).vlink.tag, QStringLiteral("#00FF00"));
    moveOver(QPoint(6, 5), Qt::LeftButton);
    // The first move with the button held samples red from the left half.
    QCOMPARE(pageScheme(*form).vlink.tag, QStringLiteral("#FF0000"));
    // Column 30 of a 40-pixel picture lies in the blue half, so the colour turns blue here.
    moveOver(QPoint(30, 10), Qt::LeftButton);
    // Outside the picture nothing is taken: the colour under the pointer when it left stays.
    moveOver(QPoint(60, 10), Qt::LeftButton);
    moveOver(QPoint(-3, 10), Qt::LeftButton);
    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));

    // The release outside the picture leaves the last colour sampled inside it, blue.
    QCOMPARE(pageScheme(*form).vlink.tag, QStringLiteral("#0000FF"));
    // Label colours come back with the bytes in reverse order to the tag, so 0xFF0000 is the blue
    // of #0000FF.
    QCOMPARE(foreColor(child<QWidget>(form, "LblVlink")), 0xFF0000);
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral(" vlink=\"#0000FF\"")));
    // The colour field shows the tag without its hash sign.
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), QStringLiteral("0000FF"));
}

// Over a transparent or half-transparent part the sampler gives the colour it shows there: the
// picture laid over the window's colour.
void tst_ColorFromPicture::transparentPartsGiveWhatTheyShow()
{
    QImage glass(20, 10, QImage::Format_ARGB32);
    glass.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x)
            glass.setPixelColor(x, y, QColor(255, 0, 0, 128));
    }
    // The left half is fully transparent and the right half is red at half opacity (alpha 128).
    const QString file = dataDir->filePath(QStringLiteral("glass.png"));
    QVERIFY(glass.save(file));
    openSampler(file);
    QWidget *picture = windowChild<QWidget>("FrmGetColorPic", "Picture1");
    // The grab is what the widget actually paints, with the window's colour beneath the picture,
    // and is the reference for each sample.
    const QImage shown = picture->grab().toImage();
    for (const QPoint at : {QPoint(3, 4), QPoint(15, 4)}) {
        moveOver(at, Qt::LeftButton);
        QCOMPARE(QColor(pageScheme(*form).bg.tag), shown.pixelColor(at));
    }
    // The two places must differ, or the loop above would pass even if the sampler ignored the
    // picture.
    QVERIFY(shown.pixelColor(3, 4) != shown.pixelColor(15, 4));
}

void tst_ColorFromPicture::escapeHidesTheSampler()
{
    openSampler(halvesPicture(QSize(40, 20)));
    QWidget *sampler = topLevel("FrmGetColorPic");
    sampler->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(sampler));
    QTest::keyClick(sampler, Qt::Key_Escape);
    // The same window object is still there after Escape: it is hidden, not destroyed.
    QCOMPARE(topLevel("FrmGetColorPic"), sampler);
    QVERIFY(!sampler->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    // The next use shows it again with its new picture.
    openSampler(halvesPicture(QSize(60, 30)));
    // On reuse, Picture1 takes the new picture's size of 60 by 30.
    QCOMPARE(windowChild<QWidget>("FrmGetColorPic", "Picture1")->size(), QSize(60, 30));
}

void tst_ColorFromPicture::pickButton_data()
{
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("linkTag");

    QTest::newRow("a new colour") << QColor(0x12, 0xAB, 0xEF) << false << QStringLiteral("#12ABEF");
    // A cancelled dialog leaves the colour as it was, whatever was chosen in it.
    QTest::newRow("cancelled") << QColor(0x12, 0xAB, 0xEF) << true << QStringLiteral("#804020");
    // Choosing the colour the link already has counts as no change, so no refresh runs.
    QTest::newRow("the colour it has") << QColor(0x80, 0x40, 0x20) << false << QStringLiteral("#804020");
}

void tst_ColorFromPicture::pickButton()
{
    QFETCH(QColor, chosen);
    QFETCH(bool, cancel);
    QFETCH(QString, linkTag);

    setElementColor(form.get(), "OptLink", QStringLiteral("804020"));
    // A refresh would write the element's code back into the field.
    child<QLineEdit>(form, "HTMLTAG")->setText(QStringLiteral("ABC"));

    QColor shown;
    // The callback receives the modal widget; it records the colour the dialog opened on, then
    // sets the chosen one and either rejects or accepts.
    ModalAnswerer::answerNext([&shown, chosen, cancel](QWidget *widget) {
        auto *dialog = qobject_cast<QColorDialog *>(widget);
        QVERIFY(dialog);
        shown = dialog->currentColor();
        dialog->setCurrentColor(chosen);
        if (cancel)
            dialog->reject();
        else
            QMetaObject::invokeMethod(dialog, "accept");
    });
    QVERIFY(child<QPushButton>(form, "cmdPickColor")->isEnabled());
    QTest::mouseClick(child<QPushButton>(form, "cmdPickColor"), Qt::LeftButton);

    // The dialog always opens on the selected element's current colour.
    QCOMPARE(shown, QColor(0x80, 0x40, 0x20));
    QCOMPARE(pageScheme(*form).link.tag, linkTag);
    // Where the link colour ends unchanged the field still holds ABC, proving no refresh ran;
    // otherwise it shows the new tag without the hash sign.
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), linkTag == u"#804020" ? QStringLiteral("ABC") : linkTag.mid(1));
}

void tst_ColorFromPicture::makeColorSafe_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The expectations agree with rounding each channel to the nearest multiple of 0x33: 0x80 =
    // 128 is 2.51 × 51 and becomes 153 = 0x99, while 0xC8 = 200 becomes 204 = 0xCC.
    QTest::newRow("8000C8") << QStringLiteral("8000C8") << QStringLiteral("9900CC");
    // Each channel lies just past a half step: 0x1A = 26 is 0.51 × 51 and rounds up to 0x33, 0x4D
    // = 77 to 0x66, and 0xE6 = 230 to 0xFF.
    QTest::newRow("edges of the ranges") << QStringLiteral("1A4DE6") << QStringLiteral("3366FF");
    QTest::newRow("already safe") << QStringLiteral("33CC00") << QStringLiteral("33CC00");
}

void tst_ColorFromPicture::makeColorSafe()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    setElementColor(form.get(), "OptALink", before);
    child<QLineEdit>(form, "HTMLTAG")->setText(QStringLiteral("ABC"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The keyboard shortcut only reaches the window once it is active, hence the wait above.
    QTest::keyClick(child<QLineEdit>(form, "txtRed"), Qt::Key_M, Qt::ControlModifier);

    QCOMPARE(pageScheme(*form).alink.tag, u'#' + after);
    // A safe colour runs no refresh at all.
    QCOMPARE(child<QLineEdit>(form, "HTMLTAG")->text(), before == after ? QStringLiteral("ABC") : after);
}

void tst_ColorFromPicture::convertEverythingToSafeColors()
{
    const std::pair<const char *, const char *> colors[] = {
        {"OptText", "0A0B0C"},  {"OptLink", "8000C8"},  {"OptVlink", "E5E6E7"},
        {"OptALink", "1A4D80"}, {"optHover", "B3B2FF"}, {"OptBG", "7F7E7D"},
    };
    for (const auto &[option, hex] : colors)
        setElementColor(form.get(), QLatin1String(option), QLatin1String(hex));
    // Selection starts on the link; the conversion leaves the background selected, as checked
    // below.
    child<QRadioButton>(form, "OptLink")->setChecked(true);

    child<QAction>(form, "mnuMakeSchemeSafe")->trigger();

    const PageScheme &scheme = pageScheme(*form);
    QCOMPARE(QStringList({scheme.text.tag, scheme.link.tag, scheme.vlink.tag, scheme.alink.tag, scheme.hover.tag,
                          scheme.bg.tag}),
             QStringList({"#000000", "#9900CC", "#CCFFFF", "#336699", "#CC99FF", "#666666"}));
    // The hover colour has no place in the body tag; it appears only in the scheme and on its
    // label.
    QCOMPARE(bodyTag(form.get()), QStringLiteral("<Body bgcolor=\"#666666\" text=\"#000000\" link=\"#9900CC\" "
                                                 "vlink=\"#CCFFFF\" alink=\"#336699\">"));
    // 0xFF99CC is #CC99FF with its bytes reversed, the way label colours are read back.
    QCOMPARE(foreColor(child<QWidget>(form, "lblHover")), 0xFF99CC);
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    // The bars follow the newly selected background, #666666.
    QCOMPARE(bars(), QList<int>({102, 102, 102}));
}

void tst_ColorFromPicture::pickASafeColor_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("tag");

    // Each point lies inside one swatch of the safe palette picture; the rows at y 290 hold black
    // at x 86 and white after it at x 128.
    QTest::newRow("first cell, light grey") << QPoint(3, 3) << QStringLiteral("#C0C0C0");
    QTest::newRow("second cell") << QPoint(16, 3) << QStringLiteral("#FFFFCC");
    QTest::newRow("last swatch") << QPoint(86, 290) << QStringLiteral("#000000");
    QTest::newRow("white after it") << QPoint(128, 290) << QStringLiteral("#FFFFFF");
}

void tst_ColorFromPicture::pickASafeColor()
{
    QFETCH(QPoint, at);
    QFETCH(QString, tag);

    child<QAction>(form, "mnuFilePickSafeColor")->trigger();
    QWidget *sampler = topLevel("FrmGetColorPic");
    QVERIFY(sampler && sampler->isVisible());
    // For the safe palette the sampler shows no file picture but a fixed image, sized by the
    // palette constants.
    QCOMPARE(child<QWidget>(sampler, "Picture1")->size(), QSize(SafePaletteWidth, SafePaletteHeight));
    // The window is the palette's width in twips plus 100, the same margin as the 1600 twips
    // around a 1500-twip picture.
    QCOMPARE(samplerTwipsGeometry().width(), SafePaletteWidth * 15 + 100);
    QCOMPARE(samplerTwipsGeometry().left(), twipsGeometry(*form).left() + twipsGeometry(*form).width());

    QVERIFY(hasBlankTitle(sampler));
    QCOMPARE(accessibleName(sampler), QStringLiteral("Pick a Safe Color"));

    // A text colour not in any row, so every expected tag must come from the sample.
    setElementColor(form.get(), "OptText", QStringLiteral("123456"));
    moveOver(at, Qt::LeftButton);
    QCOMPARE(pageScheme(*form).text.tag, tag);
}

QTEST_MAIN(tst_ColorFromPicture)
#include "tst_colorfrompicture.moc"
