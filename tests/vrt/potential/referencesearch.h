// The potential search as its description states it, step by step: an odometer over the
// results, one AND and one population count per line and result, both line histograms of every
// result, the compliance test with running chance sums, the detail vectors compared inline, and
// the final merge. The tests and the benchmark hold the production search to it.
#pragma once

#include "vrt/potential/potentialsearch.h"

class TipsDocumentModel;

unsigned referencesearchpotential(TipsDocumentModel& doc, const PotentialPace& pace);
