#include "coloreditor.h"

#include "core/colorvalue.h"
#include "core/decimalfield.h"
#include "document/pagedocument.h"
#include "document/pagehistory.h"
#include "platform/commandbutton.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

QLabel *newLabel(const QString &caption, const char *name, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->resize(label->sizeHint());
    return label;
}

} // namespace

// Controls are created in the order the keyboard visits them.
ColorEditor::ColorEditor(PageDocument &document, PageHistory &history, QWidget *surface)
    : QObject(surface), m_document(document), m_history(history)
{
    // The frame of the colour-code panel lies under the controls it frames.
    m_panelFrame = newLabel(QString(), "lblBorder", surface);

    const char *captionNames[3] = {"lblRed", "lblGreen", "lblBlue"};
    const QString captions[3] = {tr("&Red"), tr("&Green"), tr("&Blue")};
    const char *barNames[3] = {"hsbRGB(0)", "hsbRGB(1)", "hsbRGB(2)"};
    // The bars' names for assistive technology; their captions change with the layout.
    const QString barAccessibleNames[3] = {tr("Red"), tr("Green"), tr("Blue")};
    const QString barTips[3] = {tr("Red, 0 to 255: drag, or use the arrow and Page keys"),
                                tr("Green, 0 to 255: drag, or use the arrow and Page keys"),
                                tr("Blue, 0 to 255: drag, or use the arrow and Page keys")};
    const QString fieldTips[3] = {tr("Red, 0 to 255"), tr("Green, 0 to 255"), tr("Blue, 0 to 255")};
    const char *fieldNames[3] = {"txtRed", "txtGreen", "txtBlue"};
    for (int i = 0; i < 3; ++i) {
        QLabel *caption = m_captions[size_t(i)] = newLabel(captions[i], captionNames[i], surface);

        QScrollBar *bar = m_bars[size_t(i)] = new HScrollBar(surface);
        bar->setObjectName(QLatin1String(barNames[i]));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        bar->setValue(255);
        bar->setFocusPolicy(Qt::TabFocus);
        bar->setAccessibleName(barAccessibleNames[i]);
        bar->setToolTip(barTips[i]);
        bar->installEventFilter(this);
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int value) { enterComponent(i, value); });

        TextBox *field = m_fields[size_t(i)] = new TextBox(surface);
        field->setObjectName(QLatin1String(fieldNames[i]));
        field->setMaxLength(3);
        field->setToolTip(fieldTips[i]);
        field->setText(QStringLiteral("00"));
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, i] { decimalFieldChanged(i); });
        caption->setBuddy(field);
    }

    m_pickButton = new CommandButton(tr("PICK"), surface);
    m_pickButton->setObjectName(QStringLiteral("cmdPickColor"));
    m_pickButton->setToolTip(tr("Choose the colour in the desktop's colour dialog"));

    const char *digitNames[3] = {"Red", "Green", "Blue"};
    const char *digitCaptionNames[3] = {"Label1", "Label2", "Label3"};
    const QString digitCaptions[3] = {tr("Red"), tr("Green"), tr("Blue")};
    for (int i = 0; i < 3; ++i) {
        m_hexCaptions[size_t(i)] = newLabel(digitCaptions[i], digitCaptionNames[i], surface);
        m_hexDigits[size_t(i)] = newLabel(QStringLiteral("00"), digitNames[i], surface);
    }

    m_hashLabel = newLabel(QStringLiteral("#"), "Label4", surface);
    m_hexField = new TextBox(surface);
    m_hexField->setObjectName(QStringLiteral("HTMLTAG"));
    m_hexField->setAccessibleName(tr("Color code"));
    m_hexField->setToolTip(tr("The colour's code: six hexadecimal digits"));
    m_hexField->setMaxLength(6);
    m_hexField->setText(QStringLiteral("AFAFAF"));
    // A white field whatever the desktop's colours, so its text is black on any palette.
    QPalette white = m_hexField->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    m_hexField->setPalette(white);
    m_hexField->installEventFilter(this);
    m_hashLabel->setBuddy(m_hexField);

    m_copyButton = new QPushButton(tr("&Copy"), surface);
    m_copyButton->setObjectName(QStringLiteral("CmdCopytoClipBrd"));
    m_copyButton->setToolTip(tr("Copy the colour code to the clipboard"));
    m_layoutButton = new QPushButton(tr("<< Classic"), surface);
    m_layoutButton->setObjectName(QStringLiteral("CmdFull"));

    connect(&m_document, &PageDocument::refreshed, this, &ColorEditor::showDocument);
}

bool ColorEditor::isPanelLabel(const QObject *object) const
{
    if (object == m_panelFrame || object == m_hashLabel)
        return true;
    for (int i = 0; i < 3; ++i) {
        if (object == m_hexDigits[size_t(i)] || object == m_hexCaptions[size_t(i)])
            return true;
    }
    return false;
}

QString ColorEditor::hexCode() const
{
    return m_hexField->text();
}

void ColorEditor::showHexCode(const QString &code)
{
    m_hexField->setText(code);
}

// A component the user enters is a step of the page's history, merged within its gesture; the
// document's own value coming back while the controls show it is not: opening a step there would
// cut an operation of several refreshes into several steps.
void ColorEditor::enterComponent(int channel, int value)
{
    std::optional<PageHistory::Step> step;
    if (!m_showing)
        step.emplace(m_history, QString(), PageHistory::Merge::WithinGesture);
    m_document.setComponent(channel, value);
}

// The field's value moves the colour; out of range, the field is clamped first, and its new text
// comes back here.
void ColorEditor::decimalFieldChanged(int channel)
{
    TextBox *field = m_fields[size_t(channel)];
    const DecimalEntry entry = readDecimalEntry(channel, field->text());
    if (entry.replaceText)
        field->setText(entry.text);
    else
        enterComponent(channel, entry.value);
}

// A press on a bar, a key pressed on it (not one repeated while held) and entering a field start a
// new gesture; the wheel goes on with the last one.
bool ColorEditor::startsGesture(QObject *watched, const QEvent *event) const
{
    const bool bar = std::find(m_bars.begin(), m_bars.end(), watched) != m_bars.end();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return bar;
    case QEvent::KeyPress:
        return bar && !static_cast<const QKeyEvent *>(event)->isAutoRepeat();
    case QEvent::FocusIn:
        return !bar;
    default:
        return false;
    }
}

bool ColorEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (startsGesture(watched, event))
        m_history.startGesture();
    if (event->type() != QEvent::KeyPress)
        return false;
    const TypedKey typed = typedCharacter(static_cast<QKeyEvent *>(event));
    if (typed.key == Qt::Key_unknown)
        return false;
    if (watched == m_hexField)
        return hexKeyPress(typed);
    for (TextBox *field : m_fields) {
        if (watched == field)
            return decimalKeyPress(field, typed);
    }
    return false;
}

// Digits overwrite the character after the caret; other keys go into the field as usual.
bool ColorEditor::decimalKeyPress(TextBox *field, TypedKey typed)
{
    if (!typed.typesCharacter() || typed.character < u'0' || typed.character > u'9')
        return false;
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    // A number typed from its first digit is a colour of its own.
    if (start == 0)
        m_history.startGesture();
    field->setSelection(start, 1);
    field->insert(QString(typed.character));
    return true;
}

// Only hexadecimal digits (in upper case) and Backspace reach the field; Enter completes the entry
// to six digits and gives that colour to the selected element.
bool ColorEditor::hexKeyPress(TypedKey typed)
{
    if (typed.key == Qt::Key_Return) {
        m_hexField->setText(completeHexEntry(m_hexField->text()));
        ColorValue colors;
        colors.setHtmlColor(m_hexField->text());
        m_history.startGesture();
        PageHistory::Step step(m_history, {});
        m_document.setEditedColor(QColor(colors.red(), colors.green(), colors.blue()));
        m_hexField->selectAll();
        return true;
    }
    if (typed.key == Qt::Key_Backspace)
        return false;
    const QChar upper = typed.character.toUpper();
    if (typed.typesCharacter() && ((upper >= u'0' && upper <= u'9') || (upper >= u'A' && upper <= u'F'))) {
        if (upper == typed.character)
            return false;
        m_hexField->insert(QString(upper));
    }
    return true;
}

// The refresh: the scroll bars and decimal fields show the colour being edited; the digits the
// selected element's colour, and the field its code.
void ColorEditor::showDocument()
{
    const QScopedValueRollback showing(m_showing, true);
    for (int i = 0; i < 3; ++i) {
        if (m_bars[size_t(i)]->value() != m_document.component(i))
            m_bars[size_t(i)]->setValue(m_document.component(i));
        m_fields[size_t(i)]->setText(QString::number(m_document.component(i)));
    }
    // The selected element's tag holds the colour being edited as "#RRGGBB".
    const QString tag = m_document.selectedTag();
    if (m_document.selectedElement()) {
        for (int i = 0; i < 3; ++i)
            m_hexDigits[size_t(i)]->setText(tag.mid(1 + 2 * i, 2));
    }
    m_hexField->setText(tag.right(6));
}
