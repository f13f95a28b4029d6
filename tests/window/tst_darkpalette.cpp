#include "app/mainwindow.h"
#include "support/everywindow.h"
#include "support/startfiles.h"
#include "support/wcagratio.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// A dark desktop palette, as a dark colour scheme of the desktop gives it (light text on dark
// grey, a blue link colour that is too dim on it).
QPalette darkPalette()
{
    QPalette dark;
    const auto set = [&dark](QPalette::ColorRole role, const char *color) {
        dark.setColor(QPalette::All, role, QColor(QLatin1String(color)));
    };
    set(QPalette::WindowText, "#ffffff");
    set(QPalette::Button, "#424245");
    set(QPalette::Light, "#979797");
    set(QPalette::Midlight, "#5e5c5b");
    set(QPalette::Dark, "#302f2e");
    set(QPalette::Mid, "#4a4947");
    set(QPalette::Text, "#ffffff");
    set(QPalette::BrightText, "#ffffff");
    set(QPalette::ButtonText, "#ffffff");
    set(QPalette::Base, "#3d3d3d");
    set(QPalette::Window, "#222020");
    set(QPalette::Shadow, "#e7e4e0");
    set(QPalette::Highlight, "#12608a");
    set(QPalette::HighlightedText, "#f9f9f9");
    set(QPalette::Link, "#0986d3");
    set(QPalette::LinkVisited, "#a70b06");
    set(QPalette::AlternateBase, "#5c5b5a");
    set(QPalette::ToolTipBase, "#3f3f36");
    set(QPalette::ToolTipText, "#ffffff");
    set(QPalette::PlaceholderText, "#80ffffff");
    return dark;
}

QString hex(QRgb color)
{
    return QColor(color).name();
}

// The contrast of text drawn in area of a rendered window: the area's commonest colour is its
// background, the pixel that differs most from it the text (the middle of a glyph's stroke).
double renderedContrast(const QImage &window, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & window.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[window.pixel(x, y) & 0xFFFFFF];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, wcagRatio(hex(background), hex(it.key())));
    return best;
}

// The area where a control draws its text, in its own coordinates; empty for a control without
// text to read, or whose colours are the page's (the preview and its samples show the page as the
// author made it).
QRect textArea(QWidget *control)
{
    const QString kind = QString::fromLatin1(control->metaObject()->className());
    if (kind.startsWith(QLatin1String("Preview")) || kind == QLatin1String("ColorSwatch"))
        return {};
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text().isEmpty() ? QRect() : field->contentsRect().adjusted(3, 3, -3, -3);
    if (auto *box = qobject_cast<QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->currentText().isEmpty()
                   ? QRect()
                   : box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text().isEmpty() ? QRect() : button->contentsRect().adjusted(4, 4, -4, -4);
    if (auto *text = qobject_cast<QTextEdit *>(control))
        return text->toPlainText().trimmed().isEmpty() ? QRect() : text->viewport()->geometry().adjusted(2, 2, -2, -2);
    if (auto *text = qobject_cast<QPlainTextEdit *>(control))
        return text->toPlainText().trimmed().isEmpty() ? QRect() : text->viewport()->geometry().adjusted(2, 2, -2, -2);
    return {};
}

// The areas of a list's or table's first visible items, in the view's coordinates; not those the
// model paints in colours of its own (a sample of the page's colours, like the preview).
QList<QRect> itemAreas(QAbstractItemView *view)
{
    QList<QRect> areas;
    const QAbstractItemModel *model = view->model();
    if (!model)
        return areas;
    for (int row = 0; row < std::min(model->rowCount(view->rootIndex()), 8); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect item = view->visualRect(index) & view->viewport()->rect();
            if (!item.isEmpty() && !index.data().toString().trimmed().isEmpty() &&
                !index.data(Qt::BackgroundRole).isValid())
                areas << item.translated(view->viewport()->pos());
        }
    }
    return areas;
}

// Every control of window whose text reads at less than 4.5:1 on its background.
QStringList unreadable(QWidget *window)
{
    constexpr double Readable = 4.5;
    QStringList problems;
    const QImage pixels = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto check = [&](QWidget *control, const QRect &area, const QString &what) {
        const QRect onWindow(control->mapTo(window, area.topLeft()), area.size());
        const double ratio = renderedContrast(pixels, onWindow);
        if (ratio < Readable)
            problems << QStringLiteral("%1 %2%3: %4:1")
                            .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(), what)
                            .arg(ratio, 0, 'f', 2);
    };
    // A document's links are drawn in the palette's link colour on its field.
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    controls.prepend(window);
    for (QWidget *control : std::as_const(controls)) {
        if (const auto *browser = qobject_cast<QTextBrowser *>(control)) {
            const QPalette colours = browser->palette();
            const double links = wcagRatio(colours.color(QPalette::Link).name(), colours.color(QPalette::Base).name());
            if (links < Readable)
                problems << QStringLiteral("links of %1: %2:1").arg(browser->objectName()).arg(links, 0, 'f', 2);
        }
        if (control == window || control->window() != window || !control->isVisibleTo(window) || !control->isEnabled())
            continue;
        bool onPage = false; // inside the preview, which shows the page's own colours
        for (QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget())
            onPage = onPage || QString::fromLatin1(up->metaObject()->className()).startsWith(QLatin1String("Preview"));
        if (onPage)
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
            for (const QRect &item : itemAreas(view))
                check(control, item, QStringLiteral(" item"));
            continue;
        }
        const QRect area = textArea(control);
        if (!area.isEmpty())
            check(control, area, QString());
    }
    return problems;
}

} // namespace

// Every window is readable on a dark desktop: the text of each label, field, button and list item
// stands at 4.5:1 or more on what is drawn behind it, measured on the rendered window.
class tst_DarkPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyWindowIsReadable_data();
    void everyWindowIsReadable();

private:
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<MainWindow> form;
};

void tst_DarkPalette::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
    dataDir = newEveryWindowDataDirectory();
    QVERIFY(dataDir);
}

void tst_DarkPalette::cleanup()
{
    form.reset();
}

void tst_DarkPalette::everyWindowIsReadable_data()
{
    addEveryWindowRows();
}

void tst_DarkPalette::everyWindowIsReadable()
{
    const QStringList problems = checkWindowOfRow(form, unreadable);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(tst_DarkPalette)
#include "tst_darkpalette.moc"
