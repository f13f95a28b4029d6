#include "preview.h"
#include "mainform.h"
#include "previewlabel.h"

#include "platform/colornumber.h"
#include "platform/textbox.h"
#include "tags/hoverform.h"

#include <QDir>
#include <QLabel>
#include <QScrollBar>

namespace {

int32_t scrollBarColor(const MainForm &window)
{
    return ColorNumber::fromRGB(window.hsbRGB[0]->value(), window.hsbRGB[1]->value(), window.hsbRGB[2]->value());
}

void storeScrollBars(MainForm &window, Element element)
{
    ElementColor &color = window.Scheme[element];
    color.Red = window.hsbRGB[0]->value();
    color.Green = window.hsbRGB[1]->value();
    color.Blue = window.hsbRGB[2]->value();
}

// The colour routine of Text, Link, Vlink, Alink and Hover: the label shows the colour.
void ApplyLabelColor(MainForm &window, Element element)
{
    window.label(element)->setForeColor(scrollBarColor(window));
    storeScrollBars(window, element);
    ShowHexDigits(window);
}

// Beside a background picture the background colour shows in the narrow box at the preview's
// right edge, otherwise in the whole preview.
void ApplyBGColor(MainForm &window)
{
    window.Pic = window.PictureShown ? window.picPreviewBGColor : window.PicBG;
    window.Pic->setBackColor(scrollBarColor(window));
    storeScrollBars(window, Element::BG);
    ShowHexDigits(window);
}

QString twoHexDigits(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

void ShowHexDigits(MainForm &window)
{
    window.Red->setText(twoHexDigits(window.hsbRGB[0]->value()));
    window.Green->setText(twoHexDigits(window.hsbRGB[1]->value()));
    window.Blue->setText(twoHexDigits(window.hsbRGB[2]->value()));
}

void UpdatePreview(MainForm &window)
{
    window.txtRed->setText(QString::number(window.hsbRGB[0]->value()));
    window.txtGreen->setText(QString::number(window.hsbRGB[1]->value()));
    window.txtBlue->setText(QString::number(window.hsbRGB[2]->value()));

    QString selectedTag;
    Element element;
    if (window.selectedElement(element)) {
        if (element == Element::BG)
            ApplyBGColor(window);
        else
            ApplyLabelColor(window, element);
        ElementColor &color = window.Scheme[element];
        color.Tag = u'#' + window.Red->text() + window.Green->text() + window.Blue->text();
        selectedTag = color.Tag;
        // The hover window shows the hover colour over the page's background while it is open.
        if ((element == Element::BG || element == Element::Hover) && frmHover.isLoaded() && frmHover->isVisible())
            frmHover->Update();
    }

    const QString background = BackgroundAttribute(window.CommonDialog1.FileName, window.webRoot(), QDir::separator());
    window.HTMLTAG->setText(selectedTag.right(6));
    window.TxtBodyTag->setText(BodyTag(window.Scheme, background));
}
