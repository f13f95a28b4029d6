/*
 * Two main-window commands that bring a colour in from outside: one hands picking from a picture
 * to the sampler, the other runs the colour dialog and writes its choice into the three decimal
 * fields.
 */
#include "core/colorvalue.h"
#include "mainform.h"
#include "platform/colornumber.h"
#include "platform/textbox.h"

#include <QScrollBar>

void MainForm::MnuGetColorPicture_Click()
{
    m_sampler->choosePicture();
}

// The colour dialog opens on the colour being edited; a cancel changes nothing.
void MainForm::cmdPickColor_Click()
{
    CommonDialog1.Color = ColorNumber::fromRGB(hsbRGB[0]->value(), hsbRGB[1]->value(), hsbRGB[2]->value());
    CommonDialog1.Flags = 3;
    if (!CommonDialog1.ShowColor(this))
        return;
    int16_t red = 0, green = 0, blue = 0;
    // The dialog's colour number passes through its hexadecimal form to the three components.
    HexToRGB(LongToHex(CommonDialog1.Color), red, green, blue);
    txtRed->setText(QString::number(red));
    txtGreen->setText(QString::number(green));
    txtBlue->setText(QString::number(blue));
}
