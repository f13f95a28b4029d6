/*
 * Builds a contrast-based colour scale from a key colour, a background, an optional dark
 * background and step targets. It turns the scale into CSS, Tailwind, design tokens, named colours
 * or a palette file. Every edit of a field or of the step choice calls remake, which checks the
 * inputs and shows the first problem found. Otherwise remake runs buildColorScale on a
 * QtConcurrent thread, and showScale fills the table and m_scale from the newest result. The
 * output buttons read m_scale, so they stay disabled from each remake until a scale is shown.
 */
#include "scalewindow.h"

#include "core/contrast.h"
#include "core/csscolor.h"
#include "document/pagedocument.h"
#include "document/qtcolor.h"
#include "platform/clipboard.h"
#include "platform/closekeys.h"
#include "window/colorswatch.h"
#include "window/paletteexport.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// ColumnCount comes last, so it equals the number of columns, six, and sizes the table.
enum Column { StepColumn, TargetColumn, LightColumn, LightRatioColumn, DarkColumn, DarkRatioColumn, ColumnCount };

std::optional<Rgb> colorOf(const QLineEdit *field)
{
    const std::optional<CssColorValue> value = parseCssColor(field->text());
    // Only the parsed colour is kept; text that parseCssColor rejects gives nullopt.
    return value ? std::optional(value->color) : std::nullopt;
}

QTableWidgetItem *colorItem(const ScaleColor &color)
{
    auto *item = new QTableWidgetItem;
    // No colour means no colour of this hue reaches the step's target on its background.
    if (color.color) {
        item->setText(u'#' + hexDigits(*color.color));
        item->setIcon(colorSwatch(toQColor(*color.color)));
    } else {
        item->setText(ScaleWindow::tr("none of this hue"));
    }
    return item;
}

QTableWidgetItem *ratioItem(const ScaleColor &color)
{
    return new QTableWidgetItem(color.color ? ratioText(color.ratio) + QStringLiteral(":1") : QString());
}

} // namespace

ScaleWindow::ScaleWindow(PageDocument &document, QWidget *owner)
    : QWidget(owner, Qt::Window), m_document(document), m_folder(QDir::homePath())
{
    setObjectName(QStringLiteral("frmScale"));
    setWindowTitle(tr("Generate Scale"));

    const auto field = [this](const char *name, const QString &text) {
        auto *edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        connect(edit, &QLineEdit::textChanged, this, &ScaleWindow::remake);
        return edit;
    };
    // The key starts as the document's colour code, the same text the Selected Colour button sets.
    m_key = field("txtScaleKey", m_document.colorCode());
    auto *selected = new QPushButton(tr("&Selected Colour"), this);
    selected->setObjectName(QStringLiteral("cmdScaleSelectedColor"));
    connect(selected, &QPushButton::clicked, this, &ScaleWindow::useSelectedColor);
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(m_key);
    keyRow->addWidget(selected);
    m_background = field("txtScaleBackground", u'#' + hexDigits(m_document.scheme().bg.color));
    m_darkBackground = field("txtScaleDarkBackground", QString());
    m_darkBackground->setPlaceholderText(tr("none: no dark variant"));
    m_steps = new QComboBox(this);
    m_steps->setObjectName(QStringLiteral("cboScaleSteps"));
    m_steps->addItem(tr("Twelve steps"), QStringLiteral("12"));
    m_steps->addItem(tr("Tailwind, 50 to 950"), QStringLiteral("tailwind"));
    // Empty data marks the choice that uses the ratios field; remake enables that field only for
    // it.
    m_steps->addItem(tr("The ratios below"), QString());
    connect(m_steps, &QComboBox::currentIndexChanged, this, &ScaleWindow::remake);
    m_ratios = field("txtScaleRatios", QStringLiteral("1.5, 3, 4.5, 7"));
    m_name = field("txtScaleName", QStringLiteral("scale"));

    auto *keyLabel = new QLabel(tr("&Key colour:"), this);
    keyLabel->setBuddy(m_key);
    auto *form = new QFormLayout;
    form->addRow(keyLabel, keyRow);
    form->addRow(tr("&Background:"), m_background);
    form->addRow(tr("&Dark background:"), m_darkBackground);
    form->addRow(tr("S&teps:"), m_steps);
    form->addRow(tr("&Ratios:"), m_ratios);
    form->addRow(tr("&Name:"), m_name);
    // Each field is named by its label for assistive technology.
    for (int row = 0; row < form->rowCount(); ++row) {
        auto *label = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        if (label && label->buddy()) {
            QString name = label->text();
            name.remove(u'&');
            // The label's text loses its '&' marks and the trailing colon: "&Key colour:" gives
            // "Key colour".
            label->buddy()->setAccessibleName(name.chopped(1));
        }
    }

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblScale"));
    m_table->setAccessibleName(tr("The scale"));
    m_table->setHorizontalHeaderLabels(
        {tr("Step"), tr("Target"), tr("Colour"), tr("Ratio"), tr("Dark variant"), tr("Ratio")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setIconSize(QSize(24, 16));
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblScaleMessage"));
    m_message->setWordWrap(true);

    // Each output button goes into m_outputs so that remake and showScale can switch them all
    // together.
    const auto output = [this](const char *name, const QString &caption, auto act) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, act);
        m_outputs.append(button);
        return button;
    };
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(output("cmdCopyScaleCss", tr("Copy &CSS"),
                              [this] { copy(scaleCss(*m_scale, m_name->text()), tr("custom properties")); }));
    buttons->addWidget(output("cmdCopyScaleTailwind", tr("Copy Tail&wind"),
                              [this] { copy(scaleTailwind(*m_scale, m_name->text()), tr("a Tailwind theme")); }));
    buttons->addWidget(output("cmdCopyScaleTokens", tr("Copy Design T&okens"), [this] {
        copy(QString::fromUtf8(scaleTokens(*m_scale, m_name->text())), tr("design tokens"));
    }));
    buttons->addWidget(output("cmdAddScaleColors", tr("&Add to Colors"), [this] { addNamedColors(); }));
    buttons->addWidget(output("cmdSaveScalePalette", tr("Save &Palette..."), [this] {
        QList<NamedColor> palette;
        for (const auto &[name, color] : namedColors())
            palette.append({name, color});
        // m_folder is passed by reference, so the next save opens where the last one went; it
        // starts at the home folder.
        exportPalette(palette, tr("Save Scale as Palette"), m_name->text(), m_folder, this);
    }));
    buttons->addStretch();
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    closeByKeyboard(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_table);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 44); // twelve steps show at once
    // The first scale is made when the window opens.
    remake();
}

void ScaleWindow::useSelectedColor()
{
    m_key->setText(m_document.colorCode());
}

// The scale is made again on a worker thread for every change of the input; only the newest is shown.
void ScaleWindow::remake()
{
    // Each call takes a new number, and only a finished job whose number still equals m_request is
    // shown. For example, typing "#3B" then "#3B8" starts jobs 1 and 2; if job 1 finishes later,
    // it is dropped.
    const quint64 request = ++m_request;
    for (QPushButton *button : std::as_const(m_outputs))
        button->setEnabled(false);
    m_ratios->setEnabled(m_steps->currentData().toString().isEmpty());
    const std::optional<Rgb> key = colorOf(m_key);
    const std::optional<Rgb> background = colorOf(m_background);
    const std::optional<Rgb> dark = colorOf(m_darkBackground);
    QString problem;
    QList<ScaleStep> steps;
    // The checks run in order, key, background, dark background, name and steps, and only the
    // first failure is reported. A dark background that is empty or only spaces passes.
    if (!key)
        problem = tr("The key colour is no colour: write it as CSS does, #3B82F6 or rebeccapurple.");
    else if (!background)
        problem = tr("The background is no colour: write it as CSS does, #FFFFFF or white.");
    else if (!m_darkBackground->text().trimmed().isEmpty() && !dark)
        problem = tr("The dark background is no colour: write it as CSS does, or leave it empty.");
    else if (!isScaleName(m_name->text()))
        problem = tr("The name must start with a letter and hold only letters, digits, - and _.");
    else if (const QString preset = m_steps->currentData().toString(); !preset.isEmpty()) {
        steps = scalePreset(preset);
    } else {
        const ScaleTargets targets = readScaleTargets(m_ratios->text());
        // The error text is empty when the ratios read well, so problem stays empty then.
        problem = targets.error;
        steps = targets.steps;
    }
    // On a problem the old table stays but the outputs stay disabled, so nothing is copied from a
    // scale that no longer matches the fields.
    if (!problem.isEmpty()) {
        m_message->setText(problem);
        return;
    }
    m_message->setText(tr("Making the scale..."));
    // The watcher is parented to the window and deletes itself when finished, stale jobs included.
    auto *making = new QFutureWatcher<ColorScale>(this);
    connect(making, &QFutureWatcherBase::finished, this, [this, making, request] {
        making->deleteLater();
        if (request == m_request)
            showScale(making->result());
    });
    // The key, backgrounds and steps are passed by value, so the worker never reads the fields.
    making->setFuture(QtConcurrent::run(buildColorScale, *key, *background, dark, steps));
}

void ScaleWindow::showScale(const ColorScale &scale)
{
    m_scale = scale;
    const bool dark = !scale.dark.isEmpty();
    // scale.light and, when present, scale.dark are read with the same row index as scale.steps.
    m_table->setRowCount(int(scale.steps.size()));
    for (int row = 0; row < scale.steps.size(); ++row) {
        m_table->setItem(row, StepColumn, new QTableWidgetItem(scale.steps[row].name));
        m_table->setItem(row, TargetColumn,
                         new QTableWidgetItem(formatCssNumber(scale.steps[row].target, 2) + QStringLiteral(":1")));
        m_table->setItem(row, LightColumn, colorItem(scale.light[row]));
        m_table->setItem(row, LightRatioColumn, ratioItem(scale.light[row]));
        m_table->setItem(row, DarkColumn, dark ? colorItem(scale.dark[row]) : new QTableWidgetItem);
        m_table->setItem(row, DarkRatioColumn, dark ? ratioItem(scale.dark[row]) : new QTableWidgetItem);
    }
    m_table->setColumnHidden(DarkColumn, !dark);
    m_table->setColumnHidden(DarkRatioColumn, !dark);
    m_table->resizeColumnsToContents();
    // Missing colours of both variants are counted: 2 light and 1 dark give 3 for %n.
    const auto missing =
        std::count_if(scale.light.cbegin(), scale.light.cend(), [](const ScaleColor &c) { return !c.color; }) +
        std::count_if(scale.dark.cbegin(), scale.dark.cend(), [](const ScaleColor &c) { return !c.color; });
    m_message->setText(
        missing ? tr("No colour of this hue reaches %n of the targets on its background.", nullptr, int(missing))
                : QString());
    for (QPushButton *button : std::as_const(m_outputs))
        button->setEnabled(true);
}

void ScaleWindow::copy(const QString &text, const QString &what)
{
    clipboardSetText(text);
    // This replaces any message about missing colours until the next scale is shown.
    m_message->setText(tr("The scale is on the clipboard as %1.").arg(what));
}

void ScaleWindow::addNamedColors()
{
    Q_EMIT namedColorsWanted(namedColors());
}

QList<std::pair<QString, Rgb>> ScaleWindow::namedColors() const
{
    QList<std::pair<QString, Rgb>> colors;
    // Names are "<name>-<step>", then "<name>-dark-<step>": name "scale" and step "500" give
    // "scale-500" and "scale-dark-500". Steps without a colour are skipped.
    for (qsizetype i = 0; i < m_scale->steps.size(); ++i) {
        if (m_scale->light[i].color)
            colors.append({m_name->text() + u'-' + m_scale->steps[i].name, *m_scale->light[i].color});
    }
    // The dark list is empty without a dark background, so no dark names are added.
    for (qsizetype i = 0; i < m_scale->dark.size(); ++i) {
        if (m_scale->dark[i].color)
            colors.append(
                {m_name->text() + QStringLiteral("-dark-") + m_scale->steps[i].name, *m_scale->dark[i].color});
    }
    return colors;
}
