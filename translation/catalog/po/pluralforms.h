// The "Plural-Forms" value of a catalog's header as a calculator: the number of plural forms
// and the expression that gives the form of a number, such as
// "nplurals=2; plural=(n != 1);", where the final semicolon may be left out as gettext allows.
#pragma once

#include <memory>
#include <optional>

class PluralFormsNode;
using PluralFormsNodePtr = std::unique_ptr<PluralFormsNode>;

class PluralFormsCalculator {
public:
    PluralFormsCalculator();
    ~PluralFormsCalculator();
    PluralFormsCalculator(const PluralFormsCalculator&) = delete;
    PluralFormsCalculator& operator=(const PluralFormsCalculator&) = delete;

    // The calculator of a Plural-Forms value in ASCII, or nothing when the text is not one. A
    // null text gives a calculator that puts every number in form 0. Nesting deeper than the
    // parser takes and numbers above 2147483647 are refused.
    static std::unique_ptr<PluralFormsCalculator> make(const char* text);

    // The form of `n`; a result outside 0 to nplurals - 1 counts as form 0.
    int evaluate(int n) const;
    // The first number of 1, 2, ..., 999 and then 0 that takes `form`, or nothing.
    std::optional<unsigned> examplenumber(int form) const;

    void init(int nplurals, PluralFormsNodePtr root);
    int nplurals() const { return m_nplurals; }

private:
    int m_nplurals = 0;
    PluralFormsNodePtr m_root;
};
