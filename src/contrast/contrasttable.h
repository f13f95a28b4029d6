#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>

#include <array>

// The figures of the Contrast window as a table that assistive technology reads cell by cell
// with its column headers: a heading line before each group of colour pairs (on the background,
// on the background picture, the links against the text), then a line per pair. The window fills
// the lines; which of them show is the view's business.
class ContrastTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Pair, Sample, Ratio, Verdict, SeenRatio, SeenVerdict, Fix, ColumnCount };

    // The slots of the pairs: the five text colours on the background (0 to 4), on the picture (5
    // to 9), and the four links against the text (10 to 13).
    static constexpr int SlotCount = 14;
    static constexpr int PictureSlots = 5;
    static constexpr int TextSlots = 10;

    struct Line
    {
        QString pair; // "Link on background"
        QString ratio;
        QString verdict;
        QString seenRatio;
        QString seenVerdict;
        // The sample: the colour drawn on the colour it is measured against; none for the picture.
        bool hasSample = false;
        QColor sampleText;
        QColor sampleBack;
        QFont sampleFont; // underlined as the page underlines the role
        QString fix;      // the name of the row's Fix while the pair fails ("Fix Text on background")

        bool operator==(const Line &) const = default;
    };

    // headingFont: the font of the group headings.
    explicit ContrastTable(const QFont &headingFont, QObject *parent = nullptr);

    // The role of a slot's pair, in the order text, link, visited, active, hover.
    static int roleOfSlot(int slot);
    static int rowOfSlot(int slot);
    // The heading line before the group of slot.
    static int headingRowOfSlot(int slot);
    static bool isHeading(int row);
    // What names a slot's controls and lines: "TextOnBackground", "LinkOnText".
    static QString pairKey(int slot);

    void setLine(int slot, const Line &line);
    // The header of the columns of the ratios as a reader with a colour-vision deficiency sees
    // them: "protanopia".
    void setSeenBy(const QString &reader);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The slot of a line's row; -1 for a heading.
    static int slotOfRow(int row);

    QFont m_headingFont;
    std::array<Line, SlotCount> m_lines;
    QString m_seenBy;
};
