/*
 * Drives the main window's style tag window and its paste-scheme action, checking the text each
 * format and colour notation produces, where the choice is stored, and how pasted page text sets
 * the scheme. init gives every test a fresh data directory and a newly shown main window, and
 * cleanup destroys the window. showStyleTag registers an answer for the next modal window before
 * it triggers the menu action, lets the test's change act on that window, and returns what the
 * window showed. Several tests then feed that text back through the clipboard and the paste
 * action, and read the result with tag.
 */
#include "app/mainwindow.h"

#include "core/schemeexport.h"
#include "support/find.h"
#include "support/mainwindowprobe.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>

// The page's style in the format the author's page uses, copied or shown, and page colours
// pasted back from a page's text.
class tst_StyleTag : public QObject
{
    Q_OBJECT

private slots:
    void pageColoursAsAPalette();
    void init();
    void cleanup();

    void windowShowsTheChosenFormat_data();
    void windowShowsTheChosenFormat();
    void choiceIsRememberedBesideTheSettings();
    void darkVariantFromASavedScheme();
    void copyStyleForPageUsesTheChoice();
    void pasteSchemeAppliesWhatItFinds_data();
    void pasteSchemeAppliesWhatItFinds();
    void pasteSchemeTellsWhatItCouldNotRead_data();
    void pasteSchemeTellsWhatItCouldNotRead();
    void exportedStylePastesBackTheSameScheme_data();
    void exportedStylePastesBackTheSameScheme();

private:
    // What the style tag window held just before it closed: its title, its whole text, and the
    // selection with Qt's paragraph separators turned into newlines so that it compares equal to
    // the plain text.
    struct Shown
    {
        QString caption;
        QString text;
        QString selected;
    };
    // Opens the style tag window, lets change act on it, and reads it before Escape hides it.
    template <class Change> Shown showStyleTag(Change change);
    // Reads the window with the choices it opens with and changes nothing.
    Shown showStyleTag()
    {
        return showStyleTag([](QWidget *) {});
    }
    // The tag the scheme export gives for an element of the current form's document, with "#" and
    // upper-case hex, e.g. "#000000" for the shipped text colour.
    QString tag(Element element) const { return pageScheme(*form)[element].tag; }
    static void setClipboard(const QString &text) { QGuiApplication::clipboard()->setText(text); }

    // Replaced in init for each test, so files written by one test's window never reach the next.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

// The answer is registered before the action is triggered so that it is in place when the window
// opens; shown is captured by reference and read after trigger returns.
template <class Change> tst_StyleTag::Shown tst_StyleTag::showStyleTag(Change change)
{
    Shown shown;
    ModalAnswerer::answerNext([&shown, change](QWidget *window) {
        change(window);
        auto *text = child<QPlainTextEdit>(window, "txtInfo");
        shown.caption = window->windowTitle();
        shown.text = text->toPlainText();
        // QTextCursor::selectedText marks line breaks with U+2029, and toPlainText uses '\n';
        // without the replace, a full selection of a multi-line text would never equal it.
        shown.selected = text->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        QTest::keyClick(text, Qt::Key_Escape);
    });
    child<QAction>(form, "mnuStyleTag")->trigger();
    return shown;
}

void tst_StyleTag::init()
{
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
    // Shown after the data directory exists, so the window reads its settings and schemes from it.
    form = showMainWindow();
    QVERIFY(form);
}

void tst_StyleTag::cleanup()
{
    form.reset();
}

void tst_StyleTag::windowShowsTheChosenFormat_data()
{
    // Indices into cboFormat and cboNotation, not names. The other tests show format 1 is custom
    // properties and 2 the Tailwind theme, and notation 0 hex, 1 rgb(), 2 hsl() and 3 oklch().
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("firstLines");

    // The shipped scheme: white page, black text, blue links, purple visited, red active and hover.
    QTest::newRow("style block") << 0 << 0 << QStringLiteral("<STYLE>\n");
    QTest::newRow("custom properties in hex")
        << 1 << 0 << QStringLiteral(":root {\n  --page-bg: #ffffff;\n  --page-text: #000000;");
    QTest::newRow("custom properties in rgb()")
        << 1 << 1 << QStringLiteral(":root {\n  --page-bg: rgb(255 255 255);\n  --page-text: rgb(0 0 0);");
    QTest::newRow("Tailwind theme in oklch()")
        << 2 << 3 << QStringLiteral("@theme {\n  --color-page-bg: oklch(1 0 0);");
}

void tst_StyleTag::windowShowsTheChosenFormat()
{
    QFETCH(int, format);
    QFETCH(int, notation);
    QFETCH(QString, firstLines);

    const Shown shown = showStyleTag([format, notation](QWidget *window) {
        child<QComboBox>(window, "cboFormat")->setCurrentIndex(format);
        child<QComboBox>(window, "cboNotation")->setCurrentIndex(notation);
    });
    QCOMPARE(shown.caption, QStringLiteral("<Style> Tag"));
    QVERIFY2(shown.text.startsWith(firstLines), qPrintable(shown.text));
    // Ready to copy: the whole text is selected.
    QCOMPARE(shown.selected, shown.text);
}

void tst_StyleTag::choiceIsRememberedBesideTheSettings()
{
    // Read first so that the end of the test can show that choosing a format and notation left
    // settings.crs byte for byte as it was.
    QFile settings(dataDir->filePath(QStringLiteral("settings.crs")));
    const QByteArray settingsBefore = settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    // Closed so that the same QFile can be opened again for the comparison after the restart.
    settings.close();

    // Format 2 and notation 2 are stored below as "tailwind-theme" and "hsl".
    showStyleTag([](QWidget *window) {
        child<QComboBox>(window, "cboFormat")->setCurrentIndex(2);
        child<QComboBox>(window, "cboNotation")->setCurrentIndex(2);
    });
    // chromaset.ini keeps the choice by name, as earlier versions wrote it.
    const QSettings ini(dataDir->filePath(QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("style/format")).toString(), QStringLiteral("tailwind-theme"));
    QCOMPARE(ini.value(QStringLiteral("style/notation")).toString(), QStringLiteral("hsl"));
    // A later start finds the choice again, and settings.crs keeps its bytes.
    form.reset();
    form = showMainWindow();
    QVERIFY(form);
    int format = -1, notation = -1;
    const Shown shown = showStyleTag([&format, &notation](QWidget *window) {
        format = child<QComboBox>(window, "cboFormat")->currentIndex();
        notation = child<QComboBox>(window, "cboNotation")->currentIndex();
    });
    QCOMPARE(format, 2);
    QCOMPARE(notation, 2);
    // Black text in hsl() notation, confirming the restored notation is used and not only restored
    // in the combo box.
    QVERIFY(shown.text.contains(QStringLiteral("--color-page-text: hsl(0 0% 0%);")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), settingsBefore);
}

void tst_StyleTag::darkVariantFromASavedScheme()
{
    // GIVEN a saved scheme named "Night": background 202040, text F0F0F0, links 80C0FF, C080FF, FF8080
    QFile schemes(dataDir->filePath(QStringLiteral("schemes.crs")));
    QVERIFY(schemes.open(QIODevice::WriteOnly));
    // A record is the name padded with spaces to 40 bytes, then five six-digit hex colours in the
    // order the comment gives: "Night" takes 5 bytes and 35 spaces follow.
    schemes.write(QByteArray("Night").leftJustified(40, ' ') + "202040F0F0F080C0FFC080FFFF8080");
    schemes.close();

    QStringList offered;
    const Shown shown = showStyleTag([&offered](QWidget *window) {
        auto *dark = child<QComboBox>(window, "cboDarkScheme");
        for (int i = 0; i < dark->count(); ++i)
            offered << dark->itemText(i);
        child<QComboBox>(window, "cboFormat")->setCurrentIndex(1);
        // Index 1 is "Night", since index 0 is "(none)".
        dark->setCurrentIndex(1);
    });
    QCOMPARE(offered, QStringList({QStringLiteral("(none)"), QStringLiteral("Night")}));
    // The output writes the saved colours in lower case: F0F0F0 becomes #f0f0f0.
    QVERIFY2(shown.text.contains(QStringLiteral("@media (prefers-color-scheme: dark) {\n  :root {\n"
                                                "    --page-bg: #202040;\n    --page-text: #f0f0f0;")),
             qPrintable(shown.text));
}

void tst_StyleTag::copyStyleForPageUsesTheChoice()
{
    // The window is only used to store format 1; it closes before the copy.
    showStyleTag([](QWidget *window) { child<QComboBox>(window, "cboFormat")->setCurrentIndex(1); });
    // Set after the window closed, so the copied text must come from the document at copy time.
    form->document().setElementColor(Element::Link, QStringLiteral("336699"));
    // A copy that put nothing on the clipboard would leave "before" there, and the startsWith
    // check would fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    child<QAction>(form, "mnuCopyStyleForPage")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QStringLiteral(":root {\n")), qPrintable(copied));
    QVERIFY(copied.contains(QStringLiteral("  --page-link: #336699;\n")));
    // No window opened for it.
    QVERIFY(!topLevel(QStringLiteral("frmStyleTag")) || !topLevel(QStringLiteral("frmStyleTag"))->isVisible());
}

void tst_StyleTag::pasteSchemeAppliesWhatItFinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tags"); // text, link, visited, active, background after the paste
    QTest::addColumn<bool>("linksUnderlined");

    // Link is upper-cased to #00FF00, and visited and active, absent from the tag, keep their
    // shipped #800080 and #FF0000.
    QTest::newRow("body tag in odd case and order, quotes or none")
        << QStringLiteral("<BODY Link='#00ff00' bgColor=#102030 TEXT=\"#FFEEDD\">")
        << QStringList{QStringLiteral("#FFEEDD"), QStringLiteral("#00FF00"), QStringLiteral("#800080"),
                       QStringLiteral("#FF0000"), QStringLiteral("#102030")}
        << true;
    // navy gives #000080 and white #FFFFFF, rgb(255 128 0) gives #FF8000, and the comments are
    // skipped; the link keeps its shipped #0000FF.
    QTest::newRow("CSS with comments and named colours")
        << QStringLiteral("/* site */ body { background: navy; color: white } a:visited { color: "
                          "/* soft */ rgb(255 128 0) }")
        << QStringList{QStringLiteral("#FFFFFF"), QStringLiteral("#0000FF"), QStringLiteral("#FF8000"),
                       QStringLiteral("#FF0000"), QStringLiteral("#000080")}
        << true;
    // The page draws its links without underline: the contrast checks hold them to 3:1 against the text.
    QTest::newRow("links without underline")
        << QStringLiteral("body { color: #555; background: #fff } a { color: #005b81; text-decoration: none }")
        << QStringList{QStringLiteral("#555555"), QStringLiteral("#005B81"), QStringLiteral("#005B81"),
                       QStringLiteral("#005B81"), QStringLiteral("#FFFFFF")}
        << false;
}

void tst_StyleTag::pasteSchemeAppliesWhatItFinds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tags);
    QFETCH(bool, linksUnderlined);

    setClipboard(text);
    child<QAction>(form, "mnuPasteScheme")->trigger();
    QCOMPARE(form->document().linksUnderlined(), linksUnderlined);
    const QStringList after = {tag(Element::Text), tag(Element::Link), tag(Element::Vlink), tag(Element::Alink),
                               tag(Element::BG)};
    QCOMPARE(after, tags);
    // As a named scheme: the background is set last and stays selected, the body tag follows.
    QVERIFY(child<QRadioButton>(form, "OptBG")->isChecked());
    QVERIFY(bodyTag(form.get()).contains(QStringLiteral("bgcolor=\"%1\"").arg(tags[4])));
}

void tst_StyleTag::pasteSchemeTellsWhatItCouldNotRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("textTag");

    // The text colour stays the shipped #000000 in all three rows, so a failed or partial read
    // changes nothing it could not read.
    QTest::newRow("no page colour") << QStringLiteral("Dear author, thank you.")
                                    << QStringLiteral("No page colours found on the clipboard.")
                                    << QStringLiteral("#000000");
    // "#12345" has five hex digits and is left out, while the bgcolor in the same tag is applied.
    QTest::newRow("an unreadable colour is skipped, the rest applied")
        << QStringLiteral("<body text=\"#12345\" bgcolor=\"#FFFFF0\">")
        << QStringLiteral("These page colours could not be read and were left as they are: text.")
        << QStringLiteral("#000000");
    // 1024 * 1024 + 1 = 1048577 spaces, one character over the limit the message names.
    QTest::newRow("more than 1 MiB") << QString(1024 * 1024 + 1, u' ')
                                     << QStringLiteral("The clipboard holds more than 1 MiB of text, far more than a "
                                                       "page's colours; it was not read.")
                                     << QStringLiteral("#000000");
}

void tst_StyleTag::pasteSchemeTellsWhatItCouldNotRead()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, textTag);

    setClipboard(text);
    QString told;
    // Registered before the paste, so told holds the message box's text once trigger returns.
    ModalAnswerer::answerMessage(told);
    child<QAction>(form, "mnuPasteScheme")->trigger();
    QCOMPARE(told, message);
    QCOMPARE(tag(Element::Text), textTag);
}

void tst_StyleTag::exportedStylePastesBackTheSameScheme_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("notation");
    // Format 0 has one notation and formats 1 and 2 have four each, so 1 + 4 + 4 = 9 rows.
    for (int format = 0; format < 3; ++format) {
        for (int notation = 0; notation < (format == 0 ? 1 : 4); ++notation)
            QTest::addRow("format %d, notation %d", format, notation) << format << notation;
    }
}

void tst_StyleTag::exportedStylePastesBackTheSameScheme()
{
    QFETCH(int, format);
    QFETCH(int, notation);

    // Five different colours, one per role, so a paste that mixed up two roles would show.
    const QStringList mine = {QStringLiteral("123456"), QStringLiteral("ABCDEF"), QStringLiteral("0F1E2D"),
                              QStringLiteral("FEDCBA"), QStringLiteral("C0FFEE")};
    const Element roles[] = {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::BG};
    for (int i = 0; i < 5; ++i)
        form->document().setElementColor(roles[i], mine[i]);
    const Shown shown = showStyleTag([format, notation](QWidget *window) {
        child<QComboBox>(window, "cboFormat")->setCurrentIndex(format);
        child<QComboBox>(window, "cboNotation")->setCurrentIndex(notation);
    });
    // A page scheme of other colours takes the copied one back.
    for (Element role : roles)
        form->document().setElementColor(role, QStringLiteral("777777"));
    setClipboard(shown.text);
    child<QAction>(form, "mnuPasteScheme")->trigger();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(tag(roles[i]), u'#' + mine[i]);
}

// Save Palette writes the page's six colours, named as the custom properties name them.
void tst_StyleTag::pageColoursAsAPalette()
{
    const QString palette = dataDir->filePath(QStringLiteral("page.gpl"));
    showStyleTag([palette](QWidget *window) {
        // Registered inside the window's answer, before the click, so it is waiting when the save
        // dialog opens.
        ModalAnswerer::answerSave(palette); // the first type: GIMP
        QTest::mouseClick(child<QPushButton>(window, "cmdSavePagePalette"), Qt::LeftButton);
    });
    QFile file(palette);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString gimp = QString::fromUtf8(file.readAll());
    QVERIFY(gimp.startsWith(u"GIMP Palette"));
    // The shipped page: white background, black text.
    QVERIFY2(gimp.contains(QRegularExpression(QStringLiteral("255\\s+255\\s+255\\s+page-bg"))), qPrintable(gimp));
    QVERIFY(gimp.contains(QRegularExpression(QStringLiteral("0\\s+0\\s+0\\s+page-text"))));
    // One line per page colour, six in all, each named with the "page-" prefix.
    QCOMPARE(gimp.count(u"page-"), 6);
}

QTEST_MAIN(tst_StyleTag)
#include "tst_styletag.moc"
