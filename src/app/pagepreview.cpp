/*
 * Builds the preview's widgets on the main window's surface and keeps them in step with the
 * document. The constructor creates the page box, the background strip, the labels and the option
 * buttons, then wires the widgets' mouse signals to the press, move and release handlers and the
 * document's change signals to the show methods. A press selects an element in the document; a
 * drag runs from press to release and ends with the document dropping its colour on the element
 * under the pointer. The vision mode changes only the colours drawn, through shownColor, while the
 * document keeps the real ones.
 */
#include "pagepreview.h"
#include "platform/previewlabel.h"

#include "document/pagedocument.h"
#include "document/qtcolor.h"
#include "platform/systemcolors.h"
#include "platform/twips.h"

#include <QApplication>
#include <QPixmap>

// The surface is the Qt parent, so the preview is deleted with it; the document and the modifier
// keys are held by reference and must outlive it.
PagePreview::PagePreview(PageDocument &document, const ModifierKeys &modifiers, QWidget *surface)
    : QObject(surface), m_document(document), m_modifiers(modifiers)
{
    m_page = new PreviewBox(surface);
    m_page->setObjectName(QStringLiteral("PicBG"));
    m_page->setBackColor(Qt::white);
    m_page->setToolTip(tr("The page: click a line or the background to edit its colour, right-click for the "
                          "named colours, drag with Shift or the middle button to carry a colour"));

    // The strip is a child of the page, so it moves with it; it stays hidden until showPicture
    // finds a picture.
    m_strip = new PreviewBox(m_page);
    m_strip->setObjectName(QStringLiteral("picPreviewBGColor"));
    m_strip->setFrameStyle(QFrame::NoFrame);
    placeBackgroundStrip();
    m_strip->hide();

    // The labels are created after the strip, so among the page's children they stack above it and
    // the strip never covers their text.
    createLabels();

    connect(m_page->mouse(), &MouseSignals::pressed, this, &PagePreview::pagePressed);
    connect(m_page->mouse(), &MouseSignals::moved, this, &PagePreview::mouseMoved);
    // The button is dropped here because a release ends a move or a drag the same way for every
    // button.
    connect(m_page->mouse(), &MouseSignals::released, this,
            [this](Qt::MouseButton, const QPoint &at) { mouseReleased(at); });
    connect(m_page->mouse(), &MouseSignals::doubleClicked, this, &PagePreview::pictureRequested);
    connect(m_page, &PreviewBox::filesDropped, this, &PagePreview::filesDropped);
    m_page->setAcceptDrops(true);
    m_page->setCursor(Qt::PointingHandCursor);
    m_page->setFocusPolicy(Qt::ClickFocus);
    // The page stays the drag source until a press on a label changes it.
    m_dragSource = m_page;

    // The option buttons are children of the surface, not of the page, so they sit outside the
    // page box.
    createOptions(surface);

    connect(&m_document, &PageDocument::elementColorChanged, this, &PagePreview::showElementColor);
    connect(&m_document, &PageDocument::selectionChanged, this, &PagePreview::showSelection);
    connect(&m_document, &PageDocument::textBoldChanged, this, &PagePreview::showTextBold);
    connect(&m_document, &PageDocument::hoverStyleChanged, this, &PagePreview::showHoverStyle);
    connect(&m_document, &PageDocument::linksUnderlinedChanged, this, &PagePreview::showLinkUnderline);
    connect(&m_document, &PageDocument::pictureChanged, this, &PagePreview::showPicture);
    connect(&m_document, &PageDocument::previewFaceChanged, this, &PagePreview::showPreviewFace);
}

void PagePreview::createLabels()
{
    struct LabelLayout
    {
        Element element;
        const char *name;
        const char *caption;
        QColor color;
    };
    const LabelLayout labels[] = {
        {Element::Text, "LblText", QT_TR_NOOP("Text Color (ABCDEFGHIJKLMNOPQ)"), Qt::black},
        {Element::Link, "LblLink", QT_TR_NOOP("Link Color (ABCDEFGHIJKLMNOPQ)"), Qt::blue},
        {Element::Vlink, "LblVlink", QT_TR_NOOP("Visited Link Color (ABCDEFGHIJKL)"), Qt::magenta},
        {Element::Alink, "LblALink", QT_TR_NOOP("Active Link Color (ABCDEFGHIJKL)"), Qt::red},
        {Element::Hover, "lblHover", QT_TR_NOOP("Hover Color (ABCDEFGHIJKLMNOP)"), QColor(255, 128, 0)},
    };
    for (const LabelLayout &entry : labels) {
        // m_labels is indexed by the element's value, so these five elements must have values
        // below five; BG has no label.
        auto *label = m_labels[size_t(entry.element)] = new PreviewLabel(tr(entry.caption), m_page);
        label->setObjectName(QLatin1String(entry.name));
        label->setForeColor(entry.color);
        // Only the text line starts without an underline; showLinkUnderline and showHoverStyle
        // later set the links and the hover line from the document.
        label->setFontUnderline(entry.element != Element::Text);
        connect(label->mouse(), &MouseSignals::pressed, this,
                [this, element = entry.element](Qt::MouseButton button) { elementPressed(element, button); });
        connect(label->mouse(), &MouseSignals::moved, this, &PagePreview::mouseMoved);
        connect(label->mouse(), &MouseSignals::released, this,
                [this](Qt::MouseButton, const QPoint &at) { mouseReleased(at); });
    }
    PreviewLabel *hover = label(Element::Hover);
    hover->setToolTip(tr("The colour of a link under the pointer: double-click for its style"));
    hover->setBackColor(SystemColors::window());
    hover->setOpaque(true);
    // A click on the hover line refreshes with the hover element selected.
    connect(hover->mouse(), &MouseSignals::clicked, this, [this] {
        // A press on this label already runs elementPressed, which selects Hover, so select is
        // normally skipped here; refresh runs on every click.
        if (m_document.selectedElement() != Element::Hover)
            m_document.select(Element::Hover);
        m_document.refresh();
    });
    connect(hover->mouse(), &MouseSignals::doubleClicked, this, &PagePreview::hoverStyleRequested);
}

void PagePreview::createOptions(QWidget *surface)
{
    struct OptionLayout
    {
        Element element;
        const char *name;
        const char *accessibleName;
        const char *tip;
    };
    const OptionLayout options[] = {
        {Element::Text, "OptText", QT_TR_NOOP("Text"), QT_TR_NOOP("Edit the text colour")},
        {Element::Link, "OptLink", QT_TR_NOOP("Link"), QT_TR_NOOP("Edit the link colour")},
        {Element::Vlink, "OptVlink", QT_TR_NOOP("Visited link"), QT_TR_NOOP("Edit the visited link colour")},
        {Element::Alink, "OptALink", QT_TR_NOOP("Active link"), QT_TR_NOOP("Edit the active link colour")},
        {Element::Hover, "optHover", QT_TR_NOOP("Hover"), QT_TR_NOOP("Edit the hover colour")},
        {Element::BG, "OptBG", QT_TR_NOOP("Background"), QT_TR_NOOP("Edit the background colour")},
    };
    for (const OptionLayout &entry : options) {
        // m_options holds all six elements by value; each button joins m_group, which
        // showSelection asks for the button that is on.
        auto *option = m_options[size_t(entry.element)] = new OptionButton(m_group, surface);
        option->setObjectName(QLatin1String(entry.name));
        option->setAccessibleName(tr(entry.accessibleName));
        option->setToolTip(tr(entry.tip));
        connect(option, &OptionButton::switchedOn, this, [this, element = entry.element] {
            // While showSelection sets a button from the document, m_showingSelection is true, so
            // the document is not asked to select the same element again.
            if (!m_showingSelection)
                m_document.select(element);
        });
    }
}

PreviewBox *PagePreview::backgroundBox() const
{
    return m_document.hasPicture() ? m_strip : m_page;
}

PreviewLabel *PagePreview::label(Element element) const
{
    return element == Element::BG ? nullptr : m_labels[size_t(element)];
}

OptionButton *PagePreview::option(Element element) const
{
    return m_options[size_t(element)];
}

void PagePreview::placeBackgroundStrip()
{
    // The page may have grown since the picture was cut to size, so the tile is brought up to date
    // before the strip is placed.
    followPageSize();
    const QRect inside = m_page->contentsRect();
    // QRect::right() is left + width - 1: for contents spanning x 2..301 and a 9-pixel strip, the
    // left edge is 301 + 1 - 9 = 293, so the strip covers 293..301, flush with the right edge.
    m_strip->setGeometry(inside.right() + 1 - Twips::toPixels(135), inside.top(), Twips::toPixels(135),
                         inside.height());
}

void PagePreview::setVisionMode(VisionMode mode)
{
    // An unchanged mode returns early, which spares showPicture from converting the picture again.
    if (mode == m_visionMode)
        return;
    m_visionMode = mode;
    // BG is left out of this loop because showPicture sets the background colour in whichever box
    // currently shows it.
    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover})
        showElementColor(element);
    showHoverStyle();
    showPicture(); // the background colour too
}

QColor PagePreview::shownColor(const QColor &color) const
{
    if (m_visionMode == VisionMode::Normal)
        return color;
    // Other modes convert each colour to the core RGB type, simulate it and convert back.
    return toQColor(simulateVision(toRgb(color), m_visionMode));
}

void PagePreview::showElementColor(Element element)
{
    const QColor color = shownColor(m_document.elementColor(element));
    if (element == Element::BG)
        backgroundBox()->setBackColor(color);
    else
        label(element)->setForeColor(color);
    // The accessible name gives the document's real colour, not the simulated one drawn.
    nameElement(element);
}

// Assistive technology hears each line of the preview, and the page, as its role and colour.
void PagePreview::nameElement(Element element)
{
    static const char *const names[] = {
        QT_TR_NOOP("Text colour, %1"),        QT_TR_NOOP("Link colour, %1"),  QT_TR_NOOP("Visited link colour, %1"),
        QT_TR_NOOP("Active link colour, %1"), QT_TR_NOOP("Hover colour, %1"), QT_TR_NOOP("Background colour, %1"),
    };
    // names is indexed by the element's value, so its order must follow the elements; the assert
    // keeps the counts equal.
    static_assert(std::size(names) == std::size(AllElements));
    QWidget *shown = element == Element::BG ? static_cast<QWidget *>(m_page) : label(element);
    // QColor::name() gives "#rrggbb": the hover orange (255, 128, 0) becomes "#FF8000", read as
    // "Hover colour, #FF8000".
    const QString code = m_document.elementColor(element).name().toUpper();
    shown->setAccessibleName(tr(names[size_t(element)]).arg(code));
}

// The option buttons follow the selection; none is on while the document has none.
void PagePreview::showSelection()
{
    m_showingSelection = true;
    const std::optional<Element> selected = m_document.selectedElement();
    // With no selection, only the button that is on is turned off, because checking a button on is
    // how the group shows a choice.
    if (selected)
        option(*selected)->setChecked(true);
    else if (OptionButton *on = m_group.selected())
        on->setChecked(false);
    m_showingSelection = false;
    m_page->update();
}

void PagePreview::showTextBold()
{
    // Hover is left out: its weight comes from the hover style in showHoverStyle.
    for (Element element : {Element::Text, Element::Link, Element::Vlink, Element::Alink})
        label(element)->setFontBold(m_document.textBold());
}

void PagePreview::showLinkUnderline()
{
    // Text is never underlined here, and hover takes its underline from its own style.
    for (Element element : {Element::Link, Element::Vlink, Element::Alink})
        label(element)->setFontUnderline(m_document.linksUnderlined());
}

void PagePreview::showHoverStyle()
{
    const HoverStyle &style = m_document.hoverStyle();
    PreviewLabel *hover = label(Element::Hover);
    hover->setFontBold(style.bold);
    hover->setFontUnderline(style.underline);
    hover->setOpaque(style.hasBackground);
    hover->setBackColor(shownColor(SystemColors::orWindow(style.background)));
}

// The background colour moves with the picture: to the strip while one is shown, else to the
// whole page, so neither place shows a colour that the background has left meanwhile. The tiles
// start at the page's top-left corner, so only the part of the picture the page can show is
// turned into the tile, and simulated: a picture larger than the page is never converted whole,
// and any picture costs what the page's size costs.
void PagePreview::showPicture()
{
    const bool shown = m_document.hasPicture();
    QPixmap tile;
    // With no picture, the recorded size is empty, so nothing stale remains from an earlier
    // picture.
    m_pictureShown = {};
    if (shown) {
        const QImage &real = m_document.picture();
        // For an 800x600 picture on a page whose contents are 500x700, the tile holds 500x600 from
        // the top-left corner.
        m_pictureShown = real.size().boundedTo(m_page->contentsRect().size());
        // The whole image is used as it stands when it fits; a copy is made only when it must be
        // cut.
        QImage part = m_pictureShown == real.size() ? real : real.copy(QRect(QPoint(), m_pictureShown));
        if (m_visionMode != VisionMode::Normal) {
            // The 32-bit formats give one uint32_t per pixel with no row padding, so
            // simulateVision can treat the bits as width * height pixels; the count is multiplied
            // in size_t.
            part.convertTo(part.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            simulateVision(reinterpret_cast<uint32_t *>(part.bits()), size_t(part.width()) * size_t(part.height()),
                           m_visionMode);
        }
        tile = QPixmap::fromImage(std::move(part));
    }
    m_page->setTilePicture(tile);
    m_strip->setVisible(shown);
    // This runs after the strip's visibility is set, so with a picture the colour goes to the
    // strip and without one to the page.
    backgroundBox()->setBackColor(shownColor(m_document.elementColor(Element::BG)));
}

void PagePreview::followPageSize()
{
    if (!m_document.hasPicture())
        return;
    const QSize wanted = m_document.picture().size().boundedTo(m_page->contentsRect().size());
    // The tile is rebuilt only when the page has grown: with 500x600 shown and contents now 700
    // wide, an 800-wide picture wants 700x600 and is shown again; a shrinking page keeps the
    // larger tile.
    if (wanted.width() > m_pictureShown.width() || wanted.height() > m_pictureShown.height())
        showPicture();
}

void PagePreview::showPreviewFace()
{
    for (PreviewLabel *label : m_labels)
        label->setFontName(m_document.previewFace());
    m_page->update();
}

// Selecting the pressed element again, even when it is selected, keeps the drag colour equal to
// its current colour.
void PagePreview::elementPressed(Element element, Qt::MouseButton button)
{
    // The element is selected before the menu is asked for, so the menu acts on the pressed
    // element.
    m_document.select(element);
    if (button == Qt::RightButton)
        Q_EMIT colorsMenuRequested();
    // The drag source is set on every press, even when no drag begins.
    m_dragSource = label(element);
    if (button == Qt::MiddleButton || (button == Qt::LeftButton && m_modifiers.shift))
        beginDrag(m_dragSource);
}

void PagePreview::pagePressed(Qt::MouseButton button, const QPoint &globalPosition)
{
    m_document.select(Element::BG);
    if (button == Qt::RightButton)
        Q_EMIT colorsMenuRequested();
    // Shift is excluded so that a move and a colour drag never start from the same press.
    if (button == Qt::LeftButton && m_modifiers.ctrl && m_modifiers.alt && !m_modifiers.shift) {
        // The new place is not kept: the layouts put the page back in its own.
        m_moving = m_page;
        m_movedFrom = globalPosition;
    }
    if (button == Qt::MiddleButton || (button == Qt::LeftButton && m_modifiers.shift))
        beginDrag(m_page);
}

void PagePreview::beginDrag(QWidget *source)
{
    m_dragSource = source;
    // Qt keeps override cursors on a stack; pushing only once keeps it balanced with the single
    // restore in endDrag.
    if (!m_dragging)
        QApplication::setOverrideCursor(Qt::DragCopyCursor);
    m_dragging = true;
}

void PagePreview::endDrag()
{
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    m_dragging = false;
}

void PagePreview::mouseMoved(const QPoint &globalPosition)
{
    if (!m_moving)
        return;
    // The page moves by the pointer's change: at (10, 20) with the pointer going from (100, 100)
    // to (105, 98), it moves to (15, 18).
    m_moving->move(m_moving->pos() + globalPosition - m_movedFrom);
    m_movedFrom = globalPosition;
}

// A release ends a drag: over one of the six elements it drops the colour there, elsewhere it
// does nothing.
void PagePreview::mouseReleased(const QPoint &globalPosition)
{
    // Any release ends a Ctrl+Alt move, whether or not a drag was running.
    m_moving = nullptr;
    if (!m_dragging)
        return;
    endDrag();
    // target is read only when elementAt returns true.
    Element target;
    if (elementAt(globalPosition, target))
        m_document.dropColor(target);
}

bool PagePreview::elementAt(const QPoint &globalPosition, Element &element) const
{
    const QWidget *client = m_page->parentWidget();
    // childAt gives the deepest widget under the pointer; walking up through the parents maps the
    // strip, a child of the page, to BG, while a label, deeper than the page, matches first.
    for (const QWidget *under = client->childAt(client->mapFromGlobal(globalPosition)); under;
         under = under->parentWidget()) {
        for (Element candidate : AllElements) {
            const QWidget *shown = candidate == Element::BG ? static_cast<const QWidget *>(m_page) : label(candidate);
            if (under == shown && shown->isVisible()) {
                element = candidate;
                return true;
            }
        }
    }
    // Nothing matches outside the page, for example over the option buttons, which sit on the
    // surface.
    return false;
}
