// Protected files, read back by QPDF's command-line tool and by poppler.
#include <gtest/gtest.h>

#include "tests/wxprint.h"

#include <string>
#include <vector>

#include "cmn/pdf/pdfdocument.h"
#include "tests/cmn/pdf/pdftestfiles.h"

namespace {

using pdftest::PdfFiles;

// Kept to ASCII, because the test runs pdftotext without -enc and these bytes are the same in the
// usual output encodings.
const char TEXT[] = "Protected tips";

// Drops what pdftotext prints behind the text, such as the form feed that closes a page. Text
// without a line end comes back whole, since find then gives npos.
std::string firstline(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// What SetProtection is given and what qpdf must report for it. The passwords are UTF-8, and an
// absent one is an empty string, not null, because the test reads both pointers unchecked.
struct ProtectionCase {
    const char* name;
    PdfEncryptionMethod method;
    int permissions;
    const char* userPassword;
    const char* ownerPassword;
    std::vector<std::string> shown; // lines of `qpdf --show-encryption` with the user password
};

// PdfFiles already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class PdfProtection : public PdfFiles, public testing::WithParamInterface<ProtectionCase> {
protected:
    std::string Write(const ProtectionCase& c) {
        PdfDocument doc(PdfOrientation::Portrait, 400, 300);
        wxString error;
        EXPECT_TRUE(doc.SetProtection(c.permissions, wxString::FromUTF8(c.userPassword),
                                      wxString::FromUTF8(c.ownerPassword), c.method, &error));
        EXPECT_TRUE(error.empty());
        doc.AddPage();
        doc.SetFont(pdftest::cfffont(), 12);
        doc.Cell(0, 20, TEXT);
        return Save(doc, std::string(c.name) + ".pdf");
    }
};

TEST_P(PdfProtection, TheMethodAndPermissionsAreThoseAskedFor) {
    const ProtectionCase& c = GetParam();
    const std::string path = Write(c);
    const std::string user = c.userPassword;
    ExpectClean(path, user);
    const std::string shown = Tool({"qpdf", "--show-encryption", "--password=" + user, path});
    // The appended line end ties a match to the end of a line, so "P = -4" is not found in "P =
    // -44". The colon before "allowed" keeps it apart from "not allowed".
    for (const std::string& line : c.shown)
        EXPECT_NE(shown.find(line + "\n"), std::string::npos) << line << "\n" << shown;
    // The owner's password is another one, made up when none was given.
    EXPECT_NE(shown.find("Supplied password is user password"), std::string::npos) << shown;
    // Were the user's password accepted as the owner's too, qpdf would name the owner password
    // here.
    EXPECT_EQ(shown.find("owner password"), std::string::npos) << shown;

    // Poppler takes the password's bytes as they stand: those of PDFDocEncoding.
    const std::string pdfDocUser(wxString::FromUTF8(c.userPassword).To8BitData());
    // For the "é" of the AES case qpdf got the two UTF-8 bytes C3 A9, poppler gets the single byte
    // E9. To8BitData serves only characters whose code is the same in Latin-1 and PDFDocEncoding,
    // which holds for the passwords of these cases.
    EXPECT_EQ(firstline(Tool({"pdftotext", "-upw", pdfDocUser, path, "-"})), TEXT);
    // An empty user password opens the file for anybody, so a refusal can be expected only with a
    // real one. These calls use runtool, because Tool itself expects exit code 0.
    if (!user.empty()) {
        const ToolResult without = runtool({"pdftotext", path, "-"});
        EXPECT_NE(without.exitCode, 0) << without.output;
        EXPECT_NE(runtool({"qpdf", "--check", "--password=wrong", path}).exitCode, 0);
    }
    if (*c.ownerPassword) {
        const std::string owner = c.ownerPassword;
        const std::string asOwner =
            Tool({"qpdf", "--show-encryption", "--password=" + owner, path});
        EXPECT_NE(asOwner.find("Supplied password is owner password"), std::string::npos);
        // Up to revision 4 the file keeps the user password encrypted under the owner's, so qpdf
        // can recover it from the owner's alone.
        EXPECT_NE(asOwner.find("User password = " + user + "\n"), std::string::npos);
        EXPECT_EQ(firstline(Tool({"pdftotext", "-opw", owner, path, "-"})), TEXT);
    }
}

// P = -4 has all bits set but the lowest two, which PDF keeps at zero. With print and copy alone,
// forms and assembly still count as allowed, while annotations and other changes do not. The case
// without passwords leaves out just the print flag.
INSTANTIATE_TEST_SUITE_P(
    Methods, PdfProtection,
    testing::Values(
        ProtectionCase{"Rc4With40Bits",
                       PdfEncryptionMethod::Rc4V1,
                       PDF_PERMISSION_ALL,
                       "user",
                       "",
                       {"R = 2", "P = -4", "extract for any purpose: allowed",
                        "print high resolution: allowed", "modify anything: allowed"}},
        ProtectionCase{"Rc4With128Bits",
                       PdfEncryptionMethod::Rc4V2,
                       PDF_PERMISSION_PRINT | PDF_PERMISSION_COPY,
                       "user",
                       "owner",
                       {"R = 3", "extract for any purpose: allowed",
                        "print high resolution: allowed", "modify annotations: not allowed",
                        "modify other: not allowed", "modify forms: allowed",
                        "modify document assembly: allowed"}},
        ProtectionCase{"AesWith128Bits",
                       PdfEncryptionMethod::Aes,
                       PDF_PERMISSION_COPY | PDF_PERMISSION_ANNOT,
                       "us\xc3\xa9r",
                       "",
                       {"R = 4", "print low resolution: not allowed", "modify annotations: allowed",
                        "modify other: not allowed", "extract for accessibility: allowed",
                        "stream encryption method: AESv2"}},
        ProtectionCase{"RestrictionsAloneWithoutPassword",
                       PdfEncryptionMethod::Rc4V1,
                       PDF_PERMISSION_COPY | PDF_PERMISSION_MODIFY | PDF_PERMISSION_ANNOT,
                       "",
                       "",
                       {"R = 2", "print low resolution: not allowed",
                        "extract for any purpose: allowed", "modify anything: allowed"}},
        ProtectionCase{"NothingAllowed",
                       PdfEncryptionMethod::Rc4V2,
                       0,
                       "user",
                       "",
                       {"R = 3", "extract for any purpose: not allowed",
                        "print low resolution: not allowed", "modify other: not allowed",
                        "modify annotations: not allowed"}}),
    [](const testing::TestParamInfo<ProtectionCase>& info) {
        return std::string(info.param.name);
    });

// One character outside the encoding is enough for a refusal, even behind a valid one as in the
// second password, and in either the user's or the owner's place.
TEST(PdfPasswords, APasswordBeyondPdfDocEncodingIsRefused) {
    for (const wchar_t* password :
         {L"\u043f\u0430\u0440\u043e\u043b\u044c", L"a\u4e00", L"\U0001F600"}) {
        PdfDocument doc(PdfOrientation::Portrait, 400, 300);
        wxString error;
        EXPECT_FALSE(
            doc.SetProtection(PDF_PERMISSION_ALL, password, "", PdfEncryptionMethod::Aes, &error));
        EXPECT_FALSE(error.empty());
        // Emptied so that the message of the first refusal cannot pass for one from the second.
        error.clear();
        EXPECT_FALSE(
            doc.SetProtection(PDF_PERMISSION_ALL, "", password, PdfEncryptionMethod::Aes, &error));
        EXPECT_FALSE(error.empty());
    }
    // Ł and € lie outside Latin-1 but inside PDFDocEncoding, so a check against Latin-1 would
    // wrongly refuse this password.
    PdfDocument doc(PdfOrientation::Portrait, 400, 300);
    EXPECT_TRUE(doc.SetProtection(PDF_PERMISSION_ALL, L"\u0141\u00f3d\u20ac", "",
                                  PdfEncryptionMethod::Rc4V2));
}

} // namespace
