#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exercises/gapfinders.h"
#include "exercises/letterunits.h"

namespace mirvel {

// The tasks of exercises 11 to 13 and the aids that teaching mode asks
// before them: the gender of a noun (ten/tá) before its -ov/-ou
// ending, the case of a noun before its adjective's i/y, the question word
// before a word's part of speech. Plain values in, plain values out; the
// page reads its controls, calls these and draws. Positions are 1-based.

// Exercise 11 ------------------------------------------------------------

// The gender that answers the aid: 0 ("ten") for category 0, else 1 ("tá").
int GenderOf(int category);
// The ending a category hides: "ov" for 0, else "ou".
QString EndingOf(int category);
// word2 with its ending as the two-character gap "__": the last "ov" for
// category 0, else the last "ou". Unshowable when word2 holds none.
GapTask EndingTask(const QString& word2, int category);
// The gender aid is asked in teaching mode unless CHBTenTa11 turns it off.
bool UsesGenderAid(bool teaching, bool aid_off);
// The aid button (0 "ten", 1 "tá") answers the task's gender.
bool GenderAidRight(int button, int category);
// The captions of SB6a and SB6b: "ov", "ou"; changed places when swapped.
QStringList EndingCaptions(bool swapped);

// Exercise 12 ------------------------------------------------------------

// Items of CHLBPM12: the five noun cases, then the generic adjectives.
inline constexpr int kCaseItems = 6;
inline constexpr int kGenericItem = 5;
inline constexpr int kGenericCategory = 2;

// The form (1 to 6: word1 .. word6) a phrase is asked in. Teaching mode: k
// drawn from 0 to 4 until item k is checked; form 1 or 2 (equal chances) for
// k = 0, else k + 2. Testing mode: i is 6 for a generic task (category 2),
// else drawn from 1 to 5, until item i - 1 is checked; form 1 for a generic
// task, 1 or 2 for i = 1, else i + 1. 0 when no checked item fits the task
// (drawing until a checked item comes would never end): no item of the first
// five checked, a generic task without "druhové", or a generic task in
// teaching mode, where "druhové" is never asked.
int DrawPhraseForm(bool teaching, int category, const QList<bool>& items, const RandomInt& random);

// A phrase of exercise 12 with its marker: the solution is the phrase
// without markers, the presented text has the first marker and the letter
// after it as the gap "_". Unshowable when no marker stands before an i, í,
// y or ý.
GapTask CasePhraseTask(const QString& phrase);
// The text after the last space (the noun of a phrase).
QString LastWord(const QString& text);
// A sentence of exercise 12 ("vety"): spaces doubled, one or two of its
// markers (two different ones when it has several) made gaps "_", every
// marker and the sentence's own full stop removed and one full stop put at
// the end, in the solution and in the presented text alike. The full stop
// that ends the stored sentence is never a marker. Unshowable without a
// marker before an i, í, y or ý.
GapTask AdjectiveSentenceTask(const QString& sentence, const RandomInt& random);

// The case question of form a (SetCaseButtons): two buttons for form 1 or 2
// ("ten - jeden" blue, "tí - viacerí" red, three caption lines), four for
// forms 3 to 6 (all blue, two lines each).
struct CaseQuestion {
  int buttons = 4;
  QList<QStringList> captions;  // the lines of each shown button's caption
  QList<int> colours;           // the scheme colour of each shown button
  int right = 0;                // the index of the right button
};
CaseQuestion CaseButtons(int form);
// The button that names form a: SB12a (0) for 1 and 3, SB12b (1) for 2 and
// 4, SB12c (2) for 5, SB12d (3) for 6; -1 for any other form.
int RightCaseButton(int form);
// A caption of several lines as one accessible name: "ten - jeden, 1. pád
// jednotné číslo".
QString SpokenCaption(const QStringList& lines);

// The answer captions of exercise 12 for the first "_" of text or, while
// the case question hides the gap (text has none), of presented: i, í, y, ý
// with four buttons; with two, i/í and y/ý in the length of the solution's
// letter, y first when swapped. Empty when neither text has a gap.
QStringList AdjectiveCaptions(bool four_buttons, bool swapped, const QString& solution, const QString& text,
                              const QString& presented);

// Exercise 13 ------------------------------------------------------------

// Parts of speech: the task's category and the tags of SBSD1 .. SBSD3.
inline constexpr int kNoun = 0;
inline constexpr int kAdjective = 1;
inline constexpr int kVerb = 2;
// The state of a task once a part of speech was judged.
inline constexpr int kPartRight = 11;
inline constexpr int kPartWrong = 10;

const QStringList& NounQuestions();       // kto?, čo?
const QStringList& AdjectiveQuestions();  // aký?, aká?, aké?, čí?, čia?, čie?
const QStringList& VerbQuestions();       // čo robí?, čo robil?, čo bude robiť?

// The part of speech whose teaching colour a question word takes: a verb
// question (ignoring case), else an adjective question (ignoring case),
// else "kto?" or "čo?" as written; -1 for any other text.
int QuestionPart(const QString& question);
// The four question words of the aid: kto?, čo?, the task's question when
// it is an adjective question (else a random one of them), the task's
// question when it is a verb question (else a random one), shuffled by 48
// swaps of two drawn places.
QStringList QuestionSlots(const QString& question, const RandomInt& random);
// The last slot written exactly as the question; -1 when none is.
int RightQuestionButton(const QStringList& slots, const QString& question);

// A press of a part-of-speech button (tag 0 to 2) on a task whose right part
// is `right`: the new state (kPartRight, kPartWrong) when the task is
// judged now, or the old one when it goes on (teaching mode, wrong: the
// button is disabled and the pupil tries again). A task of no known part
// (its category is not 0 to 2) is judged wrong at the first press in both
// modes, so that no pupil is left without a right button.
int PressPartOfSpeech(int state, int tag, bool teaching);
// The task's part of speech can be answered: its category is 0, 1 or 2.
bool KnownPartOfSpeech(int category);

}  // namespace mirvel
