#pragma once

#include <QTranslator>

class QLocale;

// The program's texts in the user's language while this object lives: the program's own
// translation, built into the program, and Qt's for the standard dialogs and their buttons. Under
// a locale with no translation, the C locale among them, every text stays as the program writes it.
class Translations
{
public:
    explicit Translations(const QLocale &locale);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's own texts are translated for the locale.
    bool translatesProgram() const { return m_programInstalled; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
