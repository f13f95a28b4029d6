/*
 * Holds the page's colours, its selection and the colour being edited, and turns edits into
 * element colours, tags and the body tag. Edits pass through setComponent or setEditedColor into
 * refresh, which stores the components into the selected element, rebuilds the body tag and
 * signals the views; select loads an element's colour back into the components. setElementColors
 * plays that sequence for a list but signals once at the end, and page and restorePage take and
 * put back the whole state for undo.
 */
#include "pagedocument.h"

#include "core/colorvalue.h"
#include "core/csscolor.h"
#include "core/webpath.h"
#include "document/qtcolor.h"

#include <QDir>

PageDocument::PageDocument(QObject *parent) : QObject(parent)
{
    // The scheme stays empty (black, without tags) until a default setting is loaded. The hover
    // starts underlined on the window colour.
    m_hover = {false, true, true, std::nullopt};
}

QColor PageDocument::elementColor(Element element) const
{
    const ElementColor &color = m_scheme[element];
    return toQColor(color.color);
}

void PageDocument::setComponent(int channel, int value)
{
    // An out-of-range value is clamped, so 300 becomes 255; a component that does not change skips
    // the refresh.
    value = std::clamp(value, 0, 255);
    if (m_edited[size_t(channel)] == value)
        return;
    m_edited[size_t(channel)] = value;
    refresh();
}

void PageDocument::setEditedColor(const QColor &color)
{
    const std::array<int, 3> edited{color.red(), color.green(), color.blue()};
    // The three components are compared together, so a change in any number of them refreshes only
    // once.
    if (edited == m_edited)
        return;
    m_edited = edited;
    refresh();
}

// The colour is held aside first: each component that moves refreshes, and the refresh stores
// all three components into the element.
void PageDocument::select(Element element)
{
    m_selected = element;
    m_held = elementColor(element);
    Q_EMIT selectionChanged();
    setComponent(0, m_held.red());
    setComponent(1, m_held.green());
    // Example: with (255,255,255) being edited, selecting an element of (0,0,255) makes red
    // refresh and store (0,255,255), then green refresh and store (0,0,255); blue is unchanged and
    // does nothing.
    setComponent(2, m_held.blue());
}

void PageDocument::clearSelection()
{
    if (!m_selected)
        return;
    m_selected.reset();
    Q_EMIT selectionChanged();
}

void PageDocument::setElementColor(Element element, const QString &hex)
{
    // Selecting only when needed avoids a second selectionChanged for the same element.
    if (m_selected != element)
        select(element);
    ColorValue colors;
    colors.setHtmlColor(hex);
    setEditedColor(QColor(colors.red(), colors.green(), colors.blue()));
}

void PageDocument::dropColor(Element target)
{
    // The colour is stored before select, so select, when it runs, loads the dropped colour as
    // both the held and the edited colour.
    m_scheme[target].color = toRgb(m_held);
    Q_EMIT elementColorChanged(target);
    if (m_selected != target)
        select(target);
    // This refresh runs even when select moved no component, so the body tag and the refreshed
    // signal follow the drop.
    refresh();
}

void PageDocument::showSchemeElements()
{
    for (Element element :
         {Element::Hover, Element::Alink, Element::Vlink, Element::Link, Element::Text, Element::BG}) {
        const std::array<int, 3> before = m_edited;
        select(element);
        // select refreshes only when a component moved; this refresh makes sure each element's tag
        // is rebuilt anyway.
        if (before == m_edited)
            refresh();
    }
    showBackgroundColor();
}

void PageDocument::showBackgroundColor()
{
    setEditedColor(elementColor(Element::BG));
}

QString PageDocument::pictureWebPath() const
{
    if (m_picturePath.isEmpty())
        return {};
    return relativeWebPath(m_webRoot, m_picturePath, QDir::separator(), QStringLiteral("/"));
}

void PageDocument::refresh()
{
    // The tag is cleared first and set again only when an element is selected.
    m_selectedTag.clear();
    if (m_selected) {
        storeEditedColor();
        Q_EMIT elementColorChanged(*m_selected);
    }
    m_bodyTag = ::bodyTag(m_scheme, backgroundAttribute(m_picturePath, m_webRoot, QDir::separator()));
    Q_EMIT refreshed();
}

void PageDocument::storeEditedColor()
{
    ElementColor &color = m_scheme[*m_selected];
    color.color = Rgb{m_edited[0], m_edited[1], m_edited[2]};
    ColorValue colors;
    colors.setRed(int16_t(m_edited[0]));
    colors.setGreen(int16_t(m_edited[1]));
    colors.setBlue(int16_t(m_edited[2]));
    // The tag is rebuilt from the components, not copied from any hex a caller gave.
    color.tag = u'#' + colors.htmlColor();
    m_selectedTag = color.tag;
    m_colorCode = color.tag;
}

// What select and setEditedColor do for each element, with the refreshes between them reduced to
// their lasting effect: a refresh stores the colour being edited into the selected element, and
// happens only where a component really changes.
void PageDocument::setElementColors(const QList<std::pair<Element, QString>> &colors)
{
    bool selectionMoved = false;
    QList<Element> stored;
    // Does what a refresh does, minus its signals and the body tag; stored lists each changed
    // element once, in the order of its first change.
    const auto moveEditedColor = [this, &stored](const std::array<int, 3> &color) {
        if (m_edited == color)
            return;
        m_edited = color;
        storeEditedColor();
        if (!stored.contains(*m_selected))
            stored.append(*m_selected);
    };
    for (const auto &[element, hex] : colors) {
        // Does what select does: the element's stored colour becomes both the held and the edited
        // colour.
        if (m_selected != element) {
            m_selected = element;
            m_held = elementColor(element);
            selectionMoved = true;
            moveEditedColor({m_held.red(), m_held.green(), m_held.blue()});
        }
        ColorValue parsed;
        parsed.setHtmlColor(hex);
        moveEditedColor({parsed.red(), parsed.green(), parsed.blue()});
    }
    // Each signal comes once, after all changes, where the step-by-step road would emit them
    // between the steps.
    if (selectionMoved)
        Q_EMIT selectionChanged();
    for (Element element : std::as_const(stored))
        Q_EMIT elementColorChanged(element);
    // When no component ever changed, no refresh would have run, so the body tag and refreshed are
    // left alone.
    if (stored.isEmpty())
        return;
    m_bodyTag = ::bodyTag(m_scheme, backgroundAttribute(m_picturePath, m_webRoot, QDir::separator()));
    Q_EMIT refreshed();
}

void PageDocument::loadElement(Element element, const QString &hex)
{
    ColorValue colors;
    colors.setHtmlColor(hex);
    ElementColor &color = m_scheme[element];
    // The tag keeps hex exactly as given and nothing is emitted; only the colour goes through
    // ColorValue's parsing.
    color.tag = u'#' + hex;
    color.color = Rgb{colors.red(), colors.green(), colors.blue()};
}

void PageDocument::setTextBold(bool bold)
{
    m_textBold = bold;
    Q_EMIT textBoldChanged();
}

void PageDocument::setHoverStyle(const HoverStyle &style)
{
    m_hover = style;
    Q_EMIT hoverStyleChanged();
}

void PageDocument::setPreviewFace(const QString &face)
{
    m_previewFace = face;
    Q_EMIT previewFaceChanged();
}

void PageDocument::setPicture(const QString &path, const QImage &picture)
{
    m_picturePath = path;
    m_picture = picture;
    Q_EMIT pictureChanged();
}

void PageDocument::clearPicture()
{
    setPicture({}, {});
}

bool PageDocument::Page::samePageAs(const Page &other) const
{
    for (Element element : AllElements) {
        // Only colours are compared, not tags, so a tag rewritten by a selection still counts as
        // the same page.
        if (scheme[element].color != other.scheme[element].color)
            return false;
    }
    return textBold == other.textBold && hover == other.hover && picturePath == other.picturePath &&
           picture.cacheKey() == other.picture.cacheKey() && colorScheme == other.colorScheme &&
           linksUnderlined == other.linksUnderlined;
}

bool PageDocument::Page::operator==(const Page &other) const
{
    return samePageAs(other) && scheme == other.scheme && bodyTag == other.bodyTag && selected == other.selected &&
           edited == other.edited && held == other.held && selectedTag == other.selectedTag;
}

PageDocument::Page PageDocument::page() const
{
    return {m_scheme,      m_selected, m_edited,  m_held,        m_textBold,    m_hover,
            m_picturePath, m_picture,  m_bodyTag, m_selectedTag, m_colorScheme, m_linksUnderlined};
}

void PageDocument::restorePage(const Page &page)
{
    // What moved is worked out before any field is overwritten, because each test compares with
    // the current state.
    const bool pictureMoved = page.picturePath != m_picturePath || page.picture.cacheKey() != m_picture.cacheKey();
    const bool boldMoved = page.textBold != m_textBold;
    const bool hoverMoved = !(page.hover == m_hover);
    m_scheme = page.scheme;
    m_selected = page.selected;
    m_edited = page.edited;
    m_held = page.held;
    m_textBold = page.textBold;
    m_hover = page.hover;
    m_picturePath = page.picturePath;
    m_picture = page.picture;
    m_bodyTag = page.bodyTag;
    m_selectedTag = page.selectedTag;
    const bool colorSchemeMoved = page.colorScheme != m_colorScheme;
    m_colorScheme = page.colorScheme;
    const bool underlineMoved = page.linksUnderlined != m_linksUnderlined;
    m_linksUnderlined = page.linksUnderlined;
    // An empty tag leaves the colour code at its last value, as a refresh with no selection does.
    if (!m_selectedTag.isEmpty())
        m_colorCode = m_selectedTag;
    if (colorSchemeMoved)
        Q_EMIT colorSchemeChanged();
    if (underlineMoved)
        Q_EMIT linksUnderlinedChanged();
    // Selection, every element colour and refreshed are always signalled; the other signals fire
    // only when their value moved.
    Q_EMIT selectionChanged();
    for (Element element : AllElements)
        Q_EMIT elementColorChanged(element);
    if (boldMoved)
        Q_EMIT textBoldChanged();
    if (hoverMoved)
        Q_EMIT hoverStyleChanged();
    if (pictureMoved)
        Q_EMIT pictureChanged();
    Q_EMIT refreshed();
}

void PageDocument::setLinksUnderlined(bool underlined)
{
    if (underlined == m_linksUnderlined)
        return;
    m_linksUnderlined = underlined;
    Q_EMIT linksUnderlinedChanged();
}

void PageDocument::showColorScheme(ColorScheme scheme)
{
    if (scheme == m_colorScheme)
        return;
    m_colorScheme = scheme;
    Q_EMIT colorSchemeChanged();
}

void PageDocument::applyReading(const SchemeReading &reading)
{
    QList<std::pair<Element, QString>> found;
    for (Element element : AllElements) {
        if (const std::optional<Rgb> color = reading.color(element))
            found.append({element, hexDigits(*color)});
    }
    // The last element found, in AllElements order, ends up selected.
    setElementColors(found);
    if (reading.hover)
        setHoverStyle(m_hover.withRule(*reading.hover));
    // Only the link role's underline reading decides whether all links are underlined; when there
    // is no reading, the setting stays as it is.
    if (const std::optional<bool> underlined = reading.underline[size_t(Element::Link)])
        setLinksUnderlined(*underlined);
}
