#pragma once

#include "core/colorvision.h"
#include "core/pagescheme.h"
#include "platform/optionbutton.h"

#include <QObject>
#include <QPoint>
#include <QUrl>

class PageDocument;
class PreviewBox;
class PreviewLabel;
class QWidget;

// The modifier keys held at the last key press in the main window, cleared at every key release.
struct ModifierKeys
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The page preview: the page's background (with the tiled picture and, beside it, a strip of the
// background colour), the five lines of text in their colours and the six option buttons that
// select an element. It follows the document and hands the user's presses and drags to it: a
// press selects its element, Shift with the left button (or the middle button) drags the
// selected colour onto another element.
class PagePreview : public QObject
{
    Q_OBJECT

public:
    PagePreview(PageDocument &document, const ModifierKeys &modifiers, QWidget *surface);

    PreviewBox *page() const { return m_page; }
    // The box that shows the background colour: the strip beside a picture, else the page.
    PreviewBox *backgroundBox() const;
    PreviewBox *backgroundStrip() const { return m_strip; }
    PreviewLabel *label(Element element) const; // nullptr for BG
    OptionButton *option(Element element) const;
    // Inside the page's frame, along its right edge; follows the page when it moves or resizes.
    void placeBackgroundStrip();
    // The control whose colour drag a release ends.
    QWidget *dragSource() const { return m_dragSource; }
    void setDragSource(QWidget *source) { m_dragSource = source; }
    // The preview draws the page (colours, hover background and picture) as a reader with this
    // colour vision sees it; the document keeps the real colours.
    VisionMode visionMode() const { return m_visionMode; }
    void setVisionMode(VisionMode mode);

Q_SIGNALS:
    // A right press on an element: the named colours are offered for it.
    void colorsMenuRequested();
    // A double click on the hover line.
    void hoverStyleRequested();
    // A double click on the page.
    void pictureRequested();
    // Files dropped onto the page from another program.
    void filesDropped(const QList<QUrl> &files);

private:
    void createLabels();
    void createOptions(QWidget *surface);
    void elementPressed(Element element, Qt::MouseButton button);
    void pagePressed(Qt::MouseButton button, const QPoint &globalPosition);
    void mouseMoved(const QPoint &globalPosition);
    void mouseReleased(const QPoint &globalPosition);
    void beginDrag(QWidget *source);
    void endDrag();
    bool elementAt(const QPoint &globalPosition, Element &element) const;

    void showElementColor(Element element);
    void nameElement(Element element);
    void showSelection();
    void showTextBold();
    void showHoverStyle();
    void showLinkUnderline();
    void showPicture();
    // Shows the picture again when the page has grown past the part of it shown.
    void followPageSize();
    void showPreviewFace();
    QColor shownColor(const QColor &color) const;

    PageDocument &m_document;
    const ModifierKeys &m_modifiers;
    PreviewBox *m_page = nullptr;
    PreviewBox *m_strip = nullptr;
    std::array<PreviewLabel *, 5> m_labels{};
    OptionGroup m_group;
    std::array<OptionButton *, 6> m_options{};
    QWidget *m_dragSource = nullptr;
    bool m_dragging = false;
    bool m_showingSelection = false;
    QWidget *m_moving = nullptr; // the control a Ctrl+Alt press moves
    QPoint m_movedFrom;
    VisionMode m_visionMode = VisionMode::Normal;
    QSize m_pictureShown; // the part of the picture the page's tile holds, from its top-left
};
