#pragma once

#include "contrasttable.h"
#include "core/colorvision.h"
#include "core/contrastaudit.h"
#include "core/pagescheme.h"
#include "core/rolefix.h"

#include <QPointer>
#include <QWidget>
#include <array>

class PageDocument;
class PictureLevels;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// "Contrast": how readable the page's colours are, as WCAG 2.2 measures it. One row per colour
// pair: the five text colours on the background (the hover on its own background when its style
// has one), on the background picture while one is shown (the range over the picture's pixels),
// and the four link colours against the text. It follows the document at once and changes it only
// through its editing road (Fix). With a colour-vision simulation on, a second set of columns gives
// the ratios as that reader sees them.
class ContrastWindow : public QWidget
{
    Q_OBJECT

public:
    // owner: the window this one is placed beside.
    ContrastWindow(PageDocument &document, QWidget *owner);

    // Places the window at the right of its owner and shows it without blocking the owner.
    void display();

    VisionMode visionMode() const { return m_mode; }
    void setVisionMode(VisionMode mode);

    // The rows as the window shows them, in the real colours, and their plain-text report.
    const QList<ContrastRow> &rows() const { return m_rows; }
    QString report() const;

public Q_SLOTS:
    void copyReport();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createTable();
    void keepOnScreen();
    void followDocument();
    void restartPictureLevels(bool real, bool seen);
    void showFigures();
    // hover: the hover style as the window shows it.
    void showRow(int slot, const HoverRule &hover, const ContrastRow *row, const ContrastRow *seen);
    void fix(int slot);
    ContrastPage contrastPage() const;
    void keepLinksUnderlined();
    void fixTextInstead();
    void hideOffers();
    ContrastLevel chosenLevel() const;

    PageDocument &m_document;
    QPointer<QWidget> m_owner;
    PictureLevels *m_realLevels;
    PictureLevels *m_seenLevels;
    VisionMode m_mode = VisionMode::Normal;
    QList<ContrastRow> m_rows;
    ContrastTable *m_table;
    QTableView *m_view = nullptr;
    // Each pair's Fix, in the table's last column; shown while the pair fails.
    std::array<QPushButton *, ContrastTable::SlotCount> m_fixButtons{};
    QLabel *m_hoverNote = nullptr;
    QComboBox *m_level = nullptr;
    QCheckBox *m_webSafe = nullptr;
    QCheckBox *m_underlined = nullptr;
    QLabel *m_message = nullptr;
    // What the last Fix that could not pass offers instead.
    QPushButton *m_keepUnderlined = nullptr;
    QPushButton *m_fixTextInstead = nullptr;
    Element m_offerRole = Element::Text;
    std::optional<Rgb> m_textInstead;
    bool m_fixing = false;
};
