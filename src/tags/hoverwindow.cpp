#include "hoverwindow.h"

#include "document/pagedocument.h"
#include "document/qtcolor.h"
#include "platform/closekeys.h"
#include "platform/dialogs.h"
#include "platform/previewlabel.h"
#include "platform/systemcolors.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

HoverWindow::HoverWindow(PageDocument &document, QWidget *owner)
    : m_document(document), m_owner(owner), m_pageColor(SystemColors::buttonFace())
{
    setObjectName(QStringLiteral("frmHover"));
    closeByKeyboard(this, [this] { hide(); }); // as OK does: the style is applied as it is chosen
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Advanced Hover Color Settings"));
    Twips::useLayoutFont(this);

    m_sample = new PreviewLabel(tr("Sample Hover Color Preview"), this);
    m_sample->setFixedSizeAlignment(Qt::AlignCenter);
    m_sample->setObjectName(QStringLiteral("lblPreview"));
    m_sample->setFontUnderline(true);
    Twips::place(m_sample, 120, 120, 3660, 450);
    connect(m_sample->mouse(), &MouseSignals::pressed, this, &HoverWindow::pressSample);

    m_backColorButton = new QPushButton(tr("Background"), this);
    m_backColorButton->setObjectName(QStringLiteral("cmdSelectBackColor"));
    Twips::place(m_backColorButton, 120, 720, 1335, 375);

    // The controls over the window's page colour keep the system's colour behind their text, so
    // that it stays readable on any page.
    m_useBackColor = new QCheckBox(this);
    m_useBackColor->setObjectName(QStringLiteral("chkUseBGColor"));
    m_useBackColor->setAccessibleName(tr("Use background colour"));
    m_useBackColor->setAutoFillBackground(true);
    Twips::place(m_useBackColor, 1530, 780, 255, 255);

    m_settingsFrame = new QGroupBox(tr("Hover Settings"), this);
    m_settingsFrame->setObjectName(QStringLiteral("Frame1"));
    m_settingsFrame->setAutoFillBackground(true);
    Twips::place(m_settingsFrame, 1950, 630, 1830, 945);
    m_bold = new QCheckBox(tr("&Bold"), m_settingsFrame);
    m_bold->setObjectName(QStringLiteral("chkBold"));
    Twips::place(m_bold, 150, 285, 1500, 255);
    m_underline = new QCheckBox(tr("&Underlined"), m_settingsFrame);
    m_underline->setObjectName(QStringLiteral("chkUnderline"));
    m_underline->setChecked(true); // as the sample starts
    Twips::place(m_underline, 150, 585, 1500, 255);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    m_okButton->setDefault(true);
    Twips::place(m_okButton, 120, 1200, 1335, 375);

    m_size.setSize(3990, 2070);

    connect(m_bold, &QCheckBox::toggled, this, &HoverWindow::applyBold);
    connect(m_underline, &QCheckBox::toggled, this, &HoverWindow::applyUnderline);
    connect(m_useBackColor, &QCheckBox::toggled, this, &HoverWindow::applyBackground);
    connect(m_backColorButton, &QPushButton::clicked, this, &HoverWindow::chooseBackColor);
    connect(m_okButton, &QPushButton::clicked, this, &HoverWindow::hide);
    connect(&m_document, &PageDocument::refreshed, this, &HoverWindow::followDocument);
}

void HoverWindow::setPageColor(const QColor &color)
{
    if (color != m_pageColor) {
        m_pageColor = color;
        update();
    }
}

void HoverWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_pageColor);
}

// The owner's outer width in twips is its client width and the frame allowance: every window's
// width is a whole number of pixels in twips, so this is the width it was given.
void HoverWindow::display()
{
    if (m_owner) {
        const QRect frame = m_owner->frameGeometry();
        m_size.move(Twips::fromPixels(frame.x()) + Twips::fromPixels(m_owner->width()) + Twips::FrameWidth,
                    Twips::fromPixels(frame.y()));
    }
    if (const QString face = m_document.previewFace(); !face.isEmpty())
        m_sample->setFontName(face);
    loadFromDocument();
    if (isVisible())
        raise();
    show();
    activateWindow();
}

// While it shows, the window follows the hover and the background colour as they are edited.
void HoverWindow::followDocument()
{
    const std::optional<Element> selected = m_document.selectedElement();
    if (isVisible() && (selected == Element::BG || selected == Element::Hover))
        loadFromDocument();
}

// Setting the check boxes runs their handlers, which bring the sample up to date. They must not
// write the window's half-loaded settings back to the document meanwhile: the hover style may have
// changed all at once (a reset of the default setting) while the window was open.
void HoverWindow::loadFromDocument()
{
    const HoverStyle &hover = m_document.hoverStyle();
    m_loading = true;
    m_useBackColor->setChecked(hover.hasBackground);
    setPageColor(m_document.elementColor(Element::BG));
    m_sample->setForeColor(m_document.elementColor(Element::Hover));
    setSampleBackColor(hover.background);
    m_underline->setChecked(hover.underline);
    m_bold->setChecked(hover.bold);
    m_loading = false;
}

// A hidden window keeps its changes to itself.
void HoverWindow::writeToDocument()
{
    if (!isVisible() || m_loading)
        return;
    m_document.setHoverStyle(
        {m_bold->isChecked(), m_underline->isChecked(), m_useBackColor->isChecked(), m_sampleBackColor});
}

void HoverWindow::applyBold()
{
    m_sample->setFontBold(m_bold->isChecked());
    writeToDocument();
}

void HoverWindow::applyUnderline()
{
    m_sample->setFontUnderline(m_underline->isChecked());
    writeToDocument();
}

void HoverWindow::applyBackground()
{
    m_sample->setOpaque(m_useBackColor->isChecked());
    setSampleBackColor(m_rememberedColor);
    writeToDocument();
}

// The dialog opens on the sample's colour with its custom-colour part open; a cancel leaves
// everything, the remembered colour included, as it was.
void HoverWindow::chooseBackColor()
{
    const std::optional<QColor> chosen = chooseColor(m_sample->backColor(), this);
    if (!chosen)
        return;
    m_rememberedColor = toRgb(*chosen);
    m_useBackColor->setChecked(true);
    setSampleBackColor(m_rememberedColor);
    writeToDocument();
}

// The hover style keeps the window colour as the window colour; the sample shows the colour it
// stands for on this desktop.
void HoverWindow::setSampleBackColor(const std::optional<Rgb> &color)
{
    m_sampleBackColor = color;
    m_sample->setBackColor(SystemColors::orWindow(color));
}

// A press on the sample selects the hover element; what the press asks of the main window (the
// named colours, the end of a colour drag) goes to the window that connects to it. It begins no
// colour drag.
void HoverWindow::pressSample(Qt::MouseButton button)
{
    if (m_document.selectedElement() != Element::Hover)
        m_document.select(Element::Hover);
    Q_EMIT samplePressed(button);
}
