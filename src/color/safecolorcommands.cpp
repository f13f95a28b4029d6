#include "core/safecolor.h"
#include "safepalette.h"

#include "app/mainform.h"
#include "pictures/getcolorpicform.h"
#include "platform/textbox.h"

#include <QScrollBar>

// All three components are read before the first field moves its scroll bar; a component that
// is safe already leaves its field, and so the element, as it is.
void MainForm::mnuMakeSafeColor_Click()
{
    const int red = hsbRGB[0]->value(), green = hsbRGB[1]->value(), blue = hsbRGB[2]->value();
    txtRed->setText(QString::number(SafeValue(uint8_t(red))));
    txtGreen->setText(QString::number(SafeValue(uint8_t(green))));
    txtBlue->setText(QString::number(SafeValue(uint8_t(blue))));
}

// Ends with the background selected and its safe colour on the editor.
void MainForm::mnuMakeSchemeSafe_Click()
{
    for (OptionButton *button : {OptText, OptLink, OptVlink, OptALink, optHover, OptBG}) {
        button->setChecked(true);
        mnuMakeSafeColor_Click();
    }
}

void MainForm::mnuFilePickSafeColor_Click()
{
    FrmGetColorPic->ShowPicture(SafeColorsPicture());
}
