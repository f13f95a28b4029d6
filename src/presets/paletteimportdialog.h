#pragma once

#include "core/palettefile.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QListView;

// "Import Colors": what an import will add to the colour list, asked before anything is added.
// Each line shows a colour and its name as the list will store it; a line above says how many
// colours come from which file, how many the file held that have no RGB value and how many the
// list has no room for. The lines are a model's: a palette of a hundred thousand colours costs
// only the lines in sight, swatches drawn as they show.
class PaletteImportDialog : public QDialog
{
    Q_OBJECT

public:
    // What is left out of the file's colours, and why.
    struct LeftOut
    {
        int withoutRgb = 0; // in CMYK or LAB
        int beyondRoom = 0; // after the colours the list can still hold
        int listCapacity = 0;
    };

    // storedNames: one for each colour, as storedPaletteNames gives them.
    PaletteImportDialog(const QString &fileName, const QList<NamedColor> &colors, const QStringList &storedNames,
                        const LeftOut &leftOut, QWidget *parent = nullptr);

    // Shows the preview modally; true when the user takes the colours with OK.
    static bool confirm(const QString &fileName, const QList<NamedColor> &colors, const QStringList &storedNames,
                        const LeftOut &leftOut, QWidget *owner);

private:
    QLabel *m_summary;
    QListView *m_list;
};
