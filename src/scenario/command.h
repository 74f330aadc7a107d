/*
 * Keeps the command numbers in one macro table and expands it twice, into the enumerators of
 * Command and into the list kCommands. Both follow the order of the rows, so a new row reaches
 * both without further edits here. Compiled scenarios hold these numbers, so changing one alters
 * what existing scenarios mean.
 */
#pragma once

#include <cstdint>

// Every command of compiled scenarios, as X(word, number). The word names the command's enumerator,
// its handler CDIBSnrBaseScreen::MoveCmd<word> and the subject of its error boxes, and
// docs/scenario-commands.md describes each. So a new command is a row here and its handler.
#define SCENARIO_COMMANDS(X) \
    X(LPT, 1)                \
    X(LS, 2)                 \
    X(JP, 3)                 \
    X(ONJP, 4)               \
    X(MOV, 5)                \
    X(IF, 6)                 \
    X(ATIMES, 7)             \
    X(AWAIT, 8)              \
    X(RANDOM, 9)             \
    X(CMPSTR, 10)            \
    X(IMREAD, 100)           \
    X(IMFREE, 101)           \
    X(LYIMAGE, 102)          \
    X(LYPOS, 103)            \
    X(LYSIZE, 104)           \
    X(LYCOLOR, 105)          \
    X(LYBLEND, 106)          \
    X(LYANTI, 107)           \
    X(LYACTION, 108)         \
    X(LYCAMSTATE, 109)       \
    X(OVERLAP, 110)          \
    X(CAMMOVE, 111)          \
    X(CURSOR, 112)           \
    X(MOVIE, 113)            \
    X(BGMLIST, 200)          \
    X(BGMPLAY, 201)          \
    X(BGMSTOP, 202)          \
    X(BGMWAIT, 203)          \
    X(VOICELIST, 204)        \
    X(VOICEPLAY, 205)        \
    X(VOICESTOP, 206)        \
    X(VOICEWAIT, 207)        \
    X(SEPLAY, 208)           \
    X(SESTOP, 209)           \
    X(SEWAIT, 210)           \
    X(SEREAD, 211)           \
    X(SEFREE, 212)           \
    X(MSG, 1000)             \
    X(MWO, 1001)             \
    X(MWC, 1002)             \
    X(SELECT, 1003)          \
    X(CHKSCEXEC, 1004)       \
    X(SUBTITLE, 1005)        \
    X(SETCGFLAG, 1006)       \
    X(SETSCENEFLAG, 1007)    \
    X(SETMESSKIP, 1008)      \
    X(SELITEM, 1009)         \
    X(MESFTSIZE, 2000)       \
    X(MESFTCOLOR, 2001)      \
    X(MESFTBLOD, 2002)       \
    X(MESFTSHADOW, 2003)     \
    X(MESTXAREA, 2004)       \
    X(MESTXKINSOKU, 2005)    \
    X(MESTXDOWN, 2006)       \
    X(MESNAME, 2007)         \
    X(MESVPLAY, 2008)        \
    X(MESVSTOP, 2009)        \
    X(MESRUN, 2010)          \
    X(BLOGSAVEBEGIN, 2011)   \
    X(BLOGSAVEEND, 2012)     \
    X(SELMAKE, 2013)         \
    X(SELRUN, 2014)          \
    X(ACTMAKE, 2015)         \
    X(ACTFREE, 2016)         \
    X(ACTPLAY, 2017)         \
    X(ACTSTOP, 2018)         \
    X(SCREENACT, 2019)       \
    X(SAVESAM, 2020)         \
    X(FACE, 2021)            \
    X(MOVIEPAUSE, 2040)      \
    X(MOVIERATE, 2041)       \
    X(MOVIELOOP, 2042)       \
    X(END, 10000)

namespace velmira {

// A number must fit 16 bits, so one above 65535 doesn't compile. Neither does a repeated word, but
// a repeated number does, and gives two words the same value.
enum class Command : uint16_t {
// Turns the row X(JP, 3) into JP = 3, with the comma that parts it from the next row.
#define SCENARIO_COMMAND_ENUMERATOR(word, number) word = number,
    SCENARIO_COMMANDS(SCENARIO_COMMAND_ENUMERATOR)
#undef SCENARIO_COMMAND_ENUMERATOR
};

// The number is left out, as the enumerator already carries it.
#define SCENARIO_COMMAND_ITEM(word, number) Command::word,
// The index is the row, not the number: kCommands[10] is IMREAD, whose number is 100. The array's
// size follows from the rows, and inline lets every source that includes it share one array.
inline constexpr Command kCommands[] = {SCENARIO_COMMANDS(SCENARIO_COMMAND_ITEM)};
#undef SCENARIO_COMMAND_ITEM

}  // namespace velmira
