#include "app/mainwindow.h"
#include "core/helptexts.h"
#include "help/aboutwindow.h"
#include "help/openaddress.h"
#include "help/programicon.h"

#include "core/datafiles.h"
#include "platform/surface.h"
#include "platform/twips.h"
#include "platform/windowslot.h"
#include "support/find.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"
#include "window/decorations.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Stands in for the desktop: keeps the addresses handed to it instead of opening them.
class DesktopStandIn : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// The about window: its texts and artwork, its links to the desktop, its borders, and how it
// hides and closes.
class tst_AboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsVersionAndCaption();
    void escapeHidesAndTheNextAboutShowsTheSameWindow();
    void okCloses();
    void linksHandTheirAddressToTheDesktop_data();
    void linksHandTheirAddressToTheDesktop();
    void opensOnlyWebAndMailAddresses_data();
    void opensOnlyWebAndMailAddresses();
    void blockBorderIsDrawnAgainAtEveryRepaint();
    void webSiteButtonRisesAndSinksUnderThePointer();

private:
    // The colour of the about window's surface at a point given in twips.
    QRgb pixel(int x, int y) { return child<Surface>(about(), QStringLiteral("Client"))->pointColor(x, y).value_or(0); }
    static QRect twipsRect(const QWidget *control)
    {
        const QRect box = control->geometry();
        return {Twips::fromPixels(box.x()), Twips::fromPixels(box.y()), Twips::fromPixels(box.width()),
                Twips::fromPixels(box.height())};
    }
    // The about window alone, as the main window builds it.
    AboutWindow &about() { return *aboutWindow; }
    template <class T = QLabel> T *aboutChild(const char *name) { return child<T>(about(), QLatin1String(name)); }
    void showAbout()
    {
        about().show();
        QVERIFY(QTest::qWaitForWindowExposed(&about()));
    }

    DesktopStandIn desktop;
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
    WindowSlot<AboutWindow> aboutWindow{[this] { return new AboutWindow(form->windowTitle()); }};
};

void tst_AboutWindow::initTestCase()
{
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &desktop, "open");
}

void tst_AboutWindow::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void tst_AboutWindow::init()
{
    desktop.opened.clear();
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    form = showMainWindow();
    QVERIFY(form);
}

void tst_AboutWindow::cleanup()
{
    aboutWindow.destroy();
    form.reset();
    QVERIFY(!topLevel(QStringLiteral("FrmAbout")));
}

void tst_AboutWindow::showsVersionAndCaption()
{
    QCOMPARE(about().windowTitle(), QStringLiteral("About Chromaset V2.1.684 -- By (Tovan Maretto)"));
    QCOMPARE(aboutChild("LblVersion")->text(), QStringLiteral("2.1.684"));
    QCOMPARE(aboutChild("LblVersion")->parentWidget(), aboutChild("Picture1"));
    QVERIFY(aboutChild("LblVersion")->font().bold());
    QCOMPARE(aboutChild("LblVersion")->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(aboutChild("LblURL")->text(), Addresses::WebSite);
    QCOMPARE(aboutChild("Label5")->text(), Addresses::Mail);
    QCOMPARE(aboutChild("MyWebSite")->text(), QStringLiteral("Click Here To Visit My Web Site"));
    QCOMPARE(aboutChild<QPushButton>("cmdLicense")->text(), QStringLiteral("License Information"));

    // The artwork is drawn from the program's own icon, which every window shows in the sizes
    // drawn from it at build time: the colour wheel's red segment at the top, the white hub.
    QCOMPARE(programIcon().availableSizes(),
             (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    const QImage windowIcon = programIcon().pixmap(128).toImage();
    QCOMPARE(windowIcon.pixelColor(64, 64), QColor(Qt::white));
    QCOMPARE(windowIcon.pixelColor(64, 30), QColor(0xF4, 0x25, 0x25));
    const QImage artwork = aboutChild("Picture1")->pixmap().toImage();
    QVERIFY(!artwork.isNull());
    QCOMPARE(aboutChild("Picture1")->size(), artwork.size() / artwork.devicePixelRatio());

    // Nothing is cut or covered: every label and button has room for its text, inside the window,
    // and the controls of the bottom row stand apart.
    showAbout();
    for (const QWidget *control : aboutChild<Surface>("Client")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(control);
        if (!label || (!label->wordWrap() && !label->text().isEmpty()))
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        QVERIFY2(aboutChild<Surface>("Client")->rect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
    QVERIFY(aboutChild("MyWebSite")->geometry().right() < aboutChild<QPushButton>("cmdLicense")->geometry().left());
    QVERIFY(aboutChild<QPushButton>("cmdLicense")->geometry().right() <
            aboutChild<QPushButton>("cmdOK")->geometry().left());
}

void tst_AboutWindow::escapeHidesAndTheNextAboutShowsTheSameWindow()
{
    // GIVEN the about window shown by the Help menu, changed while it shows, and hidden by Escape
    AboutWindow *first = nullptr;
    ModalAnswerer::answerNext([&first](QWidget *dialog) {
        first = qobject_cast<AboutWindow *>(topLevel(QStringLiteral("FrmAbout")));
        QCOMPARE(dialog, first);
        windowChild<QLabel>(QStringLiteral("FrmAbout"), QStringLiteral("LblVersion"))
            ->setText(QStringLiteral("changed"));
        QTest::keyClick(windowChild(QStringLiteral("FrmAbout"), QStringLiteral("cmdOK")), Qt::Key_Escape);
    });
    child<QAction>(form, QStringLiteral("mnuHelpAbout"))->trigger();
    QVERIFY(topLevel(QStringLiteral("FrmAbout")));
    QVERIFY(!topLevel(QStringLiteral("FrmAbout"))->isVisible());

    // WHEN About is chosen again
    AboutWindow *second = nullptr;
    QString version;
    ModalAnswerer::answerNext([&](QWidget *) {
        second = qobject_cast<AboutWindow *>(topLevel(QStringLiteral("FrmAbout")));
        version = windowChild<QLabel>(QStringLiteral("FrmAbout"), QStringLiteral("LblVersion"))->text();
        QTest::keyClick(qobject_cast<AboutWindow *>(topLevel(QStringLiteral("FrmAbout"))), Qt::Key_Escape);
    });
    child<QAction>(form, QStringLiteral("mnuHelpAbout"))->trigger();

    // THEN the same window shows again, as it was left (its loading did not run again)
    QCOMPARE(second, first);
    QCOMPARE(version, QStringLiteral("changed"));
}

void tst_AboutWindow::okCloses()
{
    ModalAnswerer::answerNext([](QWidget *) {
        QTest::keyClick(windowChild(QStringLiteral("FrmAbout"), QStringLiteral("cmdOK")), Qt::Key_Return);
    });
    child<QAction>(form, QStringLiteral("mnuHelpAbout"))->trigger();
    QTRY_VERIFY(!topLevel(QStringLiteral("FrmAbout")));
    QVERIFY(form->isEnabled());

    ModalAnswerer::answerNext([this](QWidget *) {
        QTest::mouseClick(windowChild(QStringLiteral("FrmAbout"), QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    child<QAction>(form, QStringLiteral("mnuHelpAbout"))->trigger();
    QTRY_VERIFY(!topLevel(QStringLiteral("FrmAbout")));
}

void tst_AboutWindow::linksHandTheirAddressToTheDesktop_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("address");

    const QUrl web(Addresses::WebSite);
    QTest::newRow("web address") << "LblURL" << web;
    QTest::newRow("mail address") << "Label5" << QUrl(QStringLiteral("mailto:") + Addresses::Mail);
    QTest::newRow("the framed block around them") << "Label7" << web;
    QTest::newRow("visit button") << "MyWebSite" << web;
}

void tst_AboutWindow::linksHandTheirAddressToTheDesktop()
{
    QFETCH(QString, control);
    QFETCH(QUrl, address);

    showAbout();
    auto *link = about().findChild<QWidget *>(control);
    QVERIFY(link);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(about().focusWidget(), about().findChild<QWidget *>(QStringLiteral("cmdOK"))); // Enter closes
    // A spot that no other control covers: the block's left edge lies left of its texts.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
    QCOMPARE(desktop.opened, QList<QUrl>{address});

    // A right click opens nothing.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(2, link->height() / 2));
    QCOMPARE(desktop.opened.size(), 1);

    // The keyboard reaches the links with Tab (the framed block is their frame, not a link) and
    // opens them with Enter or Space.
    if (control == QLatin1String("Label7"))
        return;
    about().findChild<QWidget *>(QStringLiteral("cmdOK"))->setFocus(); // the click gave the link the focus
    for (int tab = 0; tab < 8 && about().focusWidget() != link; ++tab)
        QTest::keyClick(about().focusWidget(), Qt::Key_Tab);
    QCOMPARE(about().focusWidget(), link);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(desktop.opened, QList<QUrl>({address, address, address}));
}

void tst_AboutWindow::opensOnlyWebAndMailAddresses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<AddressOpening>("result");

    QTest::newRow("web site") << "https://chromaset.example.org/" << AddressOpening::Opened;
    QTest::newRow("plain http") << "http://chromaset.example.org/list" << AddressOpening::Opened;
    QTest::newRow("mail") << "mailto:chromaset@example.org" << AddressOpening::Opened;
    QTest::newRow("a local file") << "file:///etc/passwd" << AddressOpening::NotAnAddress;
    QTest::newRow("a program's path") << "/usr/bin/xterm" << AddressOpening::NotAnAddress;
    QTest::newRow("empty") << "" << AddressOpening::NotAnAddress;
}

void tst_AboutWindow::opensOnlyWebAndMailAddresses()
{
    QFETCH(QString, target);
    QFETCH(AddressOpening, result);

    QCOMPARE(openAddress(target), result);
    QCOMPARE(desktop.opened.size(), result == AddressOpening::Opened ? 1 : 0);
}

void tst_AboutWindow::blockBorderIsDrawnAgainAtEveryRepaint()
{
    showAbout();
    const QRect block = twipsRect(aboutChild("Label7"));
    const int middle = block.x() + block.width() / 2;
    const QRgb back = pixel(2, 2 + aboutChild("Picture1")->height() * Twips::PerPixel);

    // Raised: white above and left, grey below and right.
    QCOMPARE(pixel(middle, block.top() - 10), Decorations::White);
    QCOMPARE(pixel(block.left() - 10, block.center().y()), Decorations::White);
    QCOMPARE(pixel(middle, block.top() + block.height()), Decorations::BorderGrey);

    // Wiping the surface takes the border away until the window is painted again.
    aboutChild<Surface>("Client")->clear();
    QCOMPARE(pixel(middle, block.top() - 10), back);
    aboutChild<Surface>("Client")->repaint();
    QCOMPARE(pixel(middle, block.top() - 10), Decorations::White);
    QCOMPARE(pixel(block.x() + block.width(), block.center().y()), Decorations::BorderGrey);
}

void tst_AboutWindow::webSiteButtonRisesAndSinksUnderThePointer()
{
    showAbout();
    QLabel *button = aboutChild("MyWebSite");
    const QRect box = twipsRect(button);
    const int middle = box.x() + box.width() / 2;
    const QRgb back = pixel(middle, box.top() - 10);
    auto frame = [&] { return QList<QRgb>{pixel(middle, box.top() - 10), pixel(middle, box.top() + box.height())}; };
    QCOMPARE(frame(), (QList<QRgb>{back, back}));

    QTest::mouseMove(button, button->rect().center());
    QTRY_COMPARE(frame(), (QList<QRgb>{Decorations::White, Decorations::BorderGrey}));

    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(frame(), (QList<QRgb>{Decorations::BorderGrey, Decorations::White}));
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());

    // Over the bare window the button is flat again.
    QTest::mouseMove(aboutChild<Surface>("Client"),
                     QPoint(aboutChild<Surface>("Client")->width() - 3, aboutChild<Surface>("Client")->height() - 3));
    QTRY_COMPARE(frame(), (QList<QRgb>{back, back}));
}

QTEST_MAIN(tst_AboutWindow)
#include "tst_aboutwindow.moc"
