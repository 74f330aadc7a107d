/*
 * Asks a yes-or-no question over the parent's picture and hands the answer, with the record's
 * code, to the caller.
 */
#include "game/confirm_screen.h"

#include "base/trace.h"

namespace velmira {

bool CDIBConfScreen::SetupStatic(CFileJoin& scenarios) {
    TRACE_CALL();
    ReadSharedSetup<ConfirmSetup>(scenarios);
    return true;
}

CDIBConfScreen::CDIBConfScreen(Host& host, CBaseGame* parent)
    : MenuScreen(host, parent, "CDIBConfScreen") {}

bool CDIBConfScreen::Initialize(const ConfirmRecord& record) {
    TRACE_CALL();
    mRecord = record;
    const ConfirmSetup& setup = Setup();
    // The question's number picks the base picture, and at() throws if there is none for it.
    return InitializeImages() && AddButtons(setup.controls, setup.parts, setup.hitMap, No) &&
           ShowOverParent(setup.bases.at(static_cast<size_t>(record.question)));
}

void CDIBConfScreen::OnDecide(int id) {
    TRACE_CALL();
    mRecord.caller->Reaction(mRecord.code, id == Yes ? kAnswerYes : kAnswerNo);
}

void CDIBConfScreen::OnCancel() {
    // The caller learns of a cancel too, as a No.
    OnDecide(No);
}

}  // namespace velmira
