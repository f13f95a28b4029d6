// The classic and the advanced layout of the main window. Classic is DefaultSize tall, which
// cuts off the body tag, and hides the element option buttons and labels; advanced is FullSize
// tall and shows them. The check mark of "Classic Mode" carries the layout.

#include "mainform.h"
#include "platform/previewlabel.h"

#include <QPushButton>

void MainForm::CmdFull_Click()
{
    const bool showElements = MnuDefaultSize->isChecked();
    if (showElements) {
        setHeight(FullSize);
        CmdFull->setText(QStringLiteral("<< Classic"));
    } else {
        setHeight(DefaultSize);
        CmdFull->setText(QStringLiteral("Advanced >>"));
    }
    for (QWidget *control : std::initializer_list<QWidget *>{OptLink, LblLink, OptVlink, LblVlink, OptText, LblText,
                                                             OptBG, OptALink, LblALink, optHover})
        control->setVisible(showElements);
    // The mini family has no room for the hover label.
    lblHover->setVisible(showElements && !MnuMiniMode->isChecked());

    MnuDefaultSize->setChecked(Height() == DefaultSize);
    MnuFullSize->setChecked(!MnuDefaultSize->isChecked());
    // The layout becomes the start-up layout, and the body tag shows in it; the preferences keep
    // this until they are saved or read back.
    SettingsRecord preferences = m_preferences.record();
    preferences.StartupClassic = MnuDefaultSize->isChecked();
    preferences.HideTagInAdvanced = 0;
    m_preferences.setForThisRun(preferences);
}

// Both menu items run the same toggle, whichever layout the window is in.
void MainForm::MnuDefaultSize_Click()
{
    CmdFull_Click();
}

void MainForm::MnuFullSize_Click()
{
    CmdFull_Click();
}
