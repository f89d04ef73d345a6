// The C library's numbers in German for the life of the object, as in a program running in
// German: a decimal comma in printf and strtod. The previous setting comes back afterwards.
#pragma once

#include <clocale>
#include <string>

class GermanNumbers {
public:
    GermanNumbers() : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
        m_set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    GermanNumbers(const GermanNumbers&) = delete;
    GermanNumbers& operator=(const GermanNumbers&) = delete;

    // False when the machine lacks the locale (scripts/install-deps.sh generates it).
    bool IsSet() const { return m_set; }

private:
    std::string m_previous;
    bool m_set = false;
};
