// The printout of a pools document's view: its tickets stacked on the pages.
#pragma once

#include "cmn/gui/document/cmnview.h"

class TipsView;

class TipsPrintout : public ViewPrintout {
public:
    explicit TipsPrintout(TipsView* view);

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;

protected:
    bool ScalePage() override;

private:
    int PageCount();
};
