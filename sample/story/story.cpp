/*
 * Writes the story's chapters, and the viewer that the extras use, each as a script of its own.
 * Play runs from TheKeeper through TheRockPool to TheStorm, where a choice leads to one of two
 * endings, and both go on to Encore. A chapter builds its own Stage, which starts with no
 * remembered view, so it shows one before anybody speaks. What the story has to remember passes
 * through script variables: Gift is set at the rock pool and read by both endings, and each ending
 * sets a flag that Encore reads.
 */
#include "sample/story/stage.h"

namespace velmira::sample {
namespace {

using authoring::To;
using authoring::Var;
using enum Face;
using namespace transition;
using transition::Fade;

// The order is that of the answers in TheRockPool, whose number is stored in Gift: 0 for the
// mitten, 1 for the biscuit.
enum GiftGiven { Mitten, Biscuit };

void TheKeeper(InstallFolder& folder) {
    Stage s(folder, chapter::kStart, "The Keeper");
    // A chapter's own flag is set by ContinueWith, which the tour never calls, so the tour's is
    // set here at the start of the story.
    s.script().Add(Command::SETSCENEFLAG, chapter::kTour);
    s.Music(music::kHarbour);
    s.StartAmbience(sound::kWaves);
    s.Show({picture::kDusk}, SoftRule(prop::kMistRule, 1500));
    s.Narrate("Velmira has ninety-one houses, one bell and one lighthouse.");
    s.Narrate(
        "Nobody alive has known the light to miss a night.\n"
        "People set their clocks by it, and their kettles.");
    // Nell's lines change her face but don't bring her on, so she enters with a Show of the same
    // backdrop.
    s.Show({picture::kDusk, Happy}, Fade(400));
    s.Nell(Happy,
           "Oil topped up. Brass polished. Cat evicted.\n"
           "That's everything on the list!");
    s.Narrate(
        "Nell had been Keeper of the Light since lunchtime, when\n"
        "Gran took the ferry to the mainland to have a word with\n"
        "the man who sold them matches.");
    s.Nell(Calm,
           "Back on the midnight boat, she said.\n"
           "Don't do anything interesting, she said.");
    s.Show({picture::kNight, Resolute}, SoftRule(prop::kSweepRule, 1800));
    s.Nell(Resolute,
           "There. Lit. Now it only has to stay that way till morning.\n"
           "Honestly, what could possibly...");
    s.Sound(sound::kChime);
    s.Illustrate(picture::kStarFalling, LensFlare(1600));
    s.Narrate("That was when a piece of the sky came loose.");
    s.Sound(sound::kGlass);
    s.Narrate(
        "It slid down the dark, went through the top of the\n"
        "lighthouse with a small, expensive tinkle, and dropped\n"
        "behind the rocks. It seemed to be saying sorry.");
    s.ContinueWith(chapter::kShore);
    s.Write();
}

void TheRockPool(InstallFolder& folder) {
    Stage s(folder, chapter::kShore, "The Rock Pool");
    s.Music(music::kStarlight);
    s.StartAmbience(sound::kWaves);
    s.Show({picture::kShore, Worried}, SoftRule(prop::kMistRule, 1200));
    s.Nell(Worried,
           "Hello? Whoever you are, you owe me a window.\n"
           "...And why is that rock pool glowing?");
    s.Illustrate(picture::kPool, Water(2000));
    s.Narrate(
        "In four inches of gently steaming seawater, with his tail\n"
        "tucked under his chin, lay a fox the colour of candlelight.");
    // Nobody is in the view after Illustrate, so this is heard over the picture and the face goes
    // unused. The plate keeps his name back until he gives it himself.
    s.Wick(Calm, "Five more centuries, please.", NamePlate::Stranger);
    s.Sound(sound::kChime);
    s.Show({picture::kShore, Surprised, Surprised}, Fade(500));
    s.Wick(Surprised, "Oh! Oh no. This is Down, isn't it?\nI've heard about Down.",
           NamePlate::Stranger);
    s.Nell(Surprised, "You're a star. You're a star, and you're dripping.");
    s.Wick(Happy,
           "Wick! Tip of the tail, constellation of the Fox.\n"
           "You won't have noticed me. I'm not one of the big ones.");
    // Both faces change in one fade; Wick's line by itself would alter only his.
    s.Show({picture::kShore, Calm, Worried}, Fade(200));
    s.Wick(Worried,
           "I only leaned out to look at your lamp. I look every night.\n"
           "It's the one star I know that anybody is waiting for.");
    s.Narrate("He was shivering, and each shiver left him a little dimmer.");
    s.Ask("Nell searched her pockets.", {"Offer him a mitten", "Offer him a ginger biscuit"});
    // Answer is overwritten by later questions, so the gift is kept in a variable of its own. The
    // labels are in the order of the answers: 0 goes to mitten, 1 to biscuit.
    s.script().Set(Gift, Var(Answer)).Add(Command::ONJP, Var(Gift), To("mitten"), To("biscuit"));

    s.Label("mitten");
    s.Wick(Happy, "A house for one paw! And you carry a spare?\nYou must be tremendously rich.");
    s.script().Jump("warmed");
    s.Label("biscuit");
    s.Wick(Happy, "It's hot, but it isn't on fire!\nHow is it done? Are there more?");

    // Both paths arrive with the same faces, Calm and Happy, and Nell's line asks for just those.
    // It still shows them again, because Label has made the view uncertain.
    s.Label("warmed");
    s.Nell(Calm, "I'm Nell. Can you get back up?");
    s.Wick(Calm,
           "I've just enough shine left for one good jump, so long as\n"
           "I go before sunrise and don't spend any on the way.");
    s.Nell(Happy, "Then you'd better jump from the highest place in town.\nMind the stairs.");
    s.ContinueWith(chapter::kStorm);
    s.Write();
}

void TheStorm(InstallFolder& folder) {
    Stage s(folder, chapter::kStorm, "The Light Goes Out");
    s.Music(music::kStarlight);
    s.Show({picture::kLampRoom, Calm, Surprised}, SoftRule(prop::kSweepRule, 1200));
    s.Wick(Surprised, "It's even bigger close up!\nAnd that hole in the glass is exactly my size.");
    s.Nell(Calm, "Yes. Isn't it.");
    s.script().Add(Command::BGMSTOP, false, 1200);
    s.Narrate(
        "They waited for a gap in the clouds. But the clouds kept\n"
        "coming, and at eleven the wind went round to the north.");

    // Illustrate would close the window itself, but it takes only a picture's name and no rain, so
    // the window is closed by hand here before Show.
    s.script().CloseWindow();
    s.StartAmbience(sound::kRain);
    s.Sound(sound::kThunder);
    s.Show({.backdrop = picture::kStorm, .raining = true}, Bounce(700, 4, {40, 30}));
    s.Music(music::kStorm);
    s.Narrate(
        "The storm went once round the tower, found the broken pane,\n"
        "and put in a long wet arm.");
    s.Narrate("For the first time in living memory, Velmira was dark.");
    s.Show({picture::kDarkRoom, Worried, Worried});
    s.Nell(Worried, "The oil's full of rain. The matches are soup.\nIt won't light, Wick!");
    s.Sound(sound::kHorn);
    s.Narrate("Far out, on the wrong side of the rocks, a horn sounded.");
    s.Nell(Surprised,
           "The midnight boat. Gran's on that boat!\nThere must be something in the log...");

    // The logbook isn't part of a View, so it is placed between Compose and Reveal, to appear in
    // the same fade as the empty room.
    s.Compose({picture::kDarkRoom});
    s.Place(PropLayer, prop::kLogbook, {140, 56});
    s.Reveal(Fade(500));
    s.Narrate(
        "She read by the light of his tail. The oldest page had been\n"
        "written by the first Keeper, a sailor a long way from home.");
    // In both, a mark of punctuation falls just past the end of the first line.
    s.ReadJapanese(
        "嵐の夜、灯台の火が消えた。油は尽き、沖にはまだ船が一艘いた。"
        "私は暗い階段に座って、母の言葉を思い出していた。");
    s.ReadJapanese(
        "「灯台とは塔のことではない。誰かの帰りを待つ者が掲げる灯りは、"
        "どんなに小さくても、みな灯台なのだよ」");
    s.Show({picture::kDarkRoom, Worried, Calm}, Fade(500));
    s.Wick(Calm,
           "I can read that. We get a lot of reading done, up there,\n"
           "over people's shoulders. The lamp failed her once, too.");
    s.Wick(Calm,
           "“A lighthouse is not a tower. Any light is a lighthouse,\n"
           "however small, if it is held up by someone who waits.”");
    s.Wick(Resolute,
           "Or there's me. I'd fit in that lamp, you know.\n"
           "It would only take all of my jump.");
    // The question appears over a blurred dark room, the last view's backdrop. Card 0 is the lamp
    // and card 1 the bell, which the test below relies on.
    s.Decide("The horn sounded again, much closer.",
             {{{picture::kLampRoom, "Let Wick light the lamp"},
               {picture::kBelfry, "Run and ring the town bell"}}});
    // Decide has already sent a cancelled choice back, so anything but 1 is 0, the lamp, and goes
    // on to kStay.
    s.script().If(Var(Answer), "==", 1, "bell").Chain(chapter::kStay);
    s.script().Label("bell").Chain(chapter::kHome);
    s.Write();
}

void TheStarThatStayed(InstallFolder& folder) {
    Stage s(folder, chapter::kStay, "The Star That Stayed");
    // Same room and faces as TheStorm ended with, laid out afresh because this Stage has no view
    // yet.
    s.Show({picture::kDarkRoom, Worried, Resolute}, Fade(400));
    s.Nell(Worried, "You'd never get home. I can't ask you to.");
    s.Wick(Happy,
           "Nell, I've shone for nine million years, and nobody has\n"
           "ever needed to see anything by me. Please ask.");
    s.Nell(Resolute, "...Wick, will you keep the light?");
    // TheStorm goes on to its endings without stopping its rain or its music, so each ending does
    // that itself before the mood changes.
    s.StopAmbience();
    s.script().Add(Command::BGMSTOP, false, 600);
    s.Sound(sound::kChime);
    s.Illustrate(picture::kFoxInLamp, Fire(2200));
    s.Music(music::kHomecoming);
    s.Narrate(
        "He stepped into the great lens, turned round three times,\n"
        "as foxes do, and stopped saving anything for later.");
    s.Illustrate(picture::kBeam, SoftRule(prop::kSweepRule, 1800));
    s.Sound(sound::kHorn);
    s.Narrate(
        "They saw it forty miles away. The ferry saw the rocks,\n"
        "thought better of them, and came home up a road of gold.");
    s.StartAmbience(sound::kWaves);
    s.Show({picture::kDawn, Calm, Calm}, SoftRule(prop::kMistRule, 1800));
    s.Narrate(
        "Gran looked at the window, and at the fox, and wrote in\n"
        "the log:“Some rain. Took on an assistant.”");
    s.Nell(Worried, "The sun's up. Do you mind very much?");
    s.Wick(Calm,
           "A bit. I'll wave to them tonight. But a whole boat was\n"
           "looking for me, Nell. They cheered!");
    // A mitten is 0 and falls through to the next line, after which a jump leads past the
    // biscuit's.
    s.script().If(Var(Gift), "==", Biscuit, "biscuit");
    s.Wick(Happy, "Besides, I own a mitten now. One has responsibilities.");
    s.script().Jump("close");
    s.Label("biscuit");
    s.Wick(Happy, "Besides, there isn't one ginger biscuit in the whole sky.");
    s.Label("close");
    s.Nell(Happy, "Come on, then, Assistant Keeper. Breakfast.");
    s.Show({picture::kNight}, Fade(1500));
    s.Narrate(
        "Velmira has ninety-one houses, one bell and one star.\n"
        "Sailors say that if you wave to the light, it wags.");
    // Has to be set before ContinueWith, whose commands end by leaving this script. Encore
    // compares it with 1.
    s.script().Set(HasSeenStay, 1);
    s.ContinueWith(chapter::kEncore);
    s.Write();
}

void EverySmallLight(InstallFolder& folder) {
    Stage s(folder, chapter::kHome, "Every Small Light");
    s.Show({picture::kDarkRoom, Resolute, Surprised}, Fade(400));
    s.Nell(Resolute,
           "Keep your jump. Somebody's waiting for you, too.\n"
           "Now hold on to my scarf!");
    s.script().CloseWindow();
    // Nell isn't in this view, so her call to wake up is heard over the picture alone.
    s.Show({.backdrop = picture::kBelfry, .raining = true}, Blur(800));
    s.Sound(sound::kBell);
    s.Narrate(
        "A hundred and twelve stairs, the whole length of the quay,\n"
        "and then she jumped for the bell rope with both hands.");
    s.Nell(Resolute,
           "Wake up! The light's out, and the boat's not in!\nBring anything that burns!");
    s.script().Add(Command::BGMSTOP, false, 1500);
    s.Show({.backdrop = picture::kStorm, .raining = true});
    s.Narrate("Nothing happened. Then one window turned yellow.\nThen the one next door.");
    s.StopAmbience();
    s.Music(music::kHomecoming);
    s.Illustrate(picture::kLanterns, SoftRule(prop::kMistRule, 2600));
    s.Narrate(
        "They came in nightshirts and sea boots, with lanterns and\n"
        "candles and the baker's birthday cake, and stood along\n"
        "both sides of the channel until even the wind gave up.");
    s.Sound(sound::kHorn);
    s.Narrate(
        "The ferry came in between them like a bride. Gran looked\n"
        "at it all for some time.“I said nothing interesting,”\n"
        "she said, and held Nell very tight.");
    s.StartAmbience(sound::kWaves);
    s.Show({picture::kShore, Calm, Surprised}, Fade(1200));
    s.Wick(Surprised,
           "Not one of them was any bigger than me.\n"
           "Is that what we look like? All of us, from Down?");
    s.Nell(Happy, "Every night. And I'll know if one's missing, so go on.");
    // Same test as in the other ending. Labels belong to one script, so the name biscuit can be
    // used again in each chapter.
    s.script().If(Var(Gift), "==", Biscuit, "biscuit");
    s.Wick(Happy, "I'm keeping the mitten. Look for me, Nell!");
    s.script().Jump("jump");
    s.Label("biscuit");
    s.Wick(Happy, "I'm going to tell them about biscuits. Look for me, Nell!");
    s.Label("jump");
    s.Sound(sound::kChime);
    s.Illustrate(picture::kConstellation, LensFlare(2000, LensFlareTransition::Side::Right));
    s.Narrate(
        "The charts call it a star of no importance. But each dusk\n"
        "the Keeper of Velmira dips her lantern twice, and the tip\n"
        "of the Fox's tail, leaning out very carefully, blinks back.");
    s.script().Set(HasSeenHome, 1);
    s.ContinueWith(chapter::kEncore);
    s.Write();
}

void Encore(InstallFolder& folder) {
    Stage s(folder, chapter::kEncore, "After the Story");
    s.script().Add(Command::MOVIE, movie::kEnding, music::kStarlight, true);
    s.Show({.backdrop = picture::kShore, .wick = Happy});
    // Both comparisons have to hold. After a first ending only one flag is 1, so Wick hints at the
    // other; the flags outlast a play-through, so seeing the second ending later leads to the
    // label.
    s.script().Add(Command::IF, Var(HasSeenStay), "==", 1, Var(HasSeenHome), "==", 1, To("both"));
    s.Wick(Calm, "Psst. That night could have gone another way, you know.");
    s.script().Jump("offer");
    s.Label("both");
    s.Wick(Happy, "You've found both endings! I can never pick a favourite.");
    s.Label("offer");
    s.Ask("Wick has been practising tricks, and would love an audience.",
          {"Say goodnight", "Stay for the light show"});
    s.script().If(Var(Answer), "==", 0, "goodnight").Chain(chapter::kTour);
    s.script().Label("goodnight").End();
    s.Write();
}

// Shows the pictures that the extras screen has put into the image slots, one for each key press.
void PictureViewer(InstallFolder& folder) {
    // A bare Script will do, as there are no characters or texts to keep track of. The extras must
    // have filled the slots from 0 up and set PictureCount.
    authoring::Script script;
    script.Set(Counter, 0)
        .Label("next")
        .Add(Command::LYIMAGE, BackdropLayer, Var(Counter))
        .Add(Command::OVERLAP, Fade(400));
    AwaitKey(script, -1);
    // With a PictureCount of 3, slots 0, 1 and 2 are shown, then 3 < 3 fails and the script ends.
    // The sum is 0 only if neither the right button nor Escape was hit, so either one leaves
    // early. The test comes after the picture, so slot 0 is shown whatever the count.
    script.Set(Counter, Var(Counter) + 1)
        .Add(Command::IF, Var(Counter), "<", Var(PictureCount), Var(RightButton) + Var(EscapeKey),
             "==", 0, To("next"))
        .End();
    folder.AddScript(chapter::kViewer, script);
}

}  // namespace

void AddStory(InstallFolder& folder) {
    // Each writer has its own Stage or Script and shares only the folder with the others, so none
    // needs another to have run first.
    for (const auto write : {TheKeeper, TheRockPool, TheStorm, TheStarThatStayed, EverySmallLight,
                             Encore, PictureViewer}) {
        // The folder is held by reference and must outlive its tasks; the function pointer is
        // copied, since the loop variable is gone after each turn.
        folder.Start([&folder, write] { write(folder); });
    }
}

}  // namespace velmira::sample
