#include "app/mainwindow.h"
#include "help/programicon.h"
#include "platform/commandbutton.h"
#include "platform/menuitemaccessible.h"
#include "support/everywindow.h"
#include "support/startfiles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// A control a user reads or works: the ones that must neither touch nor cover each other.
bool isControl(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget);
}

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 %2 %3,%4 %5x%6")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->width())
        .arg(widget->height());
}

// The width a caption needs on one line, its access-key marker left out.
int captionWidth(const QWidget *widget, const QString &caption)
{
    return widget->fontMetrics().horizontalAdvance(MenuItemAccessible::withoutMarkers(caption));
}

// What a control draws, in its parent's coordinates: the ink of a label's line of text where its
// alignment puts the line, a round button's indicator, the whole of any other control. Boxes may
// overlap where the window's fixed places have them do so; what they draw may not.
QRect drawnArea(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->wordWrap()) {
        const QFontMetrics metrics = label->fontMetrics();
        const QString caption = MenuItemAccessible::withoutMarkers(label->text());
        const QRect inside = label->contentsRect();
        const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                               QSize(metrics.horizontalAdvance(caption), metrics.height()), inside);
        const QRect ink = metrics.tightBoundingRect(caption).translated(line.left(), line.top() + metrics.ascent());
        return (ink & inside).translated(label->pos());
    }
    if (const auto *option = qobject_cast<const QRadioButton *>(control); option && option->text().isEmpty()) {
        QStyleOptionButton button;
        button.initFrom(option);
        return option->style()
            ->subElementRect(QStyle::SE_RadioButtonIndicator, &button, option)
            .translated(option->pos());
    }
    return control->geometry();
}

// What is wrong with the layout of a window: controls that draw over another of the same parent,
// and captions cut off.
QStringList layoutProblems(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Qt's own dialogs lay themselves out.
        if (widget->window() == window && widget->isVisibleTo(window) && isControl(widget) &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            controls << widget;
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i], *b = controls[j];
            if (a->parentWidget() == b->parentWidget() && drawnArea(a).intersects(drawnArea(b)))
                problems << QStringLiteral("%1 draws over %2").arg(describe(a), describe(b));
        }
    }
    for (const QWidget *control : std::as_const(controls)) {
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            const bool cut = label->wordWrap() ? label->heightForWidth(label->contentsRect().width()) >
                                                     label->contentsRect().height() + 1
                                               : captionWidth(label, label->text()) > label->contentsRect().width();
            if (cut && label->textFormat() != Qt::RichText)
                problems << QStringLiteral("cut: ") + describe(label);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control);
                   button && !dynamic_cast<const CommandButton *>(button)) { // which draws its caption down
            if (captionWidth(button, button->text()) > button->width())
                problems << QStringLiteral("cut: ") + describe(button);
        }
    }
    return problems;
}

} // namespace

// Every window lays out cleanly at the desktop's scale factor (the test runs at 1, 1.25, 1.5 and
// 2, and with a large desktop font): no control touches or covers another, no caption is cut, the windows placed beside
// the main window stand beside it, and the icon is never drawn larger than it was made.
class tst_Scaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyWindowLaysOutCleanly_data();
    void everyWindowLaysOutCleanly();
    void iconIsNeverEnlarged();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_Scaling::initTestCase()
{
    qInfo("scale factor %s", qgetenv("QT_SCALE_FACTOR").constData());
    if (const int points = qEnvironmentVariableIntValue("CHROMASET_TEST_FONT_POINTS")) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    dataDir = newDataDirectory();
    QVERIFY(dataDir);
}

void tst_Scaling::cleanup()
{
    form.reset();
}

void tst_Scaling::everyWindowLaysOutCleanly_data()
{
    addEveryWindowRows();
}

void tst_Scaling::everyWindowLaysOutCleanly()
{
    QFETCH(QString, window);
    const QStringList problems = checkWindowOfRow(form, [&](QWidget *shown) {
        QStringList found = layoutProblems(shown);
        // The windows that open at the main window's right edge do not cover it.
        if ((window == QLatin1String("frmHover") || window == QLatin1String("FrmGetColorPic")) &&
            shown->frameGeometry().left() <= form->frameGeometry().right())
            found << QStringLiteral("covers the main window: %1").arg(describe(shown));
        return found;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// At every scale factor the window system asks for the icon in, up to 128 pixels, a drawing at
// least as large is there to be scaled down, never a smaller one blown up.
void tst_Scaling::iconIsNeverEnlarged()
{
    const QIcon icon = programIcon();
    QList<int> made;
    for (const QSize &size : icon.availableSizes())
        made << size.width();
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        for (const int size : {16, 24, 32, 48, 64, 128}) {
            const int pixels = qCeil(size * ratio);
            QVERIFY2(std::any_of(made.cbegin(), made.cend(), [pixels](int side) { return side >= pixels; }),
                     qPrintable(QStringLiteral("%1 pixels at %2").arg(size).arg(ratio)));
        }
    }
}

QTEST_MAIN(tst_Scaling)
#include "tst_scaling.moc"
