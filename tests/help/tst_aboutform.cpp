#include "app/mainform.h"
#include "core/helptexts.h"
#include "help/aboutform.h"
#include "help/cshell.h"
#include "help/programicon.h"

#include "core/datafiles.h"
#include "platform/surface.h"
#include "platform/twips.h"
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
class tst_AboutForm : public QObject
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
    void shellOpensOnlyWebAndMailAddresses_data();
    void shellOpensOnlyWebAndMailAddresses();
    void blockBorderIsDrawnAgainAtEveryRepaint();
    void webSiteButtonRisesAndSinksUnderThePointer();

private:
    // The colour of the about window's surface at a point given in twips.
    static int32_t pixel(int x, int y) { return FrmAbout->Client->Point(x, y); }
    static QRect twipsRect(const QWidget *control)
    {
        const QRect box = control->geometry();
        return {Twips::fromPixels(box.x()), Twips::fromPixels(box.y()), Twips::fromPixels(box.width()),
                Twips::fromPixels(box.height())};
    }
    void showAbout()
    {
        FrmAbout->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*FrmAbout));
    }

    DesktopStandIn desktop;
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainForm> form;
};

void tst_AboutForm::initTestCase()
{
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &desktop, "open");
}

void tst_AboutForm::cleanupTestCase()
{
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void tst_AboutForm::init()
{
    desktop.opened.clear();
    dataDir = NewDataDirectory();
    QVERIFY(dataDir);
    form = ShowMainForm();
    QVERIFY(form);
}

void tst_AboutForm::cleanup()
{
    form.reset();
    QVERIFY(!FrmAbout.isLoaded());
}

void tst_AboutForm::showsVersionAndCaption()
{
    QCOMPARE(FrmAbout->windowTitle(), QStringLiteral("About Chromaset V2.1.684 -- By (Tovan Maretto)"));
    QCOMPARE(FrmAbout->LblVersion->text(), QStringLiteral("2.1.684"));
    QCOMPARE(FrmAbout->LblVersion->parentWidget(), FrmAbout->Picture1);
    QVERIFY(FrmAbout->LblVersion->font().bold());
    QCOMPARE(FrmAbout->LblVersion->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(FrmAbout->LblURL->text(), Addresses::WebSite);
    QCOMPARE(FrmAbout->Label5->text(), Addresses::Mail);
    QCOMPARE(FrmAbout->MyWebSite->text(), QStringLiteral("Click Here To Visit My Web Site"));
    QCOMPARE(FrmAbout->cmdLicense->text(), QStringLiteral("License Information"));

    // The artwork is drawn from the program's own icon, which every window shows.
    QVERIFY(!ProgramIcon().pixmap(32).isNull());
    const QImage artwork = FrmAbout->Picture1->pixmap().toImage();
    QVERIFY(!artwork.isNull());
    QCOMPARE(FrmAbout->Picture1->size(), artwork.size() / artwork.devicePixelRatio());

    // Nothing is cut or covered: every label and button has room for its text, inside the window,
    // and the controls of the bottom row stand apart.
    showAbout();
    for (const QWidget *control : FrmAbout->Client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *label = qobject_cast<const QLabel *>(control);
        if (!label || (!label->wordWrap() && !label->text().isEmpty()))
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        QVERIFY2(FrmAbout->Client->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    QVERIFY(FrmAbout->MyWebSite->geometry().right() < FrmAbout->cmdLicense->geometry().left());
    QVERIFY(FrmAbout->cmdLicense->geometry().right() < FrmAbout->cmdOK->geometry().left());
}

void tst_AboutForm::escapeHidesAndTheNextAboutShowsTheSameWindow()
{
    // GIVEN the about window shown by the Help menu, changed while it shows, and hidden by Escape
    AboutForm *first = nullptr;
    ModalAnswerer::answerNext([&first](QWidget *dialog) {
        first = &*FrmAbout;
        QCOMPARE(dialog, first);
        FrmAbout->LblVersion->setText(QStringLiteral("changed"));
        QTest::keyClick(FrmAbout->cmdOK, Qt::Key_Escape);
    });
    form->mnuHelpAbout->trigger();
    QVERIFY(FrmAbout.isLoaded());
    QVERIFY(!FrmAbout->isVisible());

    // WHEN About is chosen again
    AboutForm *second = nullptr;
    QString version;
    ModalAnswerer::answerNext([&](QWidget *) {
        second = &*FrmAbout;
        version = FrmAbout->LblVersion->text();
        QTest::keyClick(&*FrmAbout, Qt::Key_Escape);
    });
    form->mnuHelpAbout->trigger();

    // THEN the same window shows again, as it was left (its loading did not run again)
    QCOMPARE(second, first);
    QCOMPARE(version, QStringLiteral("changed"));
}

void tst_AboutForm::okCloses()
{
    ModalAnswerer::answerNext([](QWidget *) { QTest::keyClick(FrmAbout->cmdOK, Qt::Key_Return); });
    form->mnuHelpAbout->trigger();
    QTRY_VERIFY(!FrmAbout.isLoaded());
    QVERIFY(form->isEnabled());

    ModalAnswerer::answerNext([](QWidget *) { QTest::mouseClick(FrmAbout->cmdOK, Qt::LeftButton); });
    form->mnuHelpAbout->trigger();
    QTRY_VERIFY(!FrmAbout.isLoaded());
}

void tst_AboutForm::linksHandTheirAddressToTheDesktop_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("address");

    const QUrl web(Addresses::WebSite);
    QTest::newRow("web address") << "LblURL" << web;
    QTest::newRow("mail address") << "Label5" << QUrl(QStringLiteral("mailto:") + Addresses::Mail);
    QTest::newRow("the framed block around them") << "Label7" << web;
    QTest::newRow("visit button") << "MyWebSite" << web;
}

void tst_AboutForm::linksHandTheirAddressToTheDesktop()
{
    QFETCH(QString, control);
    QFETCH(QUrl, address);

    showAbout();
    auto *link = FrmAbout->findChild<QWidget *>(control);
    QVERIFY(link);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // A spot that no other control covers: the block's left edge lies left of its texts.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, link->height() / 2));
    QCOMPARE(desktop.opened, QList<QUrl>{address});

    // A right click opens nothing.
    QTest::mouseClick(link, Qt::RightButton, {}, QPoint(2, link->height() / 2));
    QCOMPARE(desktop.opened.size(), 1);
}

void tst_AboutForm::shellOpensOnlyWebAndMailAddresses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("result");

    QTest::newRow("web site") << "https://chromaset.example.org/" << int(CShell::Opened);
    QTest::newRow("plain http") << "http://chromaset.example.org/list" << int(CShell::Opened);
    QTest::newRow("mail") << "mailto:chromaset@example.org" << int(CShell::Opened);
    QTest::newRow("a local file") << "file:///etc/passwd" << int(CShell::NotAnAddress);
    QTest::newRow("a program's path") << "/usr/bin/xterm" << int(CShell::NotAnAddress);
    QTest::newRow("empty") << "" << int(CShell::NotAnAddress);
}

void tst_AboutForm::shellOpensOnlyWebAndMailAddresses()
{
    QFETCH(QString, target);
    QFETCH(int, result);

    CShell shell;
    QCOMPARE(shell.Execute(target), result);
    QCOMPARE(desktop.opened.size(), result == CShell::Opened ? 1 : 0);
    // The settings that the desktop does not use stay as the program found them.
    QCOMPARE(shell.WindowState, 0);
    QVERIFY(shell.Parameters.isEmpty() && shell.WorkingDirectory.isEmpty());
}

void tst_AboutForm::blockBorderIsDrawnAgainAtEveryRepaint()
{
    showAbout();
    const QRect block = twipsRect(FrmAbout->Label7);
    const int middle = block.x() + block.width() / 2;
    const int32_t back = pixel(2, 2 + FrmAbout->Picture1->height() * Twips::PerPixel);

    // Raised: white above and left, grey below and right.
    QCOMPARE(pixel(middle, block.top() - 10), Decorations::White);
    QCOMPARE(pixel(block.left() - 10, block.center().y()), Decorations::White);
    QCOMPARE(pixel(middle, block.top() + block.height()), Decorations::BorderGrey);

    // Wiping the surface takes the border away until the window is painted again.
    FrmAbout->Client->Cls();
    QCOMPARE(pixel(middle, block.top() - 10), back);
    FrmAbout->Client->repaint();
    QCOMPARE(pixel(middle, block.top() - 10), Decorations::White);
    QCOMPARE(pixel(block.x() + block.width(), block.center().y()), Decorations::BorderGrey);
}

void tst_AboutForm::webSiteButtonRisesAndSinksUnderThePointer()
{
    showAbout();
    QLabel *button = FrmAbout->MyWebSite;
    const QRect box = twipsRect(button);
    const int middle = box.x() + box.width() / 2;
    const int32_t back = pixel(middle, box.top() - 10);
    auto frame = [&] { return QList<int32_t>{pixel(middle, box.top() - 10), pixel(middle, box.top() + box.height())}; };
    QCOMPARE(frame(), (QList<int32_t>{back, back}));

    QTest::mouseMove(button, button->rect().center());
    QTRY_COMPARE(frame(), (QList<int32_t>{Decorations::White, Decorations::BorderGrey}));

    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(frame(), (QList<int32_t>{Decorations::BorderGrey, Decorations::White}));
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());

    // Over the bare window the button is flat again.
    QTest::mouseMove(FrmAbout->Client, QPoint(FrmAbout->Client->width() - 3, FrmAbout->Client->height() - 3));
    QTRY_COMPARE(frame(), (QList<int32_t>{back, back}));
}

QTEST_MAIN(tst_AboutForm)
#include "tst_aboutform.moc"
