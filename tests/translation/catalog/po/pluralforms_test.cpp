/*
 * Checks PluralFormsCalculator in two ways. Fixed tables state which Plural-Forms values are
 * refused or taken, which form a number gets and which example number a form gets. After them,
 * each rule of a list is compared with ngettext: the rule goes into a small catalog whose
 * translations are the form indexes, msgfmt compiles it in a temporary folder, and a helper
 * program prints what ngettext picks. Those lines are matched by position with the numbers asked
 * for, so both sides must run through the numbers in the same order.
 */
#include "tests/casename.h"
#include "tests/translation/catalog/programtesting.h"
#include "translation/catalog/po/pluralforms.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace catalogtesting;

// Takes a std::string so that tests can pass concatenated text. It cannot carry a null pointer, so
// the test of a missing value calls the class directly. A refused text gives null.
std::unique_ptr<PluralFormsCalculator> make(const std::string& text) {
    return PluralFormsCalculator::make(text.c_str());
}

// --- Parsing ---------------------------------------------------------------------------------

TEST(PluralFormsCalculator, RefusesWhatIsNoPluralFormsValue) {
    // The brackets are never closed, so a refusal is due in any case. The length adds that a
    // parser recursing once per bracket has to give up before its stack runs out.
    const std::string deep(100000, '(');
    // Some of these are valid C but outside the accepted grammar: remainders and comparisons do
    // not chain without brackets, and there is no negation, minus or multiplication. Names are
    // case-sensitive, operators may not be split by spaces, and 2147483648 is one more than a
    // 32-bit int holds.
    const char* const refused[] = {
        "nplurals=2; plural=n != 1;;",
        "nplurals=2; plural=n != 1 n",
        "nplurals=2; plural=n != 1;\n;",
        "nplurals=2; plural=n%10%3;",
        "nplurals=2; plural=n==1==0;",
        "nplurals=2; plural=n<1<2;",
        "nplurals=2; plural=!n;",
        "nplurals=2; plural=-1;",
        "nplurals=2; plural=n*2;",
        "nplurals=2; plural=N==1;",
        "NPLURALS=2; plural=0;",
        "nplural=2; plural=0;",
        "nplurals=2; Plural=0;",
        "nplurals=2 plural=0;",
        "nplurals=x; plural=0;",
        "nplurals=2; plural=;",
        "nplurals=2; plural=n ? 1;",
        "nplurals=2; plural=(n;",
        "nplurals=2; plural=n);",
        "nplurals=2; plural=n & 1;",
        "nplurals=2; plural=n | 1;",
        "nplurals=2; plural=n = 1;",
        "nplurals=2; plural=n = = 1;",
        "nplurals=2; plural=n ! = 1;",
        "nplurals=2; plural=n & & 1;",
        "npl urals=2; plural=0;",
        "nplurals=2; plural=n1;",
        "nplurals=2; plural=n\xC3\xA9;",
        "",
        " \n\t ",
        "nplurals=2147483648; plural=0;",
        "nplurals=2; plural=n%2147483648;",
        "nplurals=2; plural=n%99999999999999999999;",
    };
    for (const char* text : refused)
        EXPECT_EQ(make(text), nullptr) << text;
    EXPECT_EQ(make("nplurals=2; plural=" + deep + "n;"), nullptr);
    // Every term here is well formed, so only the length, 100001 comparisons, can be the reason
    // for refusal. The chain of seven in the next test must still be taken.
    std::string chain = "nplurals=2; plural=n==0";
    for (int i = 0; i < 100000; ++i)
        chain += " || n==0";
    EXPECT_EQ(make(chain + ";"), nullptr);
}

TEST(PluralFormsCalculator, TakesWhatRealRulesNeed) {
    // Counterparts of the refusals above: n%10%3 is refused but (n%10)%3 is taken, and 2147483647
    // is still a valid constant. The final semicolon is optional, white space may surround the
    // tokens, and even nplurals=0 parses.
    const char* const taken[] = {
        "nplurals=2; plural=(n%10)%3;",
        "nplurals=2; plural=n != 1;  \n\t",
        "nplurals=2; plural=n != 1",
        "nplurals=2; plural=n != 1 \n",
        " nplurals = 2 ;\n plural = ( n != 1 ) ; ",
        "nplurals=2;plural=n!=1;",
        "nplurals=0; plural=n;",
        "nplurals=2; plural=2147483647 > n;",
        "nplurals=2; plural=n==1 || n==2 || n==3 || n==4 || n==5 || n==6 || n==7;",
    };
    for (const char* text : taken)
        EXPECT_NE(make(text), nullptr) << text;
    // A limit on nesting must leave room for fifty balanced brackets.
    std::string nested = "nplurals=2; plural=";
    for (int i = 0; i < 50; ++i)
        nested += "(";
    nested += "n != 1";
    for (int i = 0; i < 50; ++i)
        nested += ")";
    EXPECT_NE(make(nested + ";"), nullptr);
}

TEST(PluralFormsCalculator, EvaluatesToAFormIndex) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> forms; // n, form
    };
    // Evaluation has to yield a usable index for every input. A remainder by zero gives 0, and so
    // does a result outside 0 to nplurals-1: with nplurals=2 and plural=n, both 2 and -1 give 0.
    // In the three-form rule 22 takes form 1, as 22%100 is at least 20, while 12 falls through to
    // form 2. In the last rule n=3 gives 2%3, which is 2.
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {{1, 0}, {0, 1}, {2, 1}, {5, 1}}},
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {1000000, 0}}},
        {"nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
         "n%100>=20) ? 1 : 2;",
         {{1, 0}, {21, 0}, {2, 1}, {3, 1}, {22, 1}, {5, 2}, {11, 2}, {12, 2}, {25, 2}}},
        {"nplurals=2; plural=n%0;", {{0, 0}, {7, 0}}},
        {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {2, 0}, {3, 0}, {-1, 0}}},
        {"nplurals=0; plural=n;", {{0, 0}, {1, 0}}},
        {"nplurals=3; plural=n%n;", {{-2147483647 - 1, 0}, {-1, 0}, {5, 0}}},
        {"nplurals=3; plural=(n<0 ? n : 2)%n;", {{-2147483647 - 1, 0}, {-1, 0}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto calculator = make(c.text);
        ASSERT_NE(calculator, nullptr);
        for (const auto& [n, form] : c.forms)
            EXPECT_EQ(calculator->evaluate(n), form) << n;
    }
    // A null pointer is not refused like the empty string: it gives a calculator with no forms
    // that answers 0 for every number tried here.
    const auto none = PluralFormsCalculator::make(nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->nplurals(), 0);
    EXPECT_EQ(none->evaluate(1), 0);
    EXPECT_EQ(none->evaluate(7), 0);
}

TEST(PluralFormsCalculator, TheExampleNumberIsTheFirstFrom1To999ThenZero) {
    struct Case {
        const char* text;
        std::vector<std::optional<unsigned>> examples; // by form
    };
    // Zero is tried last, so n!=0 has example 0 for form 0 only because no number from 1 to 999
    // takes that form. Form 2 of the rule with 5000 lies beyond the range and has no example. In
    // the six-form rule form 5 first occurs at 100, where n%100 is 0.
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {1, 2}},
        {"nplurals=2; plural=(n == 1);", {2, 1}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
         "n%100>=20) ? 1 : 2);",
         {1, 2, 5}},
        {"nplurals=2; plural=n!=0;", {0, 1}},
        {"nplurals=3; plural=n==5000 ? 2 : n!=1;", {1, 2, std::nullopt}},
        {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
         "n%100>=11 ? 4 : 5);",
         {0, 1, 2, 3, 11, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto calculator = make(c.text);
        ASSERT_NE(calculator, nullptr);
        for (size_t form = 0; form < c.examples.size(); ++form)
            EXPECT_EQ(calculator->examplenumber(static_cast<int>(form)), c.examples[form]) << form;
    }
}

// --- The C library as the oracle -------------------------------------------------------------

struct Rule {
    // Shown in failure messages and, through casename, part of the test's name.
    const char* name;
    // Goes unescaped into a quoted PO string, so it must hold no quotation marks or backslashes.
    const char* pluralForms;
};

// Each rule must be accepted by both the calculator and msgfmt -c, or its test stops before any
// comparison. The rule for large numbers is aimed at the end of the int range: 2147483647 takes
// form 2, 999999999 form 1, and 2147483646 form 0, its remainder being 147483646.
const Rule rules[] = {
    {"Russian", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                "(n%100<10 || n%100>=20) ? 1 : 2);"},
    {"Polish",
     "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);"},
    {"Czech", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;"},
    {"Arabic", "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
               ": n%100>=11 ? 4 : 5);"},
    {"Irish", "nplurals=5; plural=n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4;"},
    {"Welsh", "nplurals=4; plural=(n==1) ? 0 : (n==2) ? 1 : (n != 8 && n != 11) ? 2 : 3;"},
    {"Maltese", "nplurals=4; plural=(n==1 ? 0 : n==0 || ( n%100>1 && n%100<11) ? 1 : (n%100>10 "
                "&& n%100<20 ) ? 2 : 3);"},
    {"Slovenian",
     "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);"},
    {"Romanian", "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2);"},
    {"Latvian", "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2);"},
    {"Lithuanian",
     "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : "
     "2);"},
    {"French", "nplurals=2; plural=(n > 1);"},
    {"Japanese", "nplurals=1; plural=0;"},
    {"comparison without conditional", "nplurals=2; plural=n%10==1 && n%100!=11;"},
    {"remainder as condition, and before or",
     "nplurals=3; plural=n%2 ? 1 : n<=1 || n>=11 && n<=99 ? 0 : 2;"},
    {"brackets around a remainder", "nplurals=3;plural=((n%10)%3);"},
    {"deep brackets", "nplurals=2; plural=((((((n))))) != 1);"},
    {"conditional chain without brackets", "nplurals=4; plural= n==1?0:n==2?1:n==3?2:3 ;"},
    {"large numbers", "nplurals=3; plural=n>=2147483647 ? 2 : n%1000000000 >= 999999999 ? 1 : "
                      "0;"},
    {"or chain", "nplurals=2; plural=n==1 || n==7 || n==13 || n%1000==100;"},
    // The rules of the real catalogs in fixtures/real, as they stand there.
    {"German, postgresql", "nplurals=2; plural=n != 1;"},
    {"Ukrainian, postgresql",
     "nplurals=4; plural=((n%10==1 && n%100!=11) ? 0 : ((n%10 >= 2 && n%10 <=4 && (n%100 < 12 || "
     "n%100 > 14)) ? 1 : ((n%10 == 0 || (n%10 >= 5 && n%10 <=9)) || (n%100 >= 11 && n%100 <= "
     "14)) ? 2 : 3));"},
    {"Polish, Linux-PAM",
     "nplurals=3; plural=n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;"},
    {"Slovak, gdk-pixbuf", "nplurals=3; plural=(n==1) ? 1 : (n>=2 && n<=4) ? 2 : 0;"},
    {"Slovenian, gdk-pixbuf",
     "nplurals=4; plural=(n%100==1 ? 1 : n%100==2 ? 2 : n%100==3 || n%100==4 ? 3 : 0);"},
    {"Arabic, gdk-pixbuf", "nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && "
                           "n%100<=10 ? 3 : n%100>=11 && n%100<=99 ? 4 : 5;"},
    {"Lithuanian without the final semicolon, gdk-pixbuf",
     "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : "
     "2)"},
    {"Irish, glib", "nplurals=5; plural=n==1 ? 0 : (n%10==1 || n%10==2) ? 1 : (n%10>=3 && n%10<= "
                    "6) ? 2 : ((n%10>=7 && n%10<=9) || n==10) ? 3 : 4;"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rule.
// Without it, failures would show the raw bytes of the struct.
void PrintTo(const Rule& rule, std::ostream* os) {
    *os << rule.name;
}

class PluralFormsAgainstTheCLibrary : public testing::TestWithParam<Rule> {};

// The catalog of the rule, compiled by msgfmt into FOLDER/xx/LC_MESSAGES/plural.mo.
void compilecatalog(const TempFolder& folder, const Rule& rule, int nplurals) {
    // The msgids must equal the strings that the helper passes to ngettext. Each translation is
    // its own index, so for three forms msgstr[2] is "2" and the helper's output can be read as
    // form numbers.
    std::string po = "msgid \"\"\nmsgstr \"\"\n"
                     "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                     "\"Plural-Forms: " +
                     std::string(rule.pluralForms) +
                     "\\n\"\n\nmsgid \"one\"\nmsgid_plural \"many\"\n";
    for (int form = 0; form < nplurals; ++form)
        po += "msgstr[" + std::to_string(form) + "] \"" + std::to_string(form) + "\"\n";
    writebytes(folder / "plural.po", po);
    std::filesystem::create_directories(folder / "xx/LC_MESSAGES");
    const ProgramResult msgfmt =
        runprogram({"msgfmt", "-c", "-o", (folder / "xx/LC_MESSAGES/plural.mo").string(),
                    (folder / "plural.po").string()});
    ASSERT_EQ(msgfmt.exitCode, 0) << msgfmt.err;
}

TEST_P(PluralFormsAgainstTheCLibrary, EveryNumberTakesTheFormNgettextChooses) {
    const Rule& rule = GetParam();
    const auto calculator = make(rule.pluralForms);
    ASSERT_NE(calculator, nullptr);
    TempFolder folder;
    compilecatalog(folder, rule, calculator->nplurals());
    // The largest is 2147483647 because evaluate takes an int.
    const std::vector<long> large = {10001,     99999,      100000,     1000000,    123456789,
                                     999999999, 1000000000, 1000000001, 2147483646, 2147483647};
    std::vector<std::string> arguments = {NGETTEXT_HELPER, folder.path().string(), "0", "10000"};
    // Mirrors the helper's order of output: the range 0 to 10000 first, then the further numbers
    // as given.
    std::vector<long> numbers;
    for (long n = 0; n <= 10000; ++n)
        numbers.push_back(n);
    for (const long n : large) {
        arguments.push_back(std::to_string(n));
        numbers.push_back(n);
    }
    // gettext ignores LANGUAGE while the locale is plain "C", hence C.UTF-8. LC_ALL overrides
    // whatever locale settings the test run inherited.
    const ProgramResult forms =
        runprogram(arguments, {{"LANGUAGE", "xx"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "C.UTF-8"}});
    ASSERT_EQ(forms.exitCode, 0) << forms.err;
    std::istringstream lines(forms.out);
    std::string line;
    size_t index = 0;
    int differences = 0;
    while (std::getline(lines, line) && index < numbers.size()) {
        // Without a catalog ngettext returns "many" for every number but 1, so the first line, for
        // 0, already reveals it.
        ASSERT_NE(line, "many") << "the C library did not load the catalog";
        const long n = numbers[index++];
        const int form = calculator->evaluate(static_cast<int>(n));
        // Counts every difference but reports only the first five, so that a wrong rule does not
        // flood the log.
        if (std::to_string(form) != line && ++differences <= 5)
            ADD_FAILURE() << "n = " << n << ": form " << form << ", ngettext " << line;
    }
    // Fails when the helper printed fewer lines than there are numbers.
    EXPECT_EQ(index, numbers.size());
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, PluralFormsAgainstTheCLibrary, testing::ValuesIn(rules),
                         [](const testing::TestParamInfo<Rule>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, while the rules' names hold spaces and commas.
                             return casename(info.param.name);
                         });

} // namespace
