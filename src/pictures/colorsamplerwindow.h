#pragma once

#include "platform/twipsgeometry.h"

#include <QRect>
#include <QWidget>

class PageDocument;
class QScrollArea;
class SamplerPicture;

// The sampler: a small window beside its owner showing a picture to take colours from. Moving
// the mouse over it with the left button alone held gives the colour under the pointer to the
// colour being edited. Esc hides it and brings the owner forward.
class ColorSamplerWindow : public QWidget
{
    Q_OBJECT

public:
    ColorSamplerWindow(PageDocument &document, QWidget *owner);

    // Asks for a picture file, the dialog starting in folder, and shows it. A cancelled dialog or a
    // file that is not a picture ends the command without a word; the window is then not shown.
    void choosePicture(const QString &folder);
    // Shows a picture: the window takes the picture's size plus its frame (no more than the
    // screen has room for right of and below its place; a larger picture scrolls) and stands
    // directly to the right of its owner, level with its top, without blocking it. The window has no title
    // text; name is what assistive technology calls it.
    void showPicture(const QImage &picture, const QString &name);

    // Outer place and size in twips.
    QRect twipsGeometry() const;

private:
    static int room(int screenStart, int screenLength, int start);
    void takeColor(const QColor &color);
    void returnToOwner();

    PageDocument &m_document;
    QWidget *m_owner;
    QScrollArea *m_view;
    SamplerPicture *m_picture;
    TwipsGeometry m_size{this};
};
