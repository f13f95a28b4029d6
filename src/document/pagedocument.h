#pragma once

#include "core/hoverstyle.h"
#include "core/pagescheme.h"
#include "core/schemereader.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <array>
#include <optional>
#include <utility>

// The page being edited: the six element colours with their tags, the element selected for
// editing, the colour being edited (three components 0 to 255, which the scroll bars show), the
// text's bold, the hover style and the background picture. Windows are views of it: they change it
// through its operations and follow its signals.
//
// Every operation runs the editing road in the order the program has always kept: a component that
// really changes refreshes at once (storing the colour being edited into the selected element and
// rebuilding its tag), and a component set to the value it has does nothing. Signals are emitted
// synchronously, nested inside the operation that causes them.
class PageDocument : public QObject
{
    Q_OBJECT

public:
    explicit PageDocument(QObject *parent = nullptr);

    const PageScheme &scheme() const { return m_scheme; }
    QColor elementColor(Element element) const;
    std::optional<Element> selectedElement() const { return m_selected; }
    // The colour being edited, and one of its components (0 red, 1 green, 2 blue).
    QColor editedColor() const { return QColor(m_edited[0], m_edited[1], m_edited[2]); }
    int component(int channel) const { return m_edited[size_t(channel)]; }
    // The colour the last selection loaded: the colour a drag carries.
    QColor heldColor() const { return m_held; }

    // The editing road.
    // One component of the colour being edited; refreshes when it changes.
    void setComponent(int channel, int value);
    // All three components at once; refreshes once when any of them changes.
    void setEditedColor(const QColor &color);
    // Selects an element (again, if it is selected) and loads its colour onto the colour being edited.
    void select(Element element);
    // Switches the selection off; the next refreshes store nothing.
    void clearSelection();
    // Selects the element unless it is selected already, then gives it the colour written as six
    // hexadecimal digits (as a named colour or scheme gives it).
    void setElementColor(Element element, const QString &hex);
    // Gives each element its colour written as six hexadecimal digits, in the order given, ending
    // exactly where setElementColor for each in turn would (colours, tags, selection, held colour,
    // body tag), but with one refresh at the end: how a scheme or a pasted page is applied.
    void setElementColors(const QList<std::pair<Element, QString>> &colors);
    // The colours a reading found, given as setElementColors gives them (in the order of
    // AllElements, the background last), the look of the hover rule it found, and whether the
    // links are underlined where it says.
    void applyReading(const SchemeReading &reading);
    // The target of a colour drag takes the held colour, is selected and refreshed.
    void dropColor(Element target);
    // Selects every element once, the background last, so that every tag is rebuilt from its
    // colour; then shows the background colour.
    void showSchemeElements();
    // Sets the colour being edited to the background colour.
    void showBackgroundColor();
    // Stores the colour being edited into the selected element, rebuilds its tag and the body tag.
    void refresh();

    // An element's colour and tag as a stored scheme gives them, without refreshing: the tag keeps
    // the digits as written until the element is next refreshed.
    void loadElement(Element element, const QString &hex);

    // The text's bold (every preview label) and the hover style.
    bool textBold() const { return m_textBold; }
    void setTextBold(bool bold);
    const HoverStyle &hoverStyle() const { return m_hover; }
    void setHoverStyle(const HoverStyle &style);

    // Whether the page's links (link, visited and active) are underlined, as a browser underlines
    // them unless the page says otherwise; the hover follows its own style.
    bool linksUnderlined() const { return m_linksUnderlined; }
    void setLinksUnderlined(bool underlined);

    // Which of an open style sheet's colour schemes the page shows and edits; light without one.
    ColorScheme colorScheme() const { return m_colorScheme; }
    void showColorScheme(ColorScheme scheme);

    // The font face the preview shows the page's text in.
    QString previewFace() const { return m_previewFace; }
    void setPreviewFace(const QString &face);

    // The background picture tiled in the preview: its file and its pixels; an empty path and a
    // null image while there is none.
    QString picturePath() const { return m_picturePath; }
    const QImage &picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    void setPicture(const QString &path, const QImage &picture);
    void clearPicture();

    // The web site's root directory, the base of the picture's path in the body tag. The body tag
    // follows it at the next refresh.
    void setWebRoot(const QString &root) { m_webRoot = root; }
    // The picture's path relative to the web site's root, "/" between folders; empty without one.
    QString pictureWebPath() const;
    // Everything undo brings back: what the author gets (colours, tags as written, the body tag
    // byte for byte, bold, hover style, picture) and where the editing stood (the selected
    // element, the colour being edited and the colour a drag carries).
    struct Page
    {
        PageScheme scheme;
        std::optional<Element> selected;
        std::array<int, 3> edited{};
        QColor held;
        bool textBold = false;
        HoverStyle hover;
        QString picturePath;
        QImage picture;
        QString bodyTag;
        QString selectedTag;
        ColorScheme colorScheme = ColorScheme::Light;
        bool linksUnderlined = true;

        // The same colours, bold, hover style and picture: where the editing stood may differ, and
        // so may the tags' spelling, which selecting an element rewrites in capitals.
        bool samePageAs(const Page &other) const;
        // Everything the same, the picture's pixels compared by identity.
        bool operator==(const Page &other) const;
    };
    Page page() const;
    // Puts everything back as it was and tells the views, as one refresh does.
    void restorePage(const Page &page);

    // The body tag as the last refresh built it.
    QString bodyTag() const { return m_bodyTag; }
    // The selected element's tag as the last refresh left it; empty with no element selected.
    QString selectedTag() const { return m_selectedTag; }
    // The colour code the editor shows and Copy copies: the tag of the element selected at the
    // last refresh that had one ("#000000" before any).
    QString colorCode() const { return m_colorCode; }

Q_SIGNALS:
    // An element is selected (also again), or none is.
    void selectionChanged();
    // An element's stored colour has been set.
    void elementColorChanged(Element element);
    // A refresh has run: the colour being edited, the tags and the body tag are current.
    void refreshed();
    void textBoldChanged();
    void hoverStyleChanged();
    void pictureChanged();
    void previewFaceChanged();
    void colorSchemeChanged();
    void linksUnderlinedChanged();

private:
    // Stores the colour being edited into the selected element and rebuilds its tag, as a refresh
    // does before it rebuilds the body tag.
    void storeEditedColor();

    PageScheme m_scheme;
    std::optional<Element> m_selected;
    std::array<int, 3> m_edited{255, 255, 255};
    QColor m_held;
    bool m_textBold = false;
    HoverStyle m_hover;
    QString m_picturePath;
    QImage m_picture;
    QString m_previewFace;
    QString m_webRoot;
    QString m_bodyTag;
    QString m_selectedTag;
    QString m_colorCode = QStringLiteral("#000000");
    ColorScheme m_colorScheme = ColorScheme::Light;
    bool m_linksUnderlined = true;
};
