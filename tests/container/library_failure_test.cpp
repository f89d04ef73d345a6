// A failure inside the cryptography library, made real by filling its table of ciphers. The
// table stays full for the rest of the process: this test runs in a process of its own.
#include <gtest/gtest.h>

#include <tomcrypt.h>

#include "tests/container/testdocument.h"
#include "tests/wxprint.h"

namespace {

using namespace containertest;

// Takes Blowfish out of the library's table and fills every free place with another cipher.
void fillciphertable() {
    ASSERT_EQ(unregister_cipher(&blowfish_desc), CRYPT_OK);
    for (int id = 100; id < 200; ++id) {
        ltc_cipher_descriptor other = blowfish_desc;
        other.name = "other";
        other.ID = static_cast<unsigned char>(id);
        if (register_cipher(&other) < 0)
            return;
    }
    FAIL() << "the table never filled";
}

TEST_F(DocumentFlow, ALibraryFailureIsReportedOnOpeningAndSaving) {
    WriteDocument("locked.vrt", ENCRYPTED, bytesof("body"));
    fillciphertable();
    uint64_t length = 0;
    const Bytes plain = bytesof("plain");
    ASSERT_EQ(crypt(false, PASSWORD, plain.data(), plain.size(), &length), nullptr);

    auto document = Loose();
    script.passwords = {{wxString::FromUTF8(PASSWORD), ""}};
    EXPECT_FALSE(document->OnOpenDocument(Path("locked.vrt")));
    EXPECT_EQ(script.Texts(),
              std::vector<wxString>({"Error reading the file\n\nFile: " + Path("locked.vrt") +
                                     "\nReason: The file is damaged or incomplete."}));
    EXPECT_EQ(document->iLoadFailed, 0);

    script.messages.clear();
    testDocumentSetup.body = bytesof("body");
    auto writer = Loose();
    writer->saveAsAnswers.push_back({Path("new.vrt"), 2});
    script.passwords = {{"p", "p"}};
    EXPECT_FALSE(writer->SaveAs());
    EXPECT_EQ(script.Texts(), std::vector<wxString>({"Sorry, could not save this file.\n\nFile: " +
                                                     Path("new.vrt")}));
    EXPECT_TRUE(log.Mentions("Error saving the file"));
    EXPECT_FALSE(wxFileExists(Path("new.vrt")));
}

} // namespace
