// The commands of messages, choices and the full-screen movie, which the title's screen gives their
// meaning. Here they pass.

#include "scenario/snr_base_screen.h"

namespace velmira {

// Continue lets RunCommands take the next command in the same frame, so a movie that isn't shown
// costs no frame of its own. The parameters are never read, so a wrong number of them raises no
// error here.
void CDIBSnrBaseScreen::MoveCmdMOVIE() {
    Finish(Then::Continue);
}

// NextFrame ends the frame after this one command: MSG, MWO and MWC in a row take three calls of
// Move, and the pages go on moving meanwhile.
void CDIBSnrBaseScreen::MoveCmdMSG() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMWO() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMWC() {
    Finish(Then::NextFrame);
}

// No choice is offered and no variable is set. The story goes on with the command that follows,
// not at a label.
void CDIBSnrBaseScreen::MoveCmdSELECT() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdSETMESSKIP() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESFTSIZE() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESFTCOLOR() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESFTBLOD() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESFTSHADOW() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESTXAREA() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESTXKINSOKU() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESTXDOWN() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESNAME() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESVPLAY() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESVSTOP() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdMESRUN() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdSELMAKE() {
    Finish(Then::NextFrame);
}

// An override must end with Finish, Jump, Stay or ComeBack too, since RunCommands itself never
// advances the reader.
void CDIBSnrBaseScreen::MoveCmdSELRUN() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdBLOGSAVEBEGIN() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdBLOGSAVEEND() {
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdFACE() {
    Finish(Then::NextFrame);
}

}  // namespace velmira
