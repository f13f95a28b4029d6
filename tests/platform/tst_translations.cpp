#include "app/defaultsetting.h"
#include "app/mainwindow.h"
#include "platform/dialogs.h"
#include "platform/menuitemaccessible.h"
#include "platform/translations.h"
#include "support/everywindow.h"
#include "support/find.h"
#include "support/modalanswerer.h"
#include "support/startfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

using MenuItemAccessible::withoutMarkers;

// The texts of the German translation that read otherwise in German, as the program writes them:
// seeing one of them in a German window is a text left untranslated.
QSet<QString> textsTranslatedOtherwise()
{
    QSet<QString> texts;
    QFile file(QStringLiteral(CHROMASET_GERMAN_TS));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!source.isEmpty() && withoutMarkers(translation) != withoutMarkers(source))
                texts.insert(withoutMarkers(source).trimmed());
        }
    }
    return texts;
}

// Every text a user, or assistive technology, is shown in the window: its title, and the names,
// descriptions and values of everything in it, menus, table cells and headers among them.
void collectTexts(QAccessibleInterface *accessible, QStringList &texts, int depth = 0)
{
    if (!accessible || depth > 40)
        return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = accessible->text(kind);
        if (!text.isEmpty())
            texts << text;
    }
    for (int i = 0; i < accessible->childCount(); ++i)
        collectTexts(accessible->child(i), texts, depth + 1);
}

QStringList untranslatedTexts(QWidget *window)
{
    static const QSet<QString> english = textsTranslatedOtherwise();
    QStringList texts{window->windowTitle()};
    collectTexts(QAccessible::queryAccessibleInterface(window), texts);
    QStringList found;
    for (const QString &text : std::as_const(texts)) {
        const QString shown = withoutMarkers(text).trimmed();
        if (english.contains(shown))
            found << QStringLiteral("\"%1\" in %2").arg(shown, window->objectName());
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void menusAndMessagesInGerman();
    void everyWindowInGerman_data();
    void everyWindowInGerman();
    void theCLocaleKeepsTheTexts();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_Translations::initTestCase()
{
    QCOMPARE(QLocale().language(), QLocale::German);
    QVERIFY(textsTranslatedOtherwise().size() > 400);
    dataDir = newEveryWindowDataDirectory();
    QVERIFY(dataDir);
}

void tst_Translations::cleanup()
{
    form.reset();
}

void tst_Translations::menusAndMessagesInGerman()
{
    const Translations german{QLocale()};
    QVERIFY(german.translatesProgram());
    form = showMainWindow();
    QVERIFY(form);

    QStringList titles;
    for (QAction *menu : form->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Optionen"),
                                  QStringLiteral("&Vorgaben"), QStringLiteral("&Hilfe")}));
    QCOMPARE(child<QAction>(form, QStringLiteral("mnuContrast"))->text(), QStringLiteral("&Kontrast prüfen"));
    QCOMPARE(child<QAction>(form, QStringLiteral("mnuUndo"))->text(), QStringLiteral("&Rückgängig"));

    // A message the program composes, with a sentence from the file reader inside it.
    QString text;
    ModalAnswerer::answerMessage(text);
    reportConfigFileError(ConfigError::Overflow, QStringLiteral("Überlauf: Eintrag 5."), form.get());
    QCOMPARE(text, QStringLiteral("Fehler 6\nÜberlauf: Eintrag 5."));

    // The buttons come from Qt's own translation.
    QStringList buttons;
    ModalAnswerer::answerNext([&buttons](QWidget *box) {
        for (QAbstractButton *button : qobject_cast<QMessageBox *>(box)->buttons())
            buttons << withoutMarkers(button->text());
        ModalAnswerer::clickButton(box, QStringLiteral("Nein"));
    });
    QCOMPARE(showMessage(QStringLiteral("?"), MessageButtons::YesNo, form.get()), MessageAnswer::No);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
}

void tst_Translations::everyWindowInGerman_data()
{
    addEveryWindowRows();
}

void tst_Translations::everyWindowInGerman()
{
    const Translations german{QLocale()};
    const QStringList problems = checkWindowOfRow(form, untranslatedTexts);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Under the C locale the program speaks as it is written, though the system's language is German.
void tst_Translations::theCLocaleKeepsTheTexts()
{
    const Translations none{QLocale::c()};
    QVERIFY(!none.translatesProgram());
    form = showMainWindow();
    QVERIFY(form);
    QCOMPARE(form->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    QCOMPARE(child<QAction>(form, QStringLiteral("mnuContrast"))->text(), QStringLiteral("Check C&ontrast"));
    QString text;
    ModalAnswerer::answerMessage(text);
    reportConfigFileError(ConfigError::InputPastEnd, QStringLiteral("Input past end of file."), form.get());
    QCOMPARE(text, QStringLiteral("Error 62\nInput past end of file."));
}

// The language comes from the environment, as the program's start finds it: LANG, with nothing
// set that would take its place.
int main(int argc, char *argv[])
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    qputenv("LANG", "de_DE.UTF-8");
    QApplication app(argc, argv);
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
