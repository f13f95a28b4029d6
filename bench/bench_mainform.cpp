#include "app/mainform.h"

#include "../tests/support/fontsfixture.h"
#include "platform/datafiles.h"
#include "platform/textbox.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

// How long one step of colour editing takes on the main window, refresh included: a scroll bar
// that moves (one refresh) and an element selection (three refreshes).
class bench_MainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollBarChange();
    void elementSelection();

private:
    QTemporaryDir dataDir;
};

void bench_MainForm::initTestCase()
{
    SetDataDirectory(dataDir.path());
    QVERIFY(PutFontsFile(dataDir.path()));
}

void bench_MainForm::scrollBarChange()
{
    MainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OptLink->setChecked(true);
    QScrollBar *green = form.hsbRGB[1];
    int value = 0;
    QBENCHMARK
    {
        value = (value + 1) % 256;
        green->setValue(value);
    }
    QCOMPARE(form.Scheme.Link.Green, value);
}

void bench_MainForm::elementSelection()
{
    MainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Text (000000) and BG (FFFFFF) differ in all three components.
    bool text = false;
    QBENCHMARK
    {
        text = !text;
        (text ? form.OptText : form.OptBG)->setChecked(true);
    }
    QCOMPARE(form.HTMLTAG->text(), text ? QStringLiteral("000000") : QStringLiteral("FFFFFF"));
}

QTEST_MAIN(bench_MainForm)
#include "bench_mainform.moc"
