/*
 * Exercises PageDocument's editing rules without any widgets: the decimal and hex entry helpers,
 * how selecting, editing, dropping and loading colours move between elements, their tags and the
 * body tag, and when the refreshed signal fires. Most tests start from loadPage, which gives every
 * element a distinct colour and leaves the background selected. QSignalSpy counts refreshes, so
 * tests create it after setup to count only the steps under test. The final test checks at random
 * that applying a scheme in a single call ends in the same page as applying it one element at a
 * time.
 */
#include "core/decimalfield.h"
#include "document/pagedocument.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

// The editing rules, on the document alone.
class tst_PageDocument : public QObject
{
    Q_OBJECT

private slots:
    void decimalEntry_data();
    void decimalEntry();
    void hexEntry_data();
    void hexEntry();
    void selectionLoadsTheElementColour();
    void unchangedComponentDoesNotRefresh();
    void dragBetweenElements_data();
    void dragBetweenElements();
    void schemeApplied();
    void storedSchemeShown();
    void refreshWithoutSelectionStoresNothing();
    void bodyTagNamesThePicture();
    void schemeInOneRefreshEndsWhereOneByOneDoes();
};

namespace {

// A page with a colour of its own for each element, every tag built, the background selected.
void loadPage(PageDocument &document)
{
    document.loadElement(Element::BG, QStringLiteral("FFFFFF"));
    document.loadElement(Element::Text, QStringLiteral("000000"));
    document.loadElement(Element::Link, QStringLiteral("0000FF"));
    document.loadElement(Element::Vlink, QStringLiteral("800080"));
    document.loadElement(Element::Alink, QStringLiteral("FF0000"));
    document.loadElement(Element::Hover, QStringLiteral("FF8000"));
    // This call rebuilds every tag and selects the background, which storedSchemeShown checks, so
    // each test begins with BG being edited.
    document.showSchemeElements();
}

} // namespace

// The replacement column is checked only on replaced rows and the value column only on the others,
// so the 0 in the value column of replaced rows is never read.
void tst_PageDocument::decimalEntry_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("value");

    // Channels 0, 1 and 2 are red, green and blue as the row names use them; above 255 becomes
    // "255" on any channel, but below 0 becomes "0" for red and green and empty text for blue.
    QTest::newRow("plain") << 0 << "128" << false << "" << 128;
    QTest::newRow("above 255 becomes 255") << 1 << "300" << true << "255" << 0;
    QTest::newRow("red below 0 becomes 0") << 0 << "-5" << true << "0" << 0;
    QTest::newRow("green below 0 becomes 0") << 1 << "-1" << true << "0" << 0;
    QTest::newRow("blue below 0 is emptied") << 2 << "-1" << true << "" << 0;
    // Leading digits are read up to the first non-digit, so "12a" gives 12 and "a12" gives 0.
    QTest::newRow("a letter first reads 0") << 0 << "a12" << false << "" << 0;
    QTest::newRow("digits before a letter count") << 0 << "12a" << false << "" << 12;
    QTest::newRow("empty reads 0") << 2 << "" << false << "" << 0;
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("a half rounds to even") << 0 << "2.5" << false << "" << 2;
    QTest::newRow("another half rounds to even") << 0 << "3.5" << false << "" << 4;
}

void tst_PageDocument::decimalEntry()
{
    QFETCH(int, channel);
    QFETCH(QString, text);
    QFETCH(bool, replaced);
    QFETCH(QString, replacement);
    QFETCH(int, value);

    const DecimalEntry entry = readDecimalEntry(channel, text);
    QCOMPARE(entry.replaceText, replaced);
    if (replaced)
        QCOMPARE(entry.text, replacement);
    else
        QCOMPARE(entry.value, value);
}

// completeHexEntry pads on the right with zeros to six digits ("FF" gives "FF0000") and keeps the
// letters' case, while the tag built from lower-case digits is upper case.
void tst_PageDocument::hexEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("completed");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("tag");

    QTest::newRow("six digits") << "00FF00"
                                << "00FF00" << QColor(0, 255, 0) << "#00FF00";
    QTest::newRow("short entry padded on the right") << "FF"
                                                     << "FF0000" << QColor(255, 0, 0) << "#FF0000";
    QTest::newRow("empty entry is black") << ""
                                          << "000000" << QColor(0, 0, 0) << "#000000";
    QTest::newRow("lower case digits") << "abcdef"
                                       << "abcdef" << QColor(0xAB, 0xCD, 0xEF) << "#ABCDEF";
}

// GIVEN Link selected WHEN a code is entered THEN Link, its tag and the body tag take it.
void tst_PageDocument::hexEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, completed);
    QFETCH(QColor, color);
    QFETCH(QString, tag);

    PageDocument document;
    loadPage(document);
    document.select(Element::Link);
    QCOMPARE(completeHexEntry(typed), completed);
    // The completed text is then checked in all five places it must reach: the edited colour, the
    // element, its scheme tag, the selected tag and the body tag's link attribute.
    document.setElementColor(Element::Link, completeHexEntry(typed));

    QCOMPARE(document.editedColor(), color);
    QCOMPARE(document.elementColor(Element::Link), color);
    QCOMPARE(document.scheme().link.tag, tag);
    QCOMPARE(document.selectedTag(), tag);
    QVERIFY2(document.bodyTag().contains(QStringLiteral(" link=\"%1\"").arg(tag)), qPrintable(document.bodyTag()));
}

void tst_PageDocument::selectionLoadsTheElementColour()
{
    PageDocument document;
    loadPage(document);
    // The spy is created after loadPage, so it counts only the refreshes caused by select.
    QSignalSpy refreshes(&document, &PageDocument::refreshed);

    document.select(Element::Vlink);

    QCOMPARE(document.selectedElement(), Element::Vlink);
    QCOMPARE(document.editedColor(), QColor(0x80, 0x00, 0x80));
    QCOMPARE(document.heldColor(), QColor(0x80, 0x00, 0x80));
    // Each component that moves refreshes; the first two store a passing mixture that the last
    // one corrects, which leaves every other element alone.
    QCOMPARE(refreshes.count(), 3);
    // The element that was selected before, the background, keeps its colour and its tag.
    QCOMPARE(document.elementColor(Element::Vlink), QColor(0x80, 0x00, 0x80));
    QCOMPARE(document.elementColor(Element::BG), QColor(255, 255, 255));
    QCOMPARE(document.scheme().bg.tag, QStringLiteral("#FFFFFF"));
}

void tst_PageDocument::unchangedComponentDoesNotRefresh()
{
    PageDocument document;
    loadPage(document);
    document.select(Element::Text);
    QSignalSpy refreshes(&document, &PageDocument::refreshed);

    // The Text element is already black, so setting a component to its current value or setting
    // the same whole colour moves nothing and must not refresh.
    document.setComponent(0, 0);
    document.setEditedColor(QColor(0, 0, 0));
    QCOMPARE(refreshes.count(), 0);

    // Component 1 is green: 10 becomes "0A" in the middle pair, giving "#000A00".
    document.setComponent(1, 10);
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(document.scheme().text.tag, QStringLiteral("#000A00"));

    // A whole colour (a move over a sampled picture) refreshes once, however many components move.
    document.setEditedColor(QColor(1, 2, 3));
    QCOMPARE(refreshes.count(), 2);
    QCOMPARE(document.scheme().text.tag, QStringLiteral("#010203"));
}

void tst_PageDocument::dragBetweenElements_data()
{
    QTest::addColumn<Element>("source");
    QTest::addColumn<Element>("target");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QString>("attribute");

    // A drop copies the source colour onto the target and selects the target, as the checks below
    // expect.
    QTest::newRow("link onto text") << Element::Link << Element::Text << QColor(0, 0, 255) << "text=\"#0000FF\"";
    QTest::newRow("text onto the background")
        << Element::Text << Element::BG << QColor(0, 0, 0) << "bgcolor=\"#000000\"";
    // Hover has no attribute in the body tag, and an empty string is contained in any QString, so
    // the body-tag check on this row always passes.
    QTest::newRow("background onto hover") << Element::BG << Element::Hover << QColor(255, 255, 255) << "";
    QTest::newRow("onto itself") << Element::Alink << Element::Alink << QColor(255, 0, 0) << "alink=\"#FF0000\"";
}

void tst_PageDocument::dragBetweenElements()
{
    QFETCH(Element, source);
    QFETCH(Element, target);
    QFETCH(QColor, expected);
    QFETCH(QString, attribute);

    PageDocument document;
    loadPage(document);
    // The scheme is copied before the drop so the source colour can be shown to stay unchanged.
    const PageScheme before = document.scheme();
    QSignalSpy refreshes(&document, &PageDocument::refreshed);

    document.select(source);
    document.dropColor(target);

    QCOMPARE(document.elementColor(target), expected);
    QCOMPARE(document.selectedElement(), target);
    QCOMPARE(document.editedColor(), expected);
    QVERIFY(refreshes.count() > 0); // a drop refreshes even when nothing changes
    QCOMPARE(document.elementColor(source),
             QColor(before[source].color.red, before[source].color.green, before[source].color.blue));
    QVERIFY2(document.bodyTag().contains(attribute), qPrintable(document.bodyTag()));
}

// A named scheme gives each element its colour, the background last.
void tst_PageDocument::schemeApplied()
{
    PageDocument document;
    loadPage(document);
    // The assertions expect the element set last to end up selected and edited, so putting the
    // background last leaves BG selected with 102030.
    const std::pair<Element, QString> scheme[] = {
        {Element::Text, "112233"},  {Element::Link, "445566"},  {Element::Vlink, "778899"},
        {Element::Alink, "AABBCC"}, {Element::Hover, "DDEEFF"}, {Element::BG, "102030"},
    };
    for (const auto &[element, hex] : scheme)
        document.setElementColor(element, hex);

    // Hover's colour lands only in its scheme tag, not in the body tag.
    QCOMPARE(document.bodyTag(), QStringLiteral("<Body bgcolor=\"#102030\" text=\"#112233\" link=\"#445566\" "
                                                "vlink=\"#778899\" alink=\"#AABBCC\">"));
    QCOMPARE(document.scheme().hover.tag, QStringLiteral("#DDEEFF"));
    QCOMPARE(document.selectedElement(), Element::BG);
    QCOMPARE(document.editedColor(), QColor(0x10, 0x20, 0x30));
}

// A stored scheme (a reset) keeps its tags as written until every element is shown; then each tag
// is rebuilt in upper case and the background is selected with its colour being edited.
void tst_PageDocument::storedSchemeShown()
{
    PageDocument document;
    loadPage(document);
    document.select(Element::Link);
    // Link is edited away from its loaded colour first, so the check shows that the stored values,
    // not the edited colour, win.
    document.setEditedColor(QColor(1, 2, 3));

    document.clearSelection();
    document.loadElement(Element::Link, QStringLiteral("ff8000"));
    document.loadElement(Element::BG, QStringLiteral("C0C0C0"));
    // Before showSchemeElements the tag keeps the lower case it was loaded with.
    QCOMPARE(document.scheme().link.tag, QStringLiteral("#ff8000"));
    document.showSchemeElements();

    QCOMPARE(document.scheme().link.tag, QStringLiteral("#FF8000"));
    QCOMPARE(document.elementColor(Element::Link), QColor(255, 128, 0));
    QCOMPARE(document.selectedElement(), Element::BG);
    QCOMPARE(document.editedColor(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(document.selectedTag(), QStringLiteral("#C0C0C0"));
}

void tst_PageDocument::refreshWithoutSelectionStoresNothing()
{
    PageDocument document;
    loadPage(document);
    document.clearSelection();

    // With nothing selected, the new edited colour reaches no element and the selected tag stays
    // empty.
    document.setEditedColor(QColor(9, 9, 9));

    QCOMPARE(document.selectedTag(), QString());
    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover, Element::BG})
        QVERIFY(document.elementColor(element) != QColor(9, 9, 9));
}

void tst_PageDocument::bodyTagNamesThePicture()
{
    PageDocument document;
    loadPage(document);
    document.setWebRoot(QStringLiteral("/site/"));
    // The image content does not matter here; only the picture path feeds the BackGround
    // attribute.
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.fill(Qt::red);

    // Root "/site/" and picture "/site/images/tile.gif" give "images/tile.gif" in the body tag.
    document.setPicture(QStringLiteral("/site/images/tile.gif"), tile);
    QVERIFY(document.hasPicture());
    QVERIFY(!document.bodyTag().contains(QStringLiteral("BackGround"))); // until the next refresh
    document.refresh();
    QVERIFY2(document.bodyTag().endsWith(QStringLiteral(" BackGround=\"images/tile.gif\">")),
             qPrintable(document.bodyTag()));

    // Clearing the picture also takes effect on the body tag only after a refresh, after which the
    // tag ends at alink.
    document.clearPicture();
    document.refresh();
    QVERIFY(!document.hasPicture());
    QVERIFY(document.bodyTag().endsWith(QStringLiteral("alink=\"#FF0000\">")));
}

// Applying a scheme element by element refreshes up to three times per element; the one-refresh
// form must end on the same page in every detail, whatever the page and the selection before: tags
// in lower case where no refresh touched them, the selected tag, the held colour, the body tag.
void tst_PageDocument::schemeInOneRefreshEndsWhereOneByOneDoes()
{
    // A fixed seed makes each of the 2000 runs the same every time the test runs.
    QRandomGenerator random(20261213);
    const Element elements[] = {Element::Text,  Element::Link,  Element::Vlink,
                                Element::Alink, Element::Hover, Element::BG};
    // Few levels, so that colours often equal the one being edited and no refresh happens.
    const auto hex = [&random] {
        QString digits;
        for (int i = 0; i < 3; ++i)
            digits += QStringLiteral("%1").arg(random.bounded(2) ? 0xff : 0x80, 2, 16, QChar(u'0'));
        return digits;
    };
    for (int run = 0; run < 2000; ++run) {
        PageDocument one, each;
        for (PageDocument *document : {&one, &each})
            document->setWebRoot(QStringLiteral("/site"));
        QList<std::pair<Element, QString>> start, scheme;
        for (Element element : elements)
            start.append({element, hex()});
        // bounded(7) gives 0 to 6; 6 leaves select uncalled, so some runs have no explicit
        // selection.
        const int selected = random.bounded(7);
        const QColor edited(u'#' + hex());
        // A root changed since the last refresh shows in the body tag only at the next one.
        const bool rootMoved = random.bounded(2) == 0;
        for (Element element : elements) {
            // Each element joins the scheme with a chance of one in three, so a scheme can be
            // empty or partial; the order follows elements, with BG last whenever it is present.
            if (random.bounded(3) == 0)
                scheme.append({element, hex().toUpper()});
        }
        for (PageDocument *document : {&one, &each}) {
            for (const auto &[element, digits] : start)
                document->loadElement(element, digits);
            if (selected < 6)
                document->select(elements[selected]);
            document->setEditedColor(edited);
            // The picture is set with an empty image and no refresh, so the body tag gains
            // BackGround only if the scheme step refreshes.
            document->setPicture(QStringLiteral("/site/tile.gif"), {});
            if (rootMoved)
                document->setWebRoot(QStringLiteral("/other"));
        }
        // Only the single-call document is watched: setElementColors may refresh at most once.
        QSignalSpy refreshed(&one, &PageDocument::refreshed);
        one.setElementColors(scheme);
        for (const auto &[element, digits] : scheme)
            each.setElementColor(element, digits);
        QVERIFY(refreshed.count() <= 1);
        // Tags, body tag, selected tag and held colour are compared one by one for clearer failure
        // messages, before the whole Page is compared with ==.
        const PageDocument::Page a = one.page(), b = each.page();
        for (Element element : elements)
            QCOMPARE(a.scheme[element].tag, b.scheme[element].tag);
        QCOMPARE(a.bodyTag, b.bodyTag);
        QCOMPARE(a.selectedTag, b.selectedTag);
        QCOMPARE(a.held, b.held);
        QCOMPARE(one.colorCode(), each.colorCode());
        QVERIFY(a == b);
    }
}

// QTEST_GUILESS_MAIN provides a core application without a GUI, which is enough for QImage, QColor
// and the signal spies used here.
QTEST_GUILESS_MAIN(tst_PageDocument)
#include "tst_pagedocument.moc"
