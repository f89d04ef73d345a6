// The lookup of the program's texts in the message catalogs, with the live translation.
//
// Every lookup asks the translation window first: while it is open it answers with its current
// translation of a text. A translation is used as a format only when its conversions are those
// of the English text (the same arguments in number, type and position): a translation that
// differs would crash the program or print garbage, and the English text stands in for it.
//
// The build includes this header before every source file, so that the lookup macro `_` passes
// through here as well as `TR`.
#pragma once

#include <functional>
#include <optional>
#include <vector>
#include <wx/string.h>
#include <wx/translation.h>

// Live translation: the translation window's answer for a text, empty when it has none. A text
// asked for in a context is asked as gettext keys it: the context, "\x04", the text.
using NewTranslationSource = std::function<wxString(const wxString& text)>;
// Installed by the translation window when it opens, cleared (an empty function) when it closes.
void setnewtranslationsource(NewTranslationSource source);
// The translation window's translation of the text; empty when it has none or is not open.
wxString getnewtranslation(const wxString& text);
// The translation of a text: the translation window's answer when it is not empty, else the
// message catalogs'; the text itself where the translation's conversions differ from its own. An
// empty text stays empty.
wxString translatetext(const wxString& text);
// The translation of a text in a context ("keyboard key"), as translatetext finds it; an empty
// context is none.
wxString translateincontext(const wxString& text, const wxString& context);

// The translation tool's own texts stand in a catalog of their own, which the locale holds under
// a domain of its own: the catalog file's path, since the tool may speak another language than
// the program. The tool's sources are built with PELLARO_TOOL_TEXTS, so that their lookups ask
// that catalog first, as the tool's texts are extracted from them.
//
// The domain of the tool's catalog; empty, the default, while the tool has none.
// `programLanguage`: whether the program speaks the tool's language (English without a catalog),
// so that the program's catalogs may answer for texts that the tool's lacks; otherwise the tool
// shows those texts in English, so that its windows speak one language.
void settooldomain(const wxString& domain, bool programLanguage);
// The translation of one of the tool's texts: its catalog's when that has the text (the text
// itself where the translation's conversions differ from its own), else as translatetext finds
// it where the program speaks the tool's language, else the text itself.
wxString translatetooltext(const wxString& text);

// The arguments that a printf format takes, in the order of their positions: each one its length
// modifier and the kind of its conversion ("d" for signed, "u" for unsigned integers, "f" for
// floating point, "s", "c", "p" and "n"), a width or precision given by "*" an "d". Nothing for a
// text with a malformed conversion, or one that mixes numbered and unnumbered arguments or leaves
// a numbered argument out, and for a text with a percent sign before a blank and a letter that
// is no signed number's conversion ("100% changes"), which reads as a percent sign.
std::optional<std::vector<wxString>> formatarguments(const wxString& format);
// Whether the translation takes the arguments that the English format takes. An English text
// that is no format ("n.a.%") takes none, so a translation without conversions serves.
bool formatsmatch(const wxString& english, const wxString& translation);

// The lookup of a literal text, marked for the extraction of the program's or the tool's texts.
#undef _
#ifdef PELLARO_TOOL_TEXTS
#define TR(text) translatetooltext(text)
#define _(text) translatetooltext(text)
#else
#define TR(text) translatetext(text)
#define _(text) translatetext(text)
#endif
