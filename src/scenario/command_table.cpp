#include "scenario/command.h"
#include "scenario/snr_base_screen.h"

namespace velmira {

CDIBSnrBaseScreen::CommandEntry CDIBSnrBaseScreen::FindCommand(uint16_t number) {
    // A command's enumerator, word and handler all follow from one name, and the compiler warns of
    // an enumerator that has no row.
#define COMMAND(word) \
    case Command::word: return {#word, &CDIBSnrBaseScreen::MoveCmd##word};

    switch (static_cast<Command>(number)) {
        COMMAND(LPT)
        COMMAND(LS)
        COMMAND(JP)
        COMMAND(ONJP)
        COMMAND(MOV)
        COMMAND(IF)
        COMMAND(ATIMES)
        COMMAND(AWAIT)
        COMMAND(RANDOM)
        COMMAND(CMPSTR)
        COMMAND(IMREAD)
        COMMAND(IMFREE)
        COMMAND(LYIMAGE)
        COMMAND(LYPOS)
        COMMAND(LYSIZE)
        COMMAND(LYCOLOR)
        COMMAND(LYBLEND)
        COMMAND(LYANTI)
        COMMAND(LYACTION)
        COMMAND(LYCAMSTATE)
        COMMAND(OVERLAP)
        COMMAND(CAMMOVE)
        COMMAND(CURSOR)
        COMMAND(MOVIE)
        COMMAND(BGMLIST)
        COMMAND(BGMPLAY)
        COMMAND(BGMSTOP)
        COMMAND(BGMWAIT)
        COMMAND(VOICELIST)
        COMMAND(VOICEPLAY)
        COMMAND(VOICESTOP)
        COMMAND(VOICEWAIT)
        COMMAND(SEPLAY)
        COMMAND(SESTOP)
        COMMAND(SEWAIT)
        COMMAND(SEREAD)
        COMMAND(SEFREE)
        COMMAND(MSG)
        COMMAND(MWO)
        COMMAND(MWC)
        COMMAND(SELECT)
        COMMAND(CHKSCEXEC)
        COMMAND(SUBTITLE)
        COMMAND(SETCGFLAG)
        COMMAND(SETSCENEFLAG)
        COMMAND(SETMESSKIP)
        COMMAND(SELITEM)
        COMMAND(MESFTSIZE)
        COMMAND(MESFTCOLOR)
        COMMAND(MESFTBLOD)
        COMMAND(MESFTSHADOW)
        COMMAND(MESTXAREA)
        COMMAND(MESTXKINSOKU)
        COMMAND(MESTXDOWN)
        COMMAND(MESNAME)
        COMMAND(MESVPLAY)
        COMMAND(MESVSTOP)
        COMMAND(MESRUN)
        COMMAND(BLOGSAVEBEGIN)
        COMMAND(BLOGSAVEEND)
        COMMAND(SELMAKE)
        COMMAND(SELRUN)
        COMMAND(ACTMAKE)
        COMMAND(ACTFREE)
        COMMAND(ACTPLAY)
        COMMAND(ACTSTOP)
        COMMAND(SCREENACT)
        COMMAND(SAVESAM)
        COMMAND(FACE)
        COMMAND(MOVIEPAUSE)
        COMMAND(MOVIERATE)
        COMMAND(MOVIELOOP)
        COMMAND(END)
    }
#undef COMMAND
    return {"", &CDIBSnrBaseScreen::MoveCmdUnknow};
}

}  // namespace velmira
