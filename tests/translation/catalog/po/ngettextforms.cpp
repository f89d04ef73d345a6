// Prints the plural form that the C library's ngettext chooses for numbers, one a line: every
// number from FIRST to LAST, then each further number given. The catalog "plural" below
// LOCALEDIR (in the language that LANGUAGE names) translates the message into the form's index.
// Usage: ngettextforms LOCALEDIR FIRST LAST [N...]
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <libintl.h>

namespace {

void printform(unsigned long n) {
    std::puts(ngettext("one", "many", n));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return 2;
    std::setlocale(LC_ALL, "");
    bindtextdomain("plural", argv[1]);
    textdomain("plural");
    const unsigned long last = std::strtoul(argv[3], nullptr, 10);
    for (unsigned long n = std::strtoul(argv[2], nullptr, 10); n <= last; ++n)
        printform(n);
    for (int i = 4; i < argc; ++i)
        printform(std::strtoul(argv[i], nullptr, 10));
    return 0;
}
