// Helpers of the container tests: packing and unpacking in memory, files and test bodies.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <wx/mstream.h>

#include "cmn/core/cmncontainer.h"

namespace containertest {

using Bytes = std::vector<unsigned char>;

inline const char* const PASSWORD = "p\xC3\xA4ssw\xC3\xB6rd"; // "pässwörd" in UTF-8

inline constexpr ContainerForm PLAIN{false, false};
inline constexpr ContainerForm COMPRESSED{true, false};
inline constexpr ContainerForm ENCRYPTED{false, true};
inline constexpr ContainerForm BOTH{true, true};

struct NamedForm {
    const char* name;
    ContainerForm form;
};
inline constexpr NamedForm FORMS[] = {
    {"plain", PLAIN}, {"compressed", COMPRESSED}, {"encrypted", ENCRYPTED}, {"both", BOTH}};

inline Bytes bytesof(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

inline Bytes contents(const wxMemoryOutputStream& stream) {
    Bytes bytes(stream.GetLength());
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

inline Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The flags byte of the document header.
inline unsigned char flagsof(ContainerForm form) {
    return static_cast<unsigned char>((form.compressed ? 1 : 0) | (form.encrypted ? 2 : 0));
}

// The header of a version-2200 document: "Vintrex", the version, the flags byte.
inline Bytes headerof(ContainerForm form) {
    Bytes header = bytesof("Vintrex");
    header.push_back(2200 & 0xFF);
    header.push_back(2200 >> 8);
    header.push_back(flagsof(form));
    return header;
}

// What follows the header when `body` is saved in the form with the password.
inline Bytes packed(ContainerForm form, const Bytes& body, const char* password = PASSWORD) {
    ContainerPacker packer(form, 6);
    if (packer.Pack(body, [password] { return makepasswordtext(wxString::FromUTF8(password)); }) !=
        PackStatus::Ok)
        return {};
    wxMemoryOutputStream stream;
    if (packer.Write(stream) != 0)
        return {};
    return contents(stream);
}

// Unpacks what follows a header; `status` tells the first step that failed.
inline Bytes unpacked(ContainerForm form, const Bytes& data, UnpackStatus& status,
                      const char* password = PASSWORD, size_t maxBody = MAX_CONTAINER_BODY) {
    ContainerReader reader(form, maxBody);
    wxMemoryInputStream stream(data.data(), data.size());
    status = reader.Read(stream);
    if (status == UnpackStatus::Ok && form.encrypted)
        status = reader.Decrypt(password);
    if (status == UnpackStatus::Ok && form.compressed)
        status = reader.Inflate();
    return status == UnpackStatus::Ok ? reader.Body() : Bytes();
}

// A body like a calculated document's: short repeated records with some variety.
inline Bytes calculatedbody(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes body(size);
    for (size_t i = 0; i < size; ++i)
        body[i] = i % 7 == 0 ? static_cast<unsigned char>(random() % 3) : "1X2-line"[i % 8];
    return body;
}

inline Bytes randombody(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes body(size);
    for (unsigned char& byte : body)
        byte = static_cast<unsigned char>(random());
    return body;
}

inline Bytes readfile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline bool writefile(const std::string& path, const Bytes& bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(stream);
}

} // namespace containertest
