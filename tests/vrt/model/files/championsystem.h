// An 18-match system of three lines for the Austrian System Champion export, and its file as
// written with two lines per ticket, two jokers per ticket and at most four jokers.
#pragma once

#include <string>
#include <vector>

// The rule holds: 5 obligatory tips, then 8 tips among 13 matches.
inline const std::vector<std::string> championSystemLines{
    "1X21X12X21X12-----",
    "X2112-----21X1X2X1",
    "21X121-2-X-1-2-X1X",
};

inline const std::string championSystemFile =
    "<oelg>\r"
    "<versionsNr>2.0</versionsNr>\r"
    "<wsArt>24</wsArt>\r"
    "<tnDauer>1</tnDauer>\r"
    "<joker>\r"
    "<anzahlJokerProSchein>2</anzahlJokerProSchein>\r"
    "<maximaleJokerAnzahl>4</maximaleJokerAnzahl>\r"
    "</joker>\r"
    "<schein>\r"
    "<totoTipp>1,X,2,1,X,1,2,X,2,1,X,1,2,-,-,-,-,-</totoTipp>\r"
    "<totoTipp>X,2,1,1,2,-,-,-,-,-,2,1,X,1,X,2,X,1</totoTipp>\r"
    "</schein>\r"
    "<schein>\r"
    "<totoTipp>2,1,X,1,2,1,-,2,-,X,-,1,-,2,-,X,1,X</totoTipp>\r"
    "</schein>\r"
    "</oelg>\r";
