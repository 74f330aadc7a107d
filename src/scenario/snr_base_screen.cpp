/*
 * Runs a scenario frame by frame. Initialize builds the pages and the reader; Move then advances
 * the wait, runs commands and moves the pages. A handler steers the loop through Finish, Stay,
 * ComeBack or Jump, which set mContinue, and mStep tells it which phase of its command it is in.
 * Errors in parameters arrive as CommandError and end in ErrorMsg, where a fatal one halts the
 * commands for good, until Release.
 */
#include "scenario/snr_base_screen.h"

#include <fmt/format.h>

#include <utility>

#include "base/text.h"
#include "base/trace.h"
#include "media/bgm_buffer.h"
#include "platform/clock.h"
#include "resources/file_join.h"
#include "scenario/snr_vvram.h"
#include "screens/host.h"
#include "services/debug_library.h"
#include "services/input.h"
#include "services/save_data.h"
#include "services/settings.h"

namespace velmira {
namespace {

constexpr uint32_t kFrameBudgetMs = 30;
// No real millisecond holds this many commands. It ends the frame of an endless loop on a clock
// that stands still.
constexpr int kMaxCommandsPerMs = 100'000;

}  // namespace

CDIBSnrBaseScreen::CDIBSnrBaseScreen(Host& host, CBaseGame* parent)
    : CDIBBaseScreen(host, parent) {}

CDIBSnrBaseScreen::~CDIBSnrBaseScreen() {
    CDIBSnrBaseScreen::Release();
}

bool CDIBSnrBaseScreen::Initialize(const ScenarioStart& start) {
    TRACE_CALL();
    Release();
    mStart = start;
    for (int variable = 0; variable < kStoryVariables; ++variable) {
        // With a parent the value is written back unchanged, which still tells the debug library
        // of it.
        SetVariable(variable, GetParent() ? State().variables[variable] : 0);
    }

    // Both objects stay local until both are ready. After a failure mpVVram is null, so Move and
    // Draw do nothing.
    auto pages = std::make_unique<CDIBSnrVVram>(host());
    if (!pages->Initialize()) {
        host().ErrorETC("CDIBSnrBaseScreen", "mpVVram");
        return false;
    }
    auto reader = std::make_unique<CSnrBuffer>(host().Source(DataSource::Scenarios));
    if (!reader->Initialize()) {
        host().ErrorETC("CDIBSnrBaseScreen", "mpBuffer");
        return false;
    }
    reader->SetValList(State().variables);
    reader->SetStrList(State().strings);

    mpVVram = std::move(pages);
    mpBuffer = std::move(reader);
    return true;
}

// Also runs at the start of Initialize, so a second story begins with no wait, phase or halt left
// from the first. mSkip is not reset.
void CDIBSnrBaseScreen::Release() {
    TRACE_CALL();
    mpVVram.reset();
    mpBuffer.reset();
    mWait = {};
    mStep = 0;
    mHalted = false;
    host().Music().SetDucking(false);
}

void CDIBSnrBaseScreen::Move() {
    TRACE_CALL();
    // Stands for mpBuffer too, as the two are set and reset together.
    if (!mpVVram) return;
    // Goes before the commands, so that one that is waiting sees this frame's time and input.
    mWait.Move(host().Input(), host().FrameStep());
    RunCommands();
    mpVVram->Move(mSkip);
}

void CDIBSnrBaseScreen::RunCommands() {
    const Clock& clock = host().Time();
    const uint32_t start = clock.Now();
    // Makes AsBefore in the frame's first handler end the frame.
    mContinue = false;
    for (int count = 1; !mHalted; ++count) {
        RunCommand();
        host().Debug().CommandChanged(mpBuffer->GetPos());
        // Unsigned subtraction stays right when the millisecond counter wraps round.
        const uint32_t spent = clock.Now() - start;
        if (!mContinue || spent >= kFrameBudgetMs) break;
        // With the clock still at 0 ms spent, the 100,000th command ends the frame; at 2 ms spent
        // it would take the 300,000th.
        if (std::cmp_greater(count / kMaxCommandsPerMs, spent)) break;
    }
}

void CDIBSnrBaseScreen::RunCommand() {
    if (mpBuffer->IsFinish()) {
        const std::string text = fmt::format("シナリオ終端エラー(位置：{})", mpBuffer->GetPos());
        return ErrorMsg(mpBuffer->GetName(), ToSjis(text), Severity::Fatal);
    }
    // Handlers needn't catch errors in their parameters: a CommandError leaves the handler at once
    // and is reported under the command's word.
    try {
        (this->*FindCommand(mpBuffer->GetCmdID()).handler)();
    } catch (const CommandError& error) {
        Report(error);
    }
}

void CDIBSnrBaseScreen::Report(const CommandError& error) {
    switch (error.kind) {
        case CommandError::Kind::Count: return ErrorNumParam(Word(), error.number);
        case CommandError::Kind::Type: return ErrorTypeParam(Word(), error.number);
        case CommandError::Kind::Value: return ErrorParam(Word(), error.number);
    }
}

void CDIBSnrBaseScreen::Draw(CDIBImage& target) {
    TRACE_CALL();
    if (mpVVram) mpVVram->Draw(target);
}

void CDIBSnrBaseScreen::CopyImage(CDIBImage& target) {
    TRACE_CALL();
    if (mpVVram) mpVVram->Blt(target);
}

CommandArgs CDIBSnrBaseScreen::Args(int least, int most) const {
    const CommandArgs args = Args();
    args.RequireCount(args.Count() >= least && args.Count() <= most);
    return args;
}

std::string_view CDIBSnrBaseScreen::Word() const {
    return FindCommand(mpBuffer->GetCmdID()).word;
}

void CDIBSnrBaseScreen::Finish(Then then) {
    // The next command must find phase 0, or its IsFirstCall would be false.
    mStep = 0;
    mpBuffer->NextCommand();
    Stay(then);
}

void CDIBSnrBaseScreen::Stay(Then then) {
    // AsBefore leaves mContinue as this frame's previous handler set it.
    if (then != Then::AsBefore) mContinue = then == Then::Continue;
}

void CDIBSnrBaseScreen::ComeBack(Then then) {
    ++mStep;
    Stay(then);
}

void CDIBSnrBaseScreen::WaitWhile(bool waiting, Then then) {
    if (waiting) return Stay();
    Finish(then);
}

void CDIBSnrBaseScreen::Jump(int label) {
    // There is no NextCommand here, since the reader already stands at the label.
    if (mpBuffer->JumpToLabel(label)) return Stay(Then::Continue);
    // The name is turned into UTF-8 to match the literal, and then the whole text goes to
    // Shift-JIS at once.
    const std::string text = fmt::format("ラベルが不正エラー(ファイル名：{} ラベル：{}番)",
                                         ToUtf8(mpBuffer->GetName()), label);
    ErrorMsg(Word(), ToSjis(text), Severity::Fatal);
}

bool CDIBSnrBaseScreen::IsReaderHurrying() const {
    return host().Input().CheckKeyTbl(kAdvanceKeys) || host().Input().CheckKey(kCtrlHeld);
}

bool CDIBSnrBaseScreen::IsSkipRequested() const {
    return IsReaderHurrying() || mSkip || host().IniSettings().noneEffect;
}

GameState& CDIBSnrBaseScreen::State() const {
    return host().SaveData().State();
}

void CDIBSnrBaseScreen::SetVariable(int variable, int value) {
    // An index out of range throws here, before the debug library hears of a value that was not
    // stored.
    State().variables.at(variable) = value;
    host().Debug().ValueChanged(variable, value);
}

void CDIBSnrBaseScreen::ErrorMsg(std::string_view subject, std::string_view text,
                                 Severity severity) {
    TRACE_CALL();
    // Subject and text must already be in Shift-JIS; only the brackets are converted here.
    host().ErrorMsg(fmt::format("{}{}{}{}", ToSjis("【"), subject, ToSjis("】"), text));
    if (severity == Severity::Fatal) {
        Halt();
        host().CloseWithoutAsking();
    }
}

void CDIBSnrBaseScreen::ErrorNumParam(std::string_view word, int count) {
    TRACE_CALL();
    const std::string text = fmt::format("パラメータ数が不正エラー(パラメータ数：{}個)", count);
    ErrorMsg(word, ToSjis(text), Severity::Fatal);
}

void CDIBSnrBaseScreen::ErrorTypeParam(std::string_view word, int param) {
    TRACE_CALL();
    const std::string text = fmt::format("パラメータタイプが不正エラー(パラメータ：{}番)", param);
    ErrorMsg(word, ToSjis(text), Severity::Fatal);
}

void CDIBSnrBaseScreen::ErrorParam(std::string_view word, int param) {
    TRACE_CALL();
    const std::string text = fmt::format("パラメータが不正エラー(パラメータ：{}番)", param);
    ErrorMsg(word, ToSjis(text), Severity::Fatal);
}

void CDIBSnrBaseScreen::ErrorRead(std::string_view word, std::string_view file, Severity severity) {
    TRACE_CALL();
    // The file name goes in unconverted, so only the literal passes through ToSjis.
    ErrorMsg(word, fmt::format("{}{})", ToSjis("読み込みエラー(ファイル名："), file), severity);
}

void CDIBSnrBaseScreen::MoveCmdUnknow() {
    TRACE_CALL();
    ErrorMsg(ToSjis("未知のコマンド"), ToSjis("コマンドシークエラー"), Severity::Fatal);
}

}  // namespace velmira
