/*
 * Checks, through data-driven Qt tests, the free helpers that count and locate a pattern in text,
 * rewrite a file path relative to a web root with "/" separators, and build the Body tag from a
 * PageScheme plus a background attribute. Each test slot fetches one row from its matching _data
 * table and compares the helper's result with the expected column. The relative-path table turns
 * each Windows-style example into two rows, one with backslashes and one with slashes, so the
 * result is pinned for both input separators.
 */
#include "core/pagescheme.h"
#include "core/webpath.h"

#include <QTest>

class TestWebPath : public QObject
{
    Q_OBJECT

private slots:
    void countOccurrences_data();
    void countOccurrences();
    void findOccurrence_data();
    void findOccurrence();
    void relativeWebPath_data();
    void relativeWebPath();
    void bodyTag_data();
    void bodyTag();
};

// Matches are expected to be counted left to right without overlap: "aaaa" with "aa" matches at 0
// and 2 for a count of 2, and the lone "a" left over in "aaa" is not counted.
void TestWebPath::countOccurrences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<int>("count");

    // clang-format off
    QTest::newRow("occurrences do not overlap") << "aaaa" << "aa" << false << 2;
    QTest::newRow("odd rest is not counted") << "aaa" << "aa" << false << 1;
    QTest::newRow("case counts") << "aAa" << "a" << false << 2;
    QTest::newRow("case ignored") << "aAa" << "a" << true << 3;
    QTest::newRow("case ignored, longer pattern") << "Web\\WEB\\web" << "web\\" << true << 2;
    QTest::newRow("no occurrence") << "C:web" << "\\" << true << 0;
    QTest::newRow("empty text") << "" << "\\" << false << 0;
    // clang-format on
}

void TestWebPath::countOccurrences()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, ignoreCase);
    QFETCH(int, count);

    QCOMPARE(::countOccurrences(text, pattern, ignoreCase), count);
}

// Expected positions are 1-based, and 0 means there is no nth match; in "aaaa" the second "aa" is
// at 3 because the search resumes after the whole first match.
void TestWebPath::findOccurrence_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("position");

    // clang-format off
    QTest::newRow("first, counted from 1") << 1 << "C:\\web\\" << "\\" << 3;
    QTest::newRow("second") << 2 << "C:\\web\\" << "\\" << 7;
    QTest::newRow("past the last") << 3 << "C:\\web\\" << "\\" << 0;
    QTest::newRow("second does not overlap the first") << 2 << "aaaa" << "aa" << 3;
    QTest::newRow("not there") << 1 << "C:web" << "\\" << 0;
    QTest::newRow("case counts") << 1 << "abA" << "A" << 3;
    // clang-format on
}

void TestWebPath::findOccurrence()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, position);

    QCOMPARE(::findOccurrence(n, text, pattern), position);
}

void TestWebPath::relativeWebPath_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("separatorIn");
    QTest::addColumn<QString>("expected");

    // An example carries no separator column; the loop below derives both separator variants from
    // it.
    struct Example
    {
        const char *name;
        QString root;
        QString file;
        QString expected;
    };
    // In every example, the number of "../" equals the root's separators left after the part
    // shared with the file: "C:\web\" against "D:\pics\a.gif" shares nothing, so its two
    // separators give "../../".
    const Example examples[] = {
        {"picture below the root", "C:\\web\\", "C:\\web\\images\\bg.gif", "images/bg.gif"},
        {"picture at the root", "C:\\web\\", "C:\\web\\bg.gif", "bg.gif"},
        {"picture above the root", "C:\\web\\site\\", "C:\\web\\bg.gif", "../bg.gif"},
        {"folder that only starts like the root's", "C:\\web\\", "C:\\website\\a.gif", "../website/a.gif"},
        {"case of folders ignored", "c:\\WEB\\", "C:\\web\\x.gif", "x.gif"},
        {"root without final separator", "C:\\web", "C:\\web\\images\\bg.gif", "web/images/bg.gif"},
        {"other drive", "C:\\web\\", "D:\\pics\\a.gif", "../../D:/pics/a.gif"},
        {"empty root", "", "C:\\web\\images\\bg.gif", "C:/web/images/bg.gif"},
    };
    // The second row swaps every backslash for a slash and passes "/" as the input separator, yet
    // expects the same output, so the result must not depend on which separator the paths used.
    for (const Example &example : examples) {
        QTest::addRow("%s, backslash in", example.name) << example.root << example.file << "\\" << example.expected;
        // Copies are needed because QString::replace changes its string in place and example is
        // const.
        QString root = example.root;
        QString file = example.file;
        QTest::addRow("%s, slash in", example.name)
            << root.replace(u'\\', u'/') << file.replace(u'\\', u'/') << "/" << example.expected;
    }

    // clang-format off
    QTest::newRow("unix root") << "/web/" << "/web/images/bg.gif" << "/" << "images/bg.gif";
    // Only the leading "/" is shared, so the root's three remaining separators give three "../",
    // and the file keeps everything after that slash.
    QTest::newRow("unix picture elsewhere")
        << "/home/ann/web/" << "/srv/pics/a.gif" << "/" << "../../../srv/pics/a.gif";
    // Upper-casing "ß" gives "SS": a separator's position taken from the upper-case root pointed
    // past the separator in the root itself, so the folders after it were never dropped.
    QTest::newRow("folder whose upper case is longer")
        << "/home/ann/straße/web/" << "/home/ann/straße/pics/bg.gif" << "/" << "../pics/bg.gif";
    // The same length mismatch is checked with "\" as the input separator and the picture sitting
    // at the root.
    QTest::newRow("folder whose upper case is longer, backslash in")
        << "C:\\straße\\" << "C:\\straße\\bg.gif" << "\\" << "bg.gif";
    // clang-format on
}

void TestWebPath::relativeWebPath()
{
    QFETCH(QString, root);
    QFETCH(QString, file);
    QFETCH(QString, separatorIn);
    QFETCH(QString, expected);

    // The output separator is always "/", which is why every expected value uses forward slashes.
    QCOMPARE(::relativeWebPath(root, file, separatorIn, QStringLiteral("/")), expected);
}

void TestWebPath::bodyTag_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("tag");

    // Each expected tag starts with this colour prefix; rows differ only in whether a BackGround
    // attribute comes before ">".
    const QString colours = QStringLiteral(
        "<Body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" vlink=\"#800080\" alink=\"#FF0000\"");
    // clang-format off
    QTest::newRow("no picture") << "" << "C:\\web\\" << "\\" << colours + ">";
    QTest::newRow("picture below the root")
        << "C:\\web\\images\\clouds.gif" << "C:\\web\\" << "\\" << colours + " BackGround=\"images/clouds.gif\">";
    QTest::newRow("picture below the root, slash paths")
        << "/web/images/clouds.gif" << "/web/" << "/" << colours + " BackGround=\"images/clouds.gif\">";
    QTest::newRow("picture at the root")
        << "C:\\web\\bg.gif" << "C:\\web\\" << "\\" << colours + " BackGround=\"bg.gif\">";
    // clang-format on
}

void TestWebPath::bodyTag()
{
    QFETCH(QString, picture);
    QFETCH(QString, root);
    QFETCH(QString, separator);
    QFETCH(QString, tag);

    // Only the tag strings are set, because the body tag is expected to be built from the tags.
    PageScheme scheme;
    scheme.bg.tag = QStringLiteral("#FFFFFF");
    scheme.text.tag = QStringLiteral("#000000");
    scheme.link.tag = QStringLiteral("#0000FF");
    scheme.vlink.tag = QStringLiteral("#800080");
    scheme.alink.tag = QStringLiteral("#FF0000");
    // The hover colour goes into the style block, never into the body tag.
    scheme.hover.tag = QStringLiteral("#123456");

    // The expected tags show the picture written relative to the root, with "/" separators
    // whatever the input separator.
    QCOMPARE(::bodyTag(scheme, backgroundAttribute(picture, root, separator)), tag);
}

QTEST_APPLESS_MAIN(TestWebPath)
#include "tst_webpath.moc"
