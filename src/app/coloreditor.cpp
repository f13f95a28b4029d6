#include "core/decimalfield.h"
#include "mainform.h"
#include "preview.h"
#include "previewlabel.h"

#include "core/colorvalue.h"
#include "platform/textbox.h"

#include <QScrollBar>

void MainForm::hsbRGB_Change(int)
{
    UpdatePreview(*this);
}

// The value of a decimal field moves its scroll bar; out of range, the field is clamped first
// (an emptied blue field counts as 0).
void MainForm::DecimalField_Change(int index)
{
    TextBox *field = decimalField(index);
    const double value = LeadingNumber(field->text());
    if (value > 255)
        field->setText(QStringLiteral("255"));
    else if (value < 0)
        field->setText(index == 2 ? QString() : QStringLiteral("0"));
    else
        hsbRGB[index]->setValue(RoundHalfEven(value));
}

// Digits overwrite the character after the caret; other keys go into the field as usual.
void MainForm::DecimalField_KeyPress(TextBox *field, int &keyAscii)
{
    if (keyAscii < '0' || keyAscii > '9')
        return;
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    field->setSelection(start, 1);
    field->insert(QString(QChar(keyAscii)));
    keyAscii = 0;
}

// Only hexadecimal digits and Backspace reach the field; Enter pads the entry on the right to
// six digits and gives that colour to the selected element.
void MainForm::HTMLTAG_KeyPress(int &keyAscii)
{
    keyAscii = QChar(keyAscii).toUpper().unicode();
    if (keyAscii == 13) {
        HTMLTAG->setText((HTMLTAG->text() + QStringLiteral("000000")).left(6));
        clsColors colors;
        colors.setHTMLColor(HTMLTAG->text());
        const int16_t red = colors.Red(), green = colors.Green(), blue = colors.Blue();
        txtRed->setText(QString::number(red));
        txtGreen->setText(QString::number(green));
        txtBlue->setText(QString::number(blue));
        HTMLTAG->selectAll();
    }
    const bool accepted = (keyAscii >= '0' && keyAscii <= '9') || (keyAscii >= 'A' && keyAscii <= 'F') || keyAscii == 8;
    if (!accepted)
        keyAscii = 0;
}

// Loads the element's colour onto the scroll bars. The colour is put aside first because each
// scroll bar that moves refreshes, and the refresh stores all three bars into the element.
void MainForm::SelectElement(Element element)
{
    const ElementColor &color = Scheme[element];
    tempred = color.Red;
    tempgreen = color.Green;
    tempblue = color.Blue;
    hsbRGB[0]->setValue(tempred);
    hsbRGB[1]->setValue(tempgreen);
    hsbRGB[2]->setValue(tempblue);
    PicBG->update();
}

void MainForm::SetElementColor(OptionButton *option, const QString &hex)
{
    option->setChecked(true);
    clsColors colors;
    colors.setHTMLColor(hex);
    const int16_t red = colors.Red(), green = colors.Green(), blue = colors.Blue();
    txtRed->setText(QString::number(red));
    txtGreen->setText(QString::number(green));
    txtBlue->setText(QString::number(blue));
}

// Shows every element with the colour stored for it: each is selected once, so that its preview
// control shows its colour and every tag is rebuilt. The background comes last and stays selected.
void MainForm::ShowSchemeElements()
{
    for (Element element :
         {Element::Hover, Element::Alink, Element::Vlink, Element::Link, Element::Text, Element::BG}) {
        const int before[3] = {hsbRGB[0]->value(), hsbRGB[1]->value(), hsbRGB[2]->value()};
        OptionButton *button = option(element);
        if (button->isChecked())
            SelectElement(element);
        else
            button->setChecked(true);
        if (before[0] == hsbRGB[0]->value() && before[1] == hsbRGB[1]->value() && before[2] == hsbRGB[2]->value())
            UpdatePreview(*this);
    }
    ShowBackgroundColor(*this);
}

void MainForm::lblHover_Click()
{
    optHover->setChecked(true);
    UpdatePreview(*this);
}

void ShowBackgroundColor(MainForm &window)
{
    window.hsbRGB[0]->setValue(window.Scheme.BG.Red);
    window.hsbRGB[1]->setValue(window.Scheme.BG.Green);
    window.hsbRGB[2]->setValue(window.Scheme.BG.Blue);
}
