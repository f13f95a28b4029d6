#pragma once

class QWidget;

// The outer size of a window in twips, kept exactly as it was given so that layouts can compare
// it with their own heights, and turned into the window's pixel size: the client area is
// FrameWidth narrower and FrameHeight lower than the outer size, and MenuBarHeight lower again
// while the window's menu bar shows.
class TwipsGeometry
{
public:
    explicit TwipsGeometry(QWidget *window) : m_window(window) {}

    int outerWidth() const { return m_width; }
    int outerHeight() const { return m_height; }
    void setSize(int width, int height, int menuBarPixels = 0);

    // The outer left and top edges on the screen, in twips.
    int left() const;
    int top() const;
    void move(int left, int top);

private:
    QWidget *m_window;
    int m_width = 0;
    int m_height = 0;
};
