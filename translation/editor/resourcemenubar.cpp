/*
 * Builds a CmnMenuBar from a menu bar resource by loading it as a plain wxMenuBar and copying it
 * menu by menu and item by item. The loaded bar serves only as the source of texts, ids and kinds
 * and is deleted on return, while the caller receives the new bar.
 */
#include "translation/editor/resourcemenubar.h"

#include <memory>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "cmn/gui/app/cmnmenu.h"

namespace {

// The texts of an item as the untranslated resource gives them: "label\tCtrl+Key".
MenuTexts itemtexts(const wxMenuItem& item, bool withAccelerator) {
    MenuTexts texts;
    const wxString label = item.GetItemLabel();
    texts.label = label.BeforeFirst('\t');
    const wxString accelerator = label.AfterFirst('\t');
    if (withAccelerator && !accelerator.empty()) {
        // The search starts at the last character but one, so that a plus sign can itself be the
        // key: "Ctrl++" splits into "Ctrl+" and "+". "F5" has no plus and becomes a key without
        // modifier.
        const size_t plus = accelerator.find_last_of('+', accelerator.length() - 2);
        texts.modifier = plus == wxString::npos ? wxString() : accelerator.Left(plus + 1);
        texts.key = plus == wxString::npos ? accelerator : accelerator.Mid(plus + 1);
    }
    texts.help = item.GetHelp();
    texts.translate = translatetooltext;
    return texts;
}

CmnMenu* copymenu(wxMenu& from, const std::set<int>& noAccelerator) {
    auto* menu = new CmnMenu;
    for (const wxMenuItem* item : from.GetMenuItems()) {
        if (item->IsSeparator())
            menu->AppendSeparator();
        else
            menu->Append(new CmnMenuItem(menu, item->GetId(),
                                         itemtexts(*item, !noAccelerator.contains(item->GetId())),
                                         item->GetKind()));
    }
    return menu;
}

} // namespace

CmnMenuBar* loadcmnmenubar(const wxString& file, const wxString& name,
                           const std::set<int>& noAccelerator) {
    // Passing this flag alone leaves out wxXRC_USE_LOCALE, which is on by default, so the labels
    // arrive untranslated. A separate resource object keeps the global one's settings as they are.
    wxXmlResource untranslated(wxXRC_NO_SUBCLASSING);
    untranslated.InitAllHandlers();
    if (!untranslated.Load("memory:XRC_resource/lexaroresources.cpp$" + file))
        return nullptr;
    const std::unique_ptr<wxMenuBar> loaded(untranslated.LoadMenuBar(name));
    if (!loaded)
        return nullptr;
    auto* bar = new CmnMenuBar(translatetooltext);
    for (size_t i = 0; i < loaded->GetMenuCount(); ++i) {
        bar->Append(copymenu(*loaded->GetMenu(i), noAccelerator), loaded->GetMenuLabel(i));
    }
    return bar;
}
