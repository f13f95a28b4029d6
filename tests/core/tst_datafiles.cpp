/*
 * Tests the data-file helpers. These are joinPath, fileExists, dataFilePath's case-insensitive
 * lookup, and readBounded. Most of all they test resolveDataDirectory, which picks a command-line
 * directory, else a program directory holding config.crs, else a user directory it creates or
 * completes from the defaults. init builds a fresh temporary layout before each test and cleanup
 * deletes it. tree snapshots every entry with its contents, so a test can show a call wrote
 * nothing, or exactly what it added.
 */
#include "core/boundedread.h"
#include "core/datafiles.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// Every directory and file below root with the files' contents, to show that nothing was written.
QStringList tree(const QString &root)
{
    // Directories are listed as "name/" and files as "name=contents". That way, one string
    // comparison checks both structure and file contents.
    QStringList entries;
    const QDir base(root);
    // Hidden is needed because the user directory lies below ".local", which the iterator would
    // otherwise skip.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString entry = base.relativeFilePath(path);
        entries << (it.fileInfo().isDir() ? entry + u'/' : entry + u'=' + QString::fromLatin1(readFile(path)));
    }
    // Sorting removes any dependence on the order the file system lists entries in.
    entries.sort();
    return entries;
}

} // namespace

class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void joinPath_data();
    void joinPath();
    void fileExists_data();
    void fileExists();
    void fileExistsUnreadable();
    void commandLineDirectory_data();
    void commandLineDirectory();
    void commandLineDirectoryUnreadable();
    void programDirectory_data();
    void programDirectory();
    void userDirectoryFilledWithDefaults();
    void userDirectoryKeepsItsFiles();
    void userDirectoryGetsMissingFolderContents_data();
    void userDirectoryGetsMissingFolderContents();
    void userDirectoryCannotBeCreated();
    void dataFilePath_data();
    void dataFilePath();
    void readBoundedTakesTheFileNotTheLimit_data();
    void readBoundedTakesTheFileNotTheLimit();

private:
    // A fresh layout for each test: program/ (no config.crs), defaults/ (three files and the help
    // folder), and user/ which does not exist yet.
    std::unique_ptr<QTemporaryDir> m_temp;
    // m_user is three levels below "home", so a plain file named "home" is enough to make the
    // directory impossible to create.
    QString m_program, m_defaults, m_user;
};

void TestDataFiles::init()
{
    // The old temporary directory, if any, is replaced and deleted, so no test sees files left
    // over by another.
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_program = m_temp->filePath(QStringLiteral("program"));
    m_defaults = m_temp->filePath(QStringLiteral("defaults"));
    m_user = m_temp->filePath(QStringLiteral("home/.local/share/chromaset"));
    QVERIFY(QDir().mkpath(m_program));
    QVERIFY(QDir().mkpath(m_defaults));
    // The program directory holds an executable-named file but no config.crs, so it does not
    // qualify as a portable copy unless a test adds one.
    writeFile(m_program + QStringLiteral("/chromaset"), "program");
    writeFile(m_defaults + QStringLiteral("/config.crs"), "default config");
    writeFile(m_defaults + QStringLiteral("/colors.crs"), "default colors");
    writeFile(m_defaults + QStringLiteral("/fonts.crs"), "default fonts");
    writeFile(m_defaults + QStringLiteral("/help/crs.hlp"), "default help");
}

void TestDataFiles::cleanup()
{
    m_temp.reset();
}

void TestDataFiles::joinPath_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("path");

    // clang-format off
    QTest::newRow("separator added") << "/web" << "config.crs" << "/" << "/web/config.crs";
    QTest::newRow("separator already there") << "/web/" << "config.crs" << "/" << "/web/config.crs";
    QTest::newRow("backslash added") << "C:\\web" << "config.crs" << "\\" << "C:\\web\\config.crs";
    QTest::newRow("backslash already there") << "C:\\web\\" << "config.crs" << "\\" << "C:\\web\\config.crs";
    // An empty name still gets the separator added, which gives the directory's own path with its
    // ending.
    QTest::newRow("empty name gives the directory with separator") << "C:\\web" << "" << "\\" << "C:\\web\\";
    // The ending is matched without regard to case. "web.SEP" already ends in ".sep", so nothing
    // is added and the name is appended as it stands.
    QTest::newRow("ending compared without regard to case") << "web.SEP" << "a.gif" << ".sep" << "web.SEPa.gif";
    // clang-format on
}

void TestDataFiles::joinPath()
{
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, separator);
    QFETCH(QString, path);

    QCOMPARE(::joinPath(directory, fileName, separator), path);
}

void TestDataFiles::fileExists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");

    QTest::newRow("file") << "config.crs" << true;
    // Existence does not depend on size: an empty file counts.
    QTest::newRow("empty file") << "empty.crs" << true;
    QTest::newRow("missing file") << "missing.crs" << false;
    // A directory of that name is not a file, so it gives false.
    QTest::newRow("directory") << "folder" << false;
}

void TestDataFiles::fileExists()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);

    writeFile(m_program + QStringLiteral("/config.crs"), "x");
    writeFile(m_program + QStringLiteral("/empty.crs"), "");
    QVERIFY(QDir(m_program).mkdir(QStringLiteral("folder")));
    QCOMPARE(::fileExists(m_program + u'/' + name), exists);
}

void TestDataFiles::fileExistsUnreadable()
{
    // Permission bits do not stop root from reading, so the check below would not hold.
    if (geteuid() == 0)
        QSKIP("root reads files whatever their permissions");
    const QString path = m_program + QStringLiteral("/config.crs");
    writeFile(path, "x");
    // The file is left write-only. fileExists must then report false, which means it requires a
    // readable file, not just a directory entry.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    QVERIFY(!::fileExists(path));
}

void TestDataFiles::commandLineDirectory_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("valid");

    QTest::newRow("existing directory") << "data" << true;
    QTest::newRow("missing directory") << "nothing-here" << false;
    // A file path given as the data directory is rejected just like a missing one.
    QTest::newRow("a file") << "data/config.crs" << false;
}

void TestDataFiles::commandLineDirectory()
{
    QFETCH(QString, given);
    QFETCH(bool, valid);

    // GIVEN a data directory on the command line, no portable copy and no user directory
    QVERIFY(QDir(m_temp->path()).mkdir(QStringLiteral("data")));
    writeFile(m_temp->filePath(QStringLiteral("data/config.crs")), "mine");
    const QStringList before = tree(m_temp->path());
    const QString path = m_temp->filePath(given);

    // WHEN the data directory is chosen
    const DataDirectoryChoice choice = resolveDataDirectory(path, m_program, m_user, m_defaults);

    // THEN it is that directory or an error, and no directory has been written to
    if (valid) {
        QCOMPARE(choice.error, QString());
        // Canonical forms are compared, so a change of spelling in the returned path does not
        // matter, as long as it names the same directory.
        QCOMPARE(QFileInfo(choice.path).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    } else {
        QVERIFY(choice.path.isEmpty());
        // The error message has to name the path the user gave.
        QVERIFY2(choice.error.contains(path), qPrintable(choice.error));
    }
    // Even when the command-line directory is rejected, the user directory is not created as a
    // fallback.
    QCOMPARE(tree(m_temp->path()), before);
}

void TestDataFiles::commandLineDirectoryUnreadable()
{
    if (geteuid() == 0)
        QSKIP("root reads directories whatever their permissions");
    const QString path = m_temp->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkdir(path));
    // Without read and execute permission the directory cannot be listed, even though it exists.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));

    const DataDirectoryChoice choice = resolveDataDirectory(path, m_program, m_user, m_defaults);
    // Permissions are restored before any check can end the test, so that cleanup can still delete
    // the directory.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(choice.path.isEmpty());
    QVERIFY(!choice.error.isEmpty());
    // A failed command-line choice must not fall through to creating the user directory.
    QVERIFY(!QFileInfo::exists(m_user));
}

void TestDataFiles::programDirectory_data()
{
    QTest::addColumn<QString>("configName");

    QTest::newRow("config.crs") << "config.crs";
    // config.crs is found in the program directory whatever the case of its name.
    QTest::newRow("name in other case") << "CONFIG.CRS";
}

void TestDataFiles::programDirectory()
{
    QFETCH(QString, configName);

    writeFile(m_program + u'/' + configName, "portable");
    const QStringList before = tree(m_temp->path());

    // An empty command-line path means none was given, so the search moves on to the program
    // directory.
    const DataDirectoryChoice choice = resolveDataDirectory({}, m_program, m_user, m_defaults);
    QCOMPARE(choice.error, QString());
    QCOMPARE(choice.path, m_program);
    QCOMPARE(tree(m_temp->path()), before);
}

void TestDataFiles::userDirectoryFilledWithDefaults()
{
    // GIVEN no portable copy, no user directory and a default file installed read-only
    QVERIFY(QFile::setPermissions(m_defaults + QStringLiteral("/colors.crs"), QFile::ReadOwner | QFile::ReadOther));

    // WHEN the data directory is chosen
    const DataDirectoryChoice choice = resolveDataDirectory({}, m_program, m_user, m_defaults);

    // THEN the user directory is created with a copy of every default, each one writable, the
    // help folder included
    QCOMPARE(choice.error, QString());
    QCOMPARE(choice.path, m_user);
    QCOMPARE(tree(m_user), (QStringList{"colors.crs=default colors", "config.crs=default config",
                                        "fonts.crs=default fonts", "help/", "help/crs.hlp=default help"}));
    // The copy must be writable by its owner, even though its source was read-only.
    QVERIFY(QFile::permissions(m_user + QStringLiteral("/colors.crs")) & QFile::WriteOwner);
}

void TestDataFiles::userDirectoryKeepsItsFiles()
{
    // GIVEN a user directory with its own config.crs and a Fonts.crs whose name differs in case
    QVERIFY(QDir().mkpath(m_user));
    writeFile(m_user + QStringLiteral("/config.crs"), "my config");
    // "Fonts.crs" counts as fonts.crs, so no lower-case copy is added beside it.
    writeFile(m_user + QStringLiteral("/Fonts.crs"), "my fonts");

    const DataDirectoryChoice choice = resolveDataDirectory({}, m_program, m_user, m_defaults);

    // THEN only the default it lacks is added
    QCOMPARE(choice.error, QString());
    QCOMPARE(choice.path, m_user);
    QCOMPARE(tree(m_user), (QStringList{"Fonts.crs=my fonts", "colors.crs=default colors", "config.crs=my config",
                                        "help/", "help/crs.hlp=default help"}));
}

void TestDataFiles::userDirectoryGetsMissingFolderContents_data()
{
    QTest::addColumn<QStringList>("userHas");
    QTest::addColumn<QStringList>("afterwards");

    // A user directory made before the program shipped its help gets the folder at the next start.
    QTest::newRow("folder missing") << QStringList{} << QStringList{"help/", "help/crs.hlp=default help"};
    QTest::newRow("empty folder filled") << QStringList{"help/"} << QStringList{"help/", "help/crs.hlp=default help"};
    // A folder differing only in case is used as it is. The default file goes inside it, and the
    // user's own file stays.
    QTest::newRow("folder in other case kept and filled")
        << QStringList{"Help/notes.txt=mine"}
        << QStringList{"Help/", "Help/crs.hlp=default help", "Help/notes.txt=mine"};
    // A help file in another case counts as present and is not overwritten.
    QTest::newRow("own help file kept") << QStringList{"help/CRS.HLP=my help"}
                                        << QStringList{"help/", "help/CRS.HLP=my help"};
    // A file where the folder should be is neither replaced nor reported as an error; the check
    // below expects an empty error.
    QTest::newRow("a file where the folder belongs is left alone")
        << QStringList{"help=a file"} << QStringList{"help=a file"};
}

void TestDataFiles::userDirectoryGetsMissingFolderContents()
{
    QFETCH(QStringList, userHas);
    QFETCH(QStringList, afterwards);

    // GIVEN a user directory with every top-level default and the entries of this case
    for (const char *name : {"colors.crs", "config.crs", "fonts.crs"})
        writeFile(m_user + u'/' + QLatin1String(name), "mine");
    for (const QString &entry : userHas) {
        if (entry.endsWith(u'/'))
            QVERIFY(QDir().mkpath(m_user + u'/' + entry));
        else
            writeFile(m_user + u'/' + entry.section(u'=', 0, 0), entry.section(u'=', 1).toLatin1());
    }

    // WHEN the data directory is chosen
    const DataDirectoryChoice choice = resolveDataDirectory({}, m_program, m_user, m_defaults);

    // THEN what the user has stays and only what is missing below the folder is added
    QCOMPARE(choice.error, QString());
    // The three top-level files are added to this case's entries, then sorted to match the order
    // tree returns.
    QStringList expected = afterwards;
    expected << "colors.crs=mine"
             << "config.crs=mine"
             << "fonts.crs=mine";
    expected.sort();
    QCOMPARE(tree(m_user), expected);
}

void TestDataFiles::userDirectoryCannotBeCreated()
{
    // A regular file where a parent folder of the user directory should be.
    writeFile(m_temp->filePath(QStringLiteral("home")), "not a directory");
    const QStringList before = tree(m_temp->path());

    const DataDirectoryChoice choice = resolveDataDirectory({}, m_program, m_user, m_defaults);
    QVERIFY(choice.path.isEmpty());
    // The error message names the user directory.
    QVERIFY2(choice.error.contains(m_user), qPrintable(choice.error));
    // The tree is unchanged, so the failure leaves nothing half-created behind.
    QCOMPARE(tree(m_temp->path()), before);
}

void TestDataFiles::dataFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");

    // clang-format off
    QTest::newRow("existing name in other case") << QStringList{"Fonts.crs"} << "fonts.crs" << "Fonts.crs";
    // Both ways round, so that the order the directory lists them in cannot decide.
    QTest::newRow("exact name preferred") << QStringList{"Fonts.crs", "fonts.crs"} << "fonts.crs" << "fonts.crs";
    QTest::newRow("exact capitalised name preferred")
        << QStringList{"Fonts.crs", "fonts.crs"} << "Fonts.crs" << "Fonts.crs";
    // With no file to match, the name is returned as asked, capitals included.
    QTest::newRow("new file keeps the name asked") << QStringList{"Fonts.crs"} << "colors.crs" << "colors.crs";
    QTest::newRow("new file keeps capitals") << QStringList{} << "Schemes.crs" << "Schemes.crs";
    QTest::newRow("file in a folder") << QStringList{"help/crs.hlp"} << "help/crs.hlp" << "help/crs.hlp";
    QTest::newRow("folder and file in other case")
        << QStringList{"Help/CRS.HLP"} << "help/crs.hlp" << "Help/CRS.HLP";
    // The folder name is taken from disk and the missing file name as asked, giving
    // "HELP/crs.hlp".
    QTest::newRow("missing file in a folder found in other case")
        << QStringList{"HELP/other.hlp"} << "help/crs.hlp" << "HELP/crs.hlp";
    // If nothing exists, both parts keep the names as asked.
    QTest::newRow("missing folder keeps the names asked") << QStringList{} << "help/crs.hlp" << "help/crs.hlp";
    // clang-format on
}

void TestDataFiles::dataFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, asked);
    QFETCH(QString, found);

    for (const QString &name : existing)
        writeFile(m_program + u'/' + name, "x");
    QCOMPARE(::dataFilePath(m_program, asked), m_program + u'/' + found);
    // A data directory given with its final separator gets no second one.
    QCOMPARE(::dataFilePath(m_program + u'/', asked), m_program + u'/' + found);
}

QTEST_GUILESS_MAIN(TestDataFiles)
void TestDataFiles::readBoundedTakesTheFileNotTheLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");

    QTest::newRow("empty") << 0 << 4096;
    // A 29-byte file under a 4 MiB limit tests the case where the result buffer must not be sized
    // by the limit.
    QTest::newRow("a few bytes under a large limit") << 29 << 4 * 1024 * 1024;
    QTest::newRow("one under the limit") << 99 << 100;
    QTest::newRow("at the limit") << 100 << 100;
    // Only the first 100 of the 150 bytes are returned.
    QTest::newRow("past the limit: the limit") << 150 << 100;
}

// The bytes are the file's first, at most limit of them, and hold no more room than they need.
void TestDataFiles::readBoundedTakesTheFileNotTheLimit()
{
    QFETCH(int, size);
    QFETCH(int, limit);
    QByteArray contents(size, '\0');
    // Varying letters make the prefix check sensitive to which bytes were read, not just how many.
    for (int i = 0; i < size; ++i)
        contents[i] = char('a' + i % 26);
    const QString path = m_temp->filePath(QStringLiteral("bytes.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == size);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = readBounded(file, limit);
    // left returns the whole array when limit is at least its size, so this one check covers rows
    // both under and over the limit.
    QCOMPARE(bytes, contents.left(limit));
    // At most 16 spare bytes are allowed beyond the data, with 1 as the floor for an empty result.
    // Keeping a limit-sized buffer, such as 4 MiB for the 29-byte row, fails this check.
    QVERIFY2(bytes.capacity() <= qMax<qsizetype>(bytes.size(), 1) + 16, qPrintable(QString::number(bytes.capacity())));
}

#include "support/testfiles.h"
#include "tst_datafiles.moc"
