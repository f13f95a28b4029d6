#pragma once

#include "platform/dialogs.h"
#include "platform/formref.h"
#include "platform/formsize.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

// The box of the sampler that shows the picture at its natural size, at the window's top-left
// corner. What it shows is opaque: a transparent part shows the window's own colour, and that is
// the colour it gives there.
class SamplerPicture : public QWidget
{
public:
    explicit SamplerPicture(QWidget *parent);

    const QImage &Picture() const { return m_picture; }
    // Takes the picture and the picture's size.
    void setPicture(const QImage &picture);
    // The colour number of the point (x, y), in twips from the top-left corner; -1 outside the picture.
    int32_t Point(int x, int y) const;

    // A move of the mouse with the buttons held as 1 (left), 2 (right) and 4 (middle) added up,
    // the modifiers (1 Shift, 2 Ctrl, 4 Alt) and the position in twips.
    std::function<void(int button, int shift, int x, int y)> MouseMove;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

// The sampler: a small window beside the main window showing a picture to take colours from.
// Moving the mouse over it with the left button alone held gives the colour under the pointer
// to the element selected on the main window. Esc hides it.
class GetColorPicForm : public QWidget
{
public:
    GetColorPicForm();

    // Shows a picture: the window takes the picture's size plus its frame and stands directly to
    // the right of the main window, level with its top, without blocking it.
    void ShowPicture(const QImage &picture);

    void Picture1_MouseMove(int button, int shift, int x, int y);
    void Form_KeyPress(int keyAscii);

    // Outer place and size in twips.
    int Left() const { return m_size.Left(); }
    int Top() const { return m_size.Top(); }
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }

    SamplerPicture *Picture1;
    CommonDialog CommonDialog1;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    FormSize m_size{this};
};

inline FormRef<GetColorPicForm> FrmGetColorPic;
