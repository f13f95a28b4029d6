#pragma once

#include "core/scaleformats.h"

#include <QFutureWatcher>
#include <QWidget>
#include <utility>

class PageDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Options > Generate Scale: a scale of colours of a key colour's hue made to target contrast ratios
// on a background and, for a dark variant, on a dark background. The key starts as the page's
// selected colour, the background as the page's; each may be any CSS colour. The steps are twelve,
// Tailwind's 50 to 950, or ratios the user types. The scale shows as swatches with their ratios,
// and goes out to the clipboard as custom properties, a Tailwind theme or design tokens, or to
// the Colors list as named colours. It is made on a worker thread; a scale that newer input has
// made stale is dropped.
class ScaleWindow : public QWidget
{
    Q_OBJECT

public:
    ScaleWindow(PageDocument &document, QWidget *owner);

    const std::optional<ColorScale> &scale() const { return m_scale; }

Q_SIGNALS:
    // Add Named Colours: each step's colour with its name ("scale-50", "scale-dark-50").
    void namedColorsWanted(const QList<std::pair<QString, Rgb>> &colors);

private:
    void useSelectedColor();
    void remake();
    void showScale(const ColorScale &scale);
    void copy(const QString &text, const QString &what);
    void addNamedColors();
    // Each step's colour named "NAME-STEP", the dark variant's "NAME-dark-STEP".
    QList<std::pair<QString, Rgb>> namedColors() const;

    PageDocument &m_document;
    QLineEdit *m_key;
    QLineEdit *m_background;
    QLineEdit *m_darkBackground;
    QComboBox *m_steps;
    QLineEdit *m_ratios;
    QLineEdit *m_name;
    QTableWidget *m_table;
    QLabel *m_message;
    QList<QPushButton *> m_outputs;
    std::optional<ColorScale> m_scale;
    quint64 m_request = 0;
    QString m_folder; // where the last palette went
};
