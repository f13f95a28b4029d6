#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The program's message boxes, titled with the program's name. Yes and No come with the stop icon.
enum class MsgBoxButtons { Ok, YesNo };
enum class MsgBoxResult { Ok, Yes, No };
MsgBoxResult MsgBox(const QString &text, MsgBoxButtons buttons = MsgBoxButtons::Ok, QWidget *owner = nullptr);

// A text prompt; the typed text, or an empty text when the user cancels.
QString InputBox(const QString &prompt, const QString &title, const QString &defaultText = {},
                 QWidget *owner = nullptr);

// The file, colour and help dialogs a window keeps, with the values they take and give back.
// Each Show... returns true when the user confirmed; a cancel changes none of the values.
class CommonDialog
{
public:
    QString InitDir;
    QString DialogTitle;
    QString Filter; // description and patterns, alternating, separated by "|"; patterns by ";"
    int FilterIndex = 1;
    QString FileName;
    int32_t Color = 0; // red in the low byte
    int Flags = 0;
    QString HelpFile;
    int HelpCommand = 0;

    bool ShowOpen(QWidget *owner);
    bool ShowColor(QWidget *owner);
    void ShowHelp(QWidget *owner);
};

// The file dialog's filter in Qt's form: "Pictures|*.gif;*.jpg" gives "Pictures (*.gif *.jpg)",
// and "All Files|*.*" gives "All Files (*)".
QStringList QtNameFilters(const QString &filter);
