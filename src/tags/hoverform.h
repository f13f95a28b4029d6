#pragma once

#include "platform/dialogs.h"
#include "platform/formref.h"
#include "platform/formsize.h"

#include <QDialog>
#include <cstdint>

class PreviewLabel;
class QCheckBox;
class QGroupBox;
class QPushButton;

// "Advanced Hover Color Settings": edits the hover style that the main window's hover label
// holds (bold, underlined, an optional background colour) on a sample drawn over the page's
// background colour. Every change takes effect on the hover label at once; OK only hides the
// window. The colour dialog's colour is the remembered background colour, which the window keeps
// while it is hidden and loses with its close box.
class HoverForm : public QDialog
{
public:
    HoverForm();

    // Places the window at the right of the main window, loads it from the hover label and shows
    // it without blocking the main window.
    void Display();
    // Copies the hover style and the page's background colour from the main window.
    void Update();
    // Copies the window's settings to the hover label; does nothing while the window is hidden.
    void UpdateMainForm();

    void chkBold_Click();
    void chkUnderline_Click();
    void chkUseBGColor_Click();
    void cmdSelectBackColor_Click();
    void cmdOK_Click();
    void lblPreview_MouseDown(int button);

    // The window's background colour (a colour number): the page's background colour.
    int32_t BackColor() const { return m_backColor; }
    void setBackColor(int32_t color);

    // Outer place and size in twips.
    int Left() const { return m_size.Left(); }
    int Top() const { return m_size.Top(); }
    int Width() const { return m_size.Width(); }
    int Height() const { return m_size.Height(); }

    PreviewLabel *lblPreview; // the sample, centred
    QPushButton *cmdSelectBackColor;
    QCheckBox *chkUseBGColor;
    QGroupBox *Frame1;
    QCheckBox *chkBold;
    QCheckBox *chkUnderline;
    QPushButton *cmdOK;
    CommonDialog CommonDialog1; // its Color is the remembered background colour

protected:
    void paintEvent(QPaintEvent *event) override;
    // Escape hides the window as OK does: there is nothing to cancel.
    void reject() override { cmdOK_Click(); }

private:
    FormSize m_size{this};
    int32_t m_backColor;
    bool m_loading = false;
};

inline FormRef<HoverForm> frmHover;
