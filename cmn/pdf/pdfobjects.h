// Builders of the QPDF objects that the parts of the file share.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>
#include <string>

#include "cmn/pdf/pdfsyntax.h"

inline QPDFObjectHandle pdfname(const std::string& text) {
    return QPDFObjectHandle::newName("/" + text);
}

inline QPDFObjectHandle pdfnumber(double value) {
    return QPDFObjectHandle::parse(pdfnum(value));
}
