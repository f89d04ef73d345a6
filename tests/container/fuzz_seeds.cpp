// Writes the seed corpus of the fuzz target: containers as the program saves them, in every
// form, each behind the header's flags byte. Usage: container_fuzz_seeds FOLDER
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/container/containerbytes.h"

using namespace containertest;

int main(int argc, char** argv) {
    if (argc != 2)
        return EXIT_FAILURE;
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        Bytes body;
    } bodies[] = {
        {"empty", {}},
        {"short", bytesof("Vintrex body")},
        {"calculated", calculatedbody(3000, 1)},
        {"random", randombody(600, 2)},
    };
    for (const auto& [bodyName, body] : bodies) {
        for (const auto& [formName, form] : FORMS) {
            const Bytes seed = joined({flagsof(form)}, packed(form, body, "fuzz"));
            if (!writefile(folder / (std::string(bodyName) + "." + formName), seed))
                return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
