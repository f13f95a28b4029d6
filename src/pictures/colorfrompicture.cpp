#include "getcolorpicform.h"
#include "pictureloader.h"

#include "app/mainform.h"
#include "core/colorvalue.h"
#include "platform/colornumber.h"
#include "platform/textbox.h"

#include <QScrollBar>

// A cancelled dialog or a file that is not a picture ends the command without a word; the
// sampler is then not shown.
void MainForm::MnuGetColorPicture_Click()
{
    GetColorPicForm &sampler = *FrmGetColorPic;
    sampler.CommonDialog1.DialogTitle = QStringLiteral("Get Color from Picture");
    sampler.CommonDialog1.Filter = QStringLiteral("All Files|*.*|All Picture Files|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico");
    sampler.CommonDialog1.FilterIndex = 2;
    if (!sampler.CommonDialog1.ShowOpen(this))
        return;
    const QImage picture = LoadPicture(sampler.CommonDialog1.FileName);
    if (!picture.isNull())
        sampler.ShowPicture(picture);
}

// The colour dialog opens on the colour being edited; a cancel changes nothing.
void MainForm::cmdPickColor_Click()
{
    CommonDialog1.Color = ColorNumber::fromRGB(hsbRGB[0]->value(), hsbRGB[1]->value(), hsbRGB[2]->value());
    CommonDialog1.Flags = 3;
    if (!CommonDialog1.ShowColor(this))
        return;
    int16_t red = 0, green = 0, blue = 0;
    HexToRGB(LongToHex(CommonDialog1.Color), red, green, blue);
    txtRed->setText(QString::number(red));
    txtGreen->setText(QString::number(green));
    txtBlue->setText(QString::number(blue));
}
